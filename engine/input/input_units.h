// Conversion of the model read from the input data file to internal units,
// once per run, after the echo: US customary input goes from feet to inches,
// psf to psi and pcf to pci; SI input is used as read.
#pragma once

namespace ravok {

struct RunState;

// Brings section lengths and depths from feet to inches in US customary
// runs (all other section values are already in their working units); does
// nothing in SI runs.
void Convert_Sections_To_Internal_Units(RunState& state);

// US customary runs: layer and point depths ft -> in, strengths psf -> psi
// (except the qu of weak rock and vuggy limestone, read in psi), unit
// weights pcf -> pci. SI runs are left as read.
void Convert_Soil_To_Internal_Units(RunState& state);

// Feet to inches for the multiplier depths, the soil-movement depths and the
// printed p-y depths of a US customary run; nothing for SI.
void Convert_Loading_To_Internal_Units(RunState& state);

// All three, once per run (state.input_in_internal_units records it).
void Convert_To_Internal_Units(RunState& state);

}  // namespace ravok
