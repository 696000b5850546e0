// The optional JSON results file of a run (report/results_json.h): opened
// with the other output files when the caller names one, written at the
// very end, when the run status is final, from the results record.
#pragma once

namespace ravok {

struct RunState;

// Takes into the results record how the run ended: the status code, the
// warning numbers with their counts and summary texts, the unit system,
// the analysis type and the axial capacities of the sections whose curves
// the record holds.
void Record_Run_Outcome(RunState& state, int status);

// Writes the JSON results file when one is open and closes it. A write
// that fails raises Runtime Error 96 on the standard error stream (the
// report and the message file are closed by then), recorded in the status
// when no error ended the run before. Returns the run status code.
int Write_Json_Results(RunState& state);

}  // namespace ravok
