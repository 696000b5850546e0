// Unit system of a run: the labels printed after dimensioned values.
#pragma once

#include <string>

namespace ravok {

struct RunState;

// Labels as printed (without trailing blanks).
struct UnitLabels {
  std::string depth;          // depths and lengths in input units: ft / m
  std::string dimension;      // section dimensions in input units: in / mm
  std::string length;         // deflections, lengths, internal units: in / m
  std::string force;          // lbs / kN
  std::string stress;         // psi / kPa
  std::string soil_strength;  // psf / kPa
  std::string line_load;      // lb/in / kN/m
  std::string unit_weight;    // pcf / kN/m3
  std::string subgrade;       // pci / kN/m3
  std::string moment;         // in-lb / kN-m
  std::string wide_moment;    // in-lb / kN-m (wide columns)
};

// Unit labels for `IUNITS` (1 US customary, anything else SI).
UnitLabels Unit_Labels_For(int iunits);

// Sets the run's labels from its `IUNITS`.
void Set_Unit_Labels(RunState& state);

}  // namespace ravok
