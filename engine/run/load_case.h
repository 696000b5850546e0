// The analysis of one load case: set-up of the nodes, loads and pile-head
// conditions, and the iteration on soil moduli and bending stiffness until
// the deflections converge.
#pragma once

namespace ravok {

struct RunState;

// Analyses load case (or LRFD combination) `load_case` (1-based), reports it
// and counts it when it converges.
void Analyze_Load_Case(RunState& state, int load_case);

}  // namespace ravok
