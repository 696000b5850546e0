/*
 * Writes numbered error blocks under a common heading, either to the run's two output files, with
 * an optional stop at the end, or straight to standard error, which only prints.
 */
#include "run/error_blocks.h"

#include <cstdio>

#include "run/messages.h"

namespace ravok {

std::string Error_Heading(ErrorKind kind, int number) {
  const char* title = kind == ErrorKind::kInputData ? "Input Data Error" : "Runtime Error";
  return "**** " + std::string(title) + " No. " + std::to_string(number) + " ****";
}

void Write_Error_Block(RunState& state, const NumberedError& error,
                       std::initializer_list<std::string_view> lines, const BlockTail& tail) {
  const std::string heading = Error_Heading(error.kind, error.number);
  OutputFile* files[] = {&state.messages, &state.report};
  for (OutputFile* file : files) {
    const bool is_report = file == &state.report;
    // A block meant for one file skips the other, so the tail runs once for each file written,
    // twice for kBoth.
    if (error.files == (is_report ? BlockFiles::kMessages : BlockFiles::kReport)) continue;
    for (int i = 0; i < error.blank_lines_before; ++i) Put_Line(*file, "");
    Write_Lines(*file, {heading, ""});
    Write_Lines(*file, lines);
    if (tail) tail(*file);
  }
  // Without a stop the run status stays as it was, for the caller to set.
  if (!error.stops_run) return;
  if (error.kind == ErrorKind::kInputData) {
    Stop_With_Input_Error(state, error.number);
  } else {
    Stop_With_Runtime_Error(state, error.number);
  }
}

void Write_Block_To_Standard_Error(int runtime_error,
                                   std::initializer_list<std::string_view> lines) {
  const std::string heading = Error_Heading(ErrorKind::kRuntime, runtime_error);
  std::fprintf(stderr, "\n\n%s\n\n", heading.c_str());
  for (std::string_view line : lines) {
    // A string_view need not end in a null character, so the precision limits what is printed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace ravok
