// The optional JSON results file of a run (report/results_json.h): opened
// with the other output files when the caller names one, written at the
// very end, when the run status is final, from the results record.
#pragma once

#include <string>

#include "text/output_file.h"

namespace ravok {

struct RunState;

// Opens (creates) the JSON results file at the start of the run, with the
// other output files, without cutting its old contents: it is written whole
// at the end, over them, and cut to its new length then. Replacing a
// file's blocks in place costs a small part of freeing them first (about
// 7 against 150 microseconds for a file of 60 KB on the ext4 disks
// measured, more than the writing of the document itself). Returns false
// when the file cannot be opened for writing.
bool Open_Json_Output(OutputFile& file, const std::string& path);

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
