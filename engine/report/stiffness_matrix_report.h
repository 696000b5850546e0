// The report of the pile-head stiffness matrix and its plot records.
#pragma once

namespace ravok {

struct RunState;

// From the results record (state.run_results.stiffness_matrix): the page
// heading and the method, plot Line 14 and the n Line 15 records (zeros
// for a point whose steps were not computed), the table of the pushed head
// (y, |theta|, |V|, |M|, K22, K32) and the table of the turned head (y,
// |theta|, |V|, |M|, K23, K33), each with the computed rows only, followed
// by "Remaining steps not computed" when its series ended early.
void Report_Stiffness_Matrix(RunState& state);

}  // namespace ravok
