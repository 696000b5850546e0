// Loading one pile section into the working section of the slice analysis.
#pragma once

#include "records/section_work.h"

namespace ravok {

struct RunState;

// Maps the section kind of `section` (1-based) to its slice analysis type
// and reinforcement code and copies its working dimensions, outline, bars,
// cores and material values into state.section_work, with stresses in ksi
// (US customary runs: psi / 1000) or kPa (SI). Strand grades take fpu from
// the strand catalogue (ksi or kPa) and the modulus of their grade (28500
// ksi for strands, 29000 ksi for prestressing bars). Sections that are not
// sliced (elastic, elastic-plastic, user-defined, micropile) get kTypeNone.
// The section must be in internal units (after the unit conversion).
void Load_Working_Section(RunState& state, int section);

// Slice analysis type of a section record (kTypeNone when not sliced).
int fn_Section_Analysis_Type(const PileSection& s);

}  // namespace ravok
