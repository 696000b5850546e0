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

// The consistency checks made at the end of the echo, in input units: the
// number of section property points (Input Data Error 17); unless only
// bending properties are computed, the bottom of the soil profile against
// the pile tip (18) and its first depth against the ground surface (19,
// 20); with p-y multipliers, their first depth against the ground surface
// (21). Stops the run at the first failure.
void Check_Input_Consistency(RunState& state);

// Input Data Error 17: a pile of `points` property points (two per
// section), outside 2 to 40. Twice a section count read from the input,
// which may be any 32-bit integer: the product is taken in 64 bits.
void Stop_With_Property_Point_Count(RunState& state, long long points);

}  // namespace ravok
