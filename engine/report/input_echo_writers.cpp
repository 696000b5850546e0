// Writers shared by the blocks of the input echo: labelled lines in a fixed
// format, numbers inside error texts, and the input-error block.
#include <string>

#include "report/input_echo_detail.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Removes the padding that right alignment puts in front of a number, so it can stand inside a
// sentence. A text of blanks alone becomes empty, because the search then returns npos and erase
// takes everything.
std::string Trimmed(std::string text, bool decimal_comma) {
  text.erase(0, text.find_first_not_of(' '));
  if (decimal_comma) Use_Decimal_Comma(text);
  return text;
}

}  // namespace

void Write_Labelled_Fixed(OutputFile& file, std::string_view label, double value, int width,
                          int decimals, std::string_view unit) {
  Put_Label(file, label);
  Put_Fixed(file, value, width, decimals);
  // Without a unit the separating blank is left out too, so the line ends at the number.
  if (!unit.empty()) {
    Put_Text(file, " ");
    Put_Text(file, unit);
  }
  End_Line(file);
}

void Write_Table_Head(OutputFile& file, std::string_view titles, int first_column,
                      std::string_view first_unit, int second_column, std::string_view second_unit,
                      std::string_view rule) {
  Put_Line(file, titles);
  Put_Text(file, " No.");
  Tab_To(file, first_column);
  Put_Text(file, first_unit);
  Tab_To(file, second_column);
  Put_Line(file, second_unit);
  Put_Line(file, rule);
}

void Write_Labelled_Text(OutputFile& file, std::string_view label, std::string_view text) {
  Put_Label(file, label);
  Put_Line(file, text);
}

// The width still matters although the padding is trimmed: 123.456 with width 5 and 2 decimals
// needs 6 columns and comes out as five asterisks.
std::string Fixed_Text(const RunState& state, double value, int width, int decimals) {
  return Trimmed(Format_Fixed(value, width, decimals), state.decimal_comma);
}

// With 12 columns and 4 significant digits, 12.5 becomes 0.1250E+02, or 0,1250E+02 with a decimal
// comma.
std::string Exp_Text(const RunState& state, double value) {
  return Trimmed(Format_Exp(value, 12, 4), state.decimal_comma);
}

void Stop_With_Echo_Error(RunState& state, int error_number,
                          std::initializer_list<std::string_view> lines) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = error_number, .blank_lines_before = 2},
      lines);
}

}  // namespace ravok
