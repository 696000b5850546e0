/*
 * Lays out report text by writing successive pieces at the output's cursor. Real numbers are first
 * checked for non-finite values, then formatted straight into the line buffer, where the file's
 * decimal symbol is applied; integers and labels go in as plain text. Cells leave the line open so
 * that a row can be built from several calls, while headings and complete labelled values end it.
 */
#include "text/report_writer.h"

#include <algorithm>
#include <string>

#include "text/number_format.h"

namespace ravok {

namespace {
constexpr int kLabelValueColumn = 56;
const std::string kRule(80, '-');
}  // namespace

void Write_Heading(OutputFile& file, std::string_view title) {
  Put_Blank_Lines(file, 1);
  Put_Line(file, kRule);
  // A title of 10 characters starts in column 36 and ends in column 45, leaving 35 columns free on
  // either side.
  Tab_To(file, 41 - static_cast<int>(title.size()) / 2);
  Put_Line(file, title);
  Put_Line(file, kRule);
  Put_Blank_Lines(file, 1);
}

void Write_Number(OutputFile& file, double value, int width) {
  Note_Number(file, value);
  Put_Formatted_Real(file, [=](char* out) { return Number_Cell_Chars(out, value, width); });
}

void Write_Text_Cell(OutputFile& file, std::string_view text, int width) {
  // The size becomes an int before the subtraction: unsigned arithmetic would wrap for a text
  // longer than the cell instead of going negative and being clamped to 0.
  const int spare = std::max(0, width - static_cast<int>(text.size()));
  // With 5 spare blanks, 3 go before and 2 after.
  const int before = (spare + 1) / 2;
  Put_Blanks(file, before);
  Put_Text(file, text);
  Put_Blanks(file, spare - before);
}

void Write_Int_Cell(OutputFile& file, long long value, int width) {
  if (width < 1 || width > 16) width = 10;
  Put_Text(file, Int_Text(value, width).view());
}

void Write_Long_Text(OutputFile& file, std::string_view text) {
  for (std::size_t start = 0; start < text.size(); start += 80) {
    const std::string_view piece = text.substr(start, 80);
    if (piece.find_first_not_of(' ') == std::string_view::npos) continue;
    Put_Line(file, piece);
  }
}

void Put_Label(OutputFile& file, std::string_view label) {
  Put_Text(file, label);
  // The cursor is 0-based and the column 1-based: after 55 characters the cursor already stands in
  // column 56 and the tab adds nothing; after 56 the blank is needed.
  if (file.cursor < static_cast<std::size_t>(kLabelValueColumn)) {
    Tab_To(file, kLabelValueColumn);
  } else {
    Put_Blanks(file, 1);
  }
  Put_Text(file, "= ");
}

void Write_Labelled_Number(OutputFile& file, std::string_view label, double value,
                           std::string_view unit) {
  Put_Label(file, label);
  Write_Number(file, value, 12);
  if (!unit.empty()) {
    Put_Text(file, " ");
    Put_Text(file, unit);
  }
  End_Line(file);
}

void Write_Labelled_Int(OutputFile& file, std::string_view label, long long value) {
  Put_Label(file, label);
  Put_Text(file, Format_Int(value, 12));
  End_Line(file);
}

void Put_Fixed(OutputFile& file, double value, int width, int decimals) {
  Note_Number(file, value);
  Put_Formatted_Real(file, [=](char* out) { return Fixed_Chars(out, value, width, decimals); });
}

void Put_Underlined(OutputFile& file, std::string_view title) {
  Put_Line(file, title);
  Put_Line(file, std::string(title.size(), '-'));
}

void Put_Fixed_Line(OutputFile& file, std::string_view label, double value, int width, int decimals,
                    std::string_view unit) {
  Put_Text(file, label);
  Put_Fixed(file, value, width, decimals);
  // Ends the line even when the unit is empty.
  Put_Line(file, unit);
}

void Put_Exp(OutputFile& file, double value, int width, int decimals) {
  Note_Number(file, value);
  Put_Formatted_Real(file, [=](char* out) { return Exp_Chars(out, value, width, decimals); });
}

void Put_Int(OutputFile& file, long long value, int width) {
  Put_Text(file, Int_Text(value, width).view());
}

}  // namespace ravok
