// Results of the load cases: per-case tables and the summary tables.
#pragma once

namespace ravok {

struct RunState;

// The summary tables written after the last load case.
void Write_Summary_Tables(RunState& state);

}  // namespace ravok
