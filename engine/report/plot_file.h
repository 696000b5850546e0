// The plot output file: fixed-column numeric records that the host parses by
// position. Each record is built as one line from int5 / int3 / intN /
// real15 fields, with its label starting in column 105 (tab105). The plot
// file always uses the decimal point.
#pragma once

#include <string>
#include <string_view>

#include "report/output_file.h"

namespace ravok {

struct RunState;

// Field builders for a record under construction.
void Plot_Int5(std::string& record, long long value);
void Plot_Int3(std::string& record, long long value);
void Plot_IntN(std::string& record, long long value);
void Plot_Real15(std::string& record, double value);
void Plot_Gap10(std::string& record);
// Pads the record with blanks to column 104 and appends the label.
void Plot_Label(std::string& record, std::string_view label);

// Appends the record as one line of the plot file.
void Write_Plot_Record(RunState& state, const std::string& record);

// Line 1: analysis type, IUNITS, stiffness-matrix switch.
void Write_Plot_Line1(RunState& state);
// Line 2: number of pile sections.
void Write_Plot_Line2(RunState& state);
// Line 6 with no p-y curves printed at user depths.
void Write_Plot_Line6_None(RunState& state);
// Line 16 without push-over analysis.
void Write_Plot_Line16_None(RunState& state);
// Line 18 without buckling points.
void Write_Plot_Line18_None(RunState& state);

}  // namespace ravok
