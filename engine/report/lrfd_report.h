// The LRFD pages of the report written before the analysis: the unfactored
// load groups and their distributed loads, the totals by load type, the
// load and resistance factors of the combinations, their factored loads
// (transformed for pile batter), the sorted thrust list, and at the set-up
// of every combination the distributed lateral loads by load type.
#pragma once

namespace ravok {

struct RunState;

// The load-group, totals, factor, factored-load and thrust pages, from the
// quantities formed by Form_Lrfd_Loads (analysis/lrfd_run.h). Values are in
// the input's units: lb, in-lb and in, or kN, kN-m and m.
void Write_Lrfd_Loads(RunState& state);

// The distributed lateral load of every load type that loads at least one
// node of the current node table: one table per load type of the nodes it
// loads.
void Write_Lrfd_Distributed_Loads(RunState& state);

}  // namespace ravok
