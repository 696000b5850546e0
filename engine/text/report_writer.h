// Building blocks of the output report: page headings, labelled value lines
// and the self-formatting cells that every report writer shares.
#pragma once

#include <string_view>

#include "text/output_file.h"

namespace ravok {

// A blank line, 80 hyphens, the title centred (starting in column
// 41 - L/2), 80 hyphens and a blank line.
void Write_Heading(OutputFile& file, std::string_view title);

// The number cell of width w (see Format_Number_Cell), line left open.
void Write_Number(OutputFile& file, double value, int width);

// A text centred in a cell of width w: the larger half of the spare blanks
// before the text. A text longer than the cell is written whole.
void Write_Text_Cell(OutputFile& file, std::string_view text, int width);

// An integer right-aligned in w columns (a width outside 1 to 16 is 10).
void Write_Int_Cell(OutputFile& file, long long value, int width);

// A long text (a path or file name) in pieces of 80 characters, one per line;
// pieces that are entirely blank are left out.
void Write_Long_Text(OutputFile& file, std::string_view text);

// "label", then "= " in column 56, the line left open. A label that reaches
// column 56 is never overwritten: "= " follows it after one blank.
void Put_Label(OutputFile& file, std::string_view label);

// Put_Label, the number cell of width 12, a blank and the unit label; the
// line is ended.
void Write_Labelled_Number(OutputFile& file, std::string_view label, double value,
                           std::string_view unit);

// Put_Label and the integer as I12; the line is ended.
void Write_Labelled_Int(OutputFile& file, std::string_view label, long long value);

// Formats with Fw.d / Ew.d / Iw and writes at the cursor (decimal symbol of
// the file applied to the reals).
void Put_Fixed(OutputFile& file, double value, int width, int decimals);
void Put_Exp(OutputFile& file, double value, int width, int decimals);
void Put_Int(OutputFile& file, long long value, int width);

// The title and, on the next line, as many hyphens as it has characters.
void Put_Underlined(OutputFile& file, std::string_view title);

// "label", the value as Fw.d, the unit text, and the end of the line.
void Put_Fixed_Line(OutputFile& file, std::string_view label, double value, int width, int decimals,
                    std::string_view unit = {});

}  // namespace ravok
