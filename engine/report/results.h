// Results of the load cases as written: the report block and plot records of
// each load case, taken from the run's results record
// (analysis/run_results.h), and the summary tables written after the last
// load case.
#pragma once

#include "analysis/load_case_iteration.h"

namespace ravok {

struct RunState;

// Records load case c in the run's results record (its summary and, when it
// converged, its results at the nodes from the latest solution), then
// writes from the record its report block and its plot records Line 9
// (before the first load case reported in the run), Line 9a and, when it
// converged, Line 10 for every node. A completed block holds the pile-head
// conditions, the results table and its notes (both left out of a
// summary-only report), the output verification and the output summary.
void Report_Load_Case(RunState& state, int load_case, int iterations, IterationOutcome outcome);

// For a load case that ends without a report block (a displacement-and-moment
// load case that did not converge): Line 9 when it is the first load case of
// the run and Line 9a with completion code 0, so that the plot file holds
// one Line 9a per load case.
void Report_Load_Case_Without_Results(RunState& state, int load_case, int iterations,
                                      IterationOutcome outcome);

// The summary tables written after the last load case, with Line 13 for
// every completed load case.
void Write_Summary_Tables(RunState& state);

}  // namespace ravok
