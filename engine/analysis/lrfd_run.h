// The LRFD load combinations within a run: the factored pile-head loads and
// the thrust list formed once from the load groups, the factored
// distributed loads of each combination on its node table, and the checks
// of every pile section against its factored capacities after the last
// combination.
#pragma once

#include <array>
#include <vector>

#include "analysis/lrfd_combinations.h"
#include "analysis/run_results.h"
#include "records/lrfd_state.h"

namespace ravok {

struct RunState;

// Forms the totals by load type, the factored loads of every combination
// and the thrust list, and makes that list (in kips in US customary runs)
// the axial thrusts of the moment-curvature tables.
void Form_Lrfd_Loads(RunState& state);

// The pile-head condition of load case k: for an LRFD run that of
// combination k (shear and moment, V_c, M_c, axial thrust A_c), otherwise
// the load case's own.
PileHeadCondition fn_Run_Load_Case_Head(const RunState& state, int k);

// The unfactored distributed load w_k(i) of every load type at the nodes of
// the current node table, and the factored load of combination c as the
// distributed load w(i) of the pile equations and of the results table.
void Set_Lrfd_Combination_Loads(RunState& state, int combination);

// The factored checks of every pile section in every combination that
// completed (combination outer, section inner), from the results record.
void Form_Lrfd_Checks(const RunState& state, std::vector<LrfdSectionCheck>& rows);

}  // namespace ravok
