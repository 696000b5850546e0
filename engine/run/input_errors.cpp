/*
 * Turns rejected input into a numbered error block and a stop of the run. The count, code, range,
 * curve and unsupported-kind functions build their sentences and pass them to
 * Stop_With_Input_Problem, which picks the line read last. Stop_With_Input_Problem_At then adds
 * what is known about that line and leaves the writing and the stop to Write_Error_Block. The LRFD
 * functions take a path of their own: they write to the report and stop the run without quoting an
 * input line.
 */
#include "run/input_errors.h"

#include <string>

#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// The number is formatted first and its decimal symbol replaced after, so the message follows the
// run's setting.
std::string Real_Text(const RunState& state, double value) {
  std::string text = Format_Exp(value, 12, 4);
  if (state.decimal_comma) Use_Decimal_Comma(text);
  return text;
}

}  // namespace

// Before any line is read the index is kNoLine, and the block is then written without a quoted
// line.
void Stop_With_Input_Problem(RunState& state, int error_number,
                             const std::vector<std::string>& problem, std::string_view solution,
                             const void* value) {
  Stop_With_Input_Problem_At(state, error_number, problem, solution, Last_Line_Read(state), value);
}

void Stop_With_Input_Problem_At(RunState& state, int error_number,
                                const std::vector<std::string>& problem, std::string_view solution,
                                std::size_t line, const void* value) {
  // Found once, before the block is written, so both files explain the line in the same words.
  const LineContext context =
      line == kNoLine ? LineContext{} : Input_Line_Context(state, line, value);
  // Ten blanks, the width of "Problem:  " and "Solution: ", so that continued lines align under
  // the text.
  constexpr std::string_view kIndent = "          ";
  // The fixed lines are left empty because the whole body comes from the tail. The tail runs once
  // for each file, so `first` must start inside it; otherwise the second file would lose its
  // "Problem:" label.
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = error_number, .blank_lines_before = 1}, {},
      [&](OutputFile& file) {
        bool first = true;
        for (const std::string& text : problem) {
          Put_Text(file, first ? "Problem:  " : kIndent);
          Put_Line(file, text);
          first = false;
        }
        for (const std::string& text : context.note) Put_Line(file, std::string(kIndent) + text);
        for (const std::string& text : context.echo) Put_Line(file, std::string(kIndent) + text);
        Put_Text(file, "Solution: ");
        // A solution found from the context replaces the caller's, since the mistake then lies on
        // an earlier line than the one that failed.
        Put_Line(file, context.solution.empty() ? solution : std::string_view(context.solution));
        for (const std::string& text : context.remedy) Put_Line(file, std::string(kIndent) + text);
        Put_Blank_Lines(file, 1);
      });
}

void Stop_With_Input_Problem(RunState& state, int error_number,
                             std::initializer_list<std::string_view> problem,
                             std::string_view solution, const void* value) {
  std::vector<std::string> lines;
  for (std::string_view text : problem) lines.emplace_back(text);
  // `lines` is a vector, so this calls the other overload and does not recurse.
  Stop_With_Input_Problem(state, error_number, lines, solution, value);
}

// The range is not tested here; the caller has already found the count outside it. A count of 0
// with limits 1 and 40 gives "... is 0." and "The allowed range is 1 to 40."
void Stop_With_Count_Error(RunState& state, std::string_view what, long long value, long long low,
                           long long high) {
  const std::string problem = "The " + std::string(what) + " is " + std::to_string(value) + ".";
  const std::string range =
      "The allowed range is " + std::to_string(low) + " to " + std::to_string(high) + ".";
  Stop_With_Input_Problem(state, kInputErrorCount, {problem, range},
                          "Correct the count in the input data file.");
}

void Stop_With_Code_Error(RunState& state, std::string_view what, long long value,
                          std::string_view allowed) {
  const std::string problem =
      "The " + std::string(what) + " is " + std::to_string(value) + ", which is not recognized.";
  const std::string valid = "Valid codes: " + std::string(allowed) + ".";
  Stop_With_Input_Problem(state, kInputErrorCode, {problem, valid},
                          "Correct the code in the input data file.");
}

// `value` is a reference because its address is compared with the addresses the last statement
// stored into. A caller that passes a copy still gets its number printed, but the block cannot
// tell which line that value came from.
void Stop_With_Range_Error(RunState& state, std::string_view what, const double& value,
                           std::string_view expected) {
  const std::string problem =
      "The " + std::string(what) + " =" + Real_Text(state, value) + " is not valid.";
  const std::string valid = "It must be " + std::string(expected) + ".";
  Stop_With_Input_Problem(state, kInputErrorRange, {problem, valid},
                          "Correct the value in the input data file.", &value);
}

// The caller's reason stands on a line of its own, so it should read as a full sentence after the
// colon.
void Stop_With_Curve_Error(RunState& state, std::string_view what, std::string_view problem) {
  const std::string first = "The " + std::string(what) + " cannot be used:";
  Stop_With_Input_Problem(state, kInputErrorCurve, {first, problem},
                          "Correct the points of the curve in the input data file.");
}

// The LRFD error blocks go to the report only. Their headings' five stars
// are the system's own text for these errors, kept as they are.
void Stop_With_Lrfd_Error(RunState& state, int number,
                          std::initializer_list<std::string_view> lines) {
  const std::string heading = "***** Input Data Error No. " + std::to_string(number) + " *****";
  // Written directly, not through Write_Error_Block, whose heading has four stars and which can
  // also write to the message file.
  Write_Lines(state.report, {"", "", heading, ""});
  Write_Lines(state.report, lines);
  Write_Lines(state.report, {"", ""});
  Stop_With_Input_Error(state, number);
}

// The caller decides that the count is out of range; this only reports it and stops with status
// number 98.
void Stop_With_Lrfd_Group_Count_Error(RunState& state, int count) {
  Stop_With_Lrfd_Error(state, 98,
                       {"Number of LRFD loads specified is " + std::to_string(count),
                        "This is outside of the valid range to 1 to 100"});
}

void Stop_With_Lrfd_Combination_Count_Error(RunState& state, int count) {
  Stop_With_Lrfd_Error(state, 94,
                       {"Number of LRFD load combinations outside of the valid range of 1 to 100.",
                        "", "Number of LRFD load combinations input is " + std::to_string(count)});
}

void Stop_With_Unsupported_Kind(RunState& state, std::string_view what, long long kind) {
  const std::string problem = "The " + std::string(what) + " " + std::to_string(kind) +
                              " cannot be analysed by this engine.";
  Stop_With_Input_Problem(state, kInputErrorUnsupportedKind,
                          {problem, "No bending properties or pile response are defined for it."},
                          "Model the section with another section type.");
}

}  // namespace ravok
