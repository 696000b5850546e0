// The analysis of one load case: set-up of the nodes, loads and pile-head
// conditions, the iteration (analysis/load_case_iteration.h) and the
// report of its outcome: the results of a converged load case, or the
// numbered error of one that fails.
#pragma once

namespace ravok {

struct RunState;

// Analyses load case (or LRFD combination) `load_case` (1-based), reports it
// and counts it when it converges.
void Analyze_Load_Case(RunState& state, int load_case);

}  // namespace ravok
