// Fields of the plot output file's fixed-column records: int5, int3, intN,
// real15 and the label starting in column 105 (tab105). The plot file always
// uses the decimal point.
#pragma once

#include <string>
#include <string_view>

#include "text/output_file.h"

namespace ravok {

// Field builders for a record under construction.
void Plot_Int5(std::string& record, long long value);
void Plot_Int3(std::string& record, long long value);
void Plot_IntN(std::string& record, long long value);
void Plot_Real15(std::string& record, double value);
void Plot_Gap10(std::string& record);
// Pads the record with blanks to column 104 and appends the label.
void Plot_Label(std::string& record, std::string_view label);

// Appends the record as one line of the plot file.
void Write_Plot_Record(OutputFile& plot, const std::string& record);

// The same fields written at the cursor of the plot file itself, for the
// records written once per node (no record is built first).
void Plot_Real15(OutputFile& plot, double value);
void Plot_Label(OutputFile& plot, std::string_view label);

}  // namespace ravok
