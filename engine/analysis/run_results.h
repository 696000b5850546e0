// The results of a run kept in memory: every load case's values at the nodes
// and its summary, and the curves of the analyses that follow the load
// cases. The record is filled as each load case is reported; the report,
// the plot file and the host's summary lines are written from it, and the
// core run hands it to its caller.
//
// Values are in the run's internal units: US customary runs in, lb, in-lb,
// lb/in and lb/in^2; SI runs m, kN, kN-m, kN/m and kN/m^2 (kPa). Slopes and
// rotations are in radians. Deflection, moment, shear and soil reaction of
// magnitude below 1e-20 are round-off of a zero and are kept as zero, as
// the report and the plot file print them.
#pragma once

#include <string>
#include <vector>

#include "analysis/load_case_iteration.h"
#include "records/py_curve_results.h"
#include "records/run_results.h"
#include "records/section_results.h"

namespace ravok {

struct RunState;

// Sizes the record for `load_cases` load cases of `nodes` nodes each: the
// room for every load case's node results is taken here, once per run, so
// that filling a load case allocates nothing. Nothing is done when the
// record already has that shape.
void Size_Run_Results(RunResults& results, int load_cases, int nodes, int units);

// Fills the node results and the responses of `record` from the latest
// solution: the results at every node in order (state.results is computed
// on the way), the maxima of moment and shear with their depths, the sign
// changes of the deflection, and the pile-head values.
void Record_Solution(RunState& state, LoadCaseResults& record);

}  // namespace ravok
