// Report page and plot records of the buckling analysis.
#pragma once

namespace ravok {

struct RunState;

// The warning that the maximum compression load exceeds the structural
// capacity of the pile and is reduced to it.
void Write_Buckling_Capacity_Warning(RunState& state);

// The page "Results of Pile Buckling Analysis" from the results record:
// the maximum compression load and the pile-head condition, then either
// Runtime Error 47 (no point; status 247) with the Line 18 without points,
// or the points, the moment against the plastic moment of section 1, the
// hyperbolic fit, the capacity and its limits, the fit parameters and the
// notes, with Line 17a and one Line 18 per point of the fit.
void Report_Buckling(RunState& state);

}  // namespace ravok
