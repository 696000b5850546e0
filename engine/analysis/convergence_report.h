// The report of a load case that failed to converge within the iterations
// limit (Runtime Error 10), with the analysis of convergence performance and
// its recommendations.
#pragma once

namespace ravok {

struct RunState;

// Writes the Runtime Error 10 block and the recommendations, then stops the
// load case with status 210.
void Report_No_Convergence(RunState& state);

}  // namespace ravok
