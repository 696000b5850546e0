// The opening pages of the output report: header, files, date and time,
// title, and the echo of the input with its consistency checks.
#pragma once

namespace ravok {

struct RunState;

// Writes the report's opening pages and the echo of the input; returns with
// the run failed when a consistency check of the input fails.
void Write_Input_Echo(RunState& state);

// The header and the block of file names (report and message file).
void Write_Report_Header(RunState& state);

// The date and time of the analysis and the problem title.
void Write_Date_And_Title(RunState& state);

}  // namespace ravok
