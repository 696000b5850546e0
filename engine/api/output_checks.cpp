#include "api/output_checks.h"

#include <cstdio>
#include <string>

#include "report/results_json.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr const char* kWriteSolution =
    "Solution: Check that the disk has room and that the file may be written, then run the "
    "analysis again.";

// An error found at the end is recorded only when nothing ended the run
// before: the first error names the cause.
void Record_End_Error(RunState& state, int runtime_error) {
  if (state.i_Error_Code > 0) return;
  Stop_With_Runtime_Error(state, runtime_error);
}

bool Writable(const OutputFile& file) { return Is_Open(file) && !file.write_failed; }

void Write_Where_Possible(RunState& state, int runtime_error,
                          std::initializer_list<std::string_view> lines) {
  Write_Block_To_Standard_Error(runtime_error, lines);
  const bool report = Writable(state.report);
  const bool messages = Writable(state.messages);
  if (!report && !messages) return;
  const BlockFiles files = report && messages ? BlockFiles::kBoth
                           : report           ? BlockFiles::kReport
                                              : BlockFiles::kMessages;
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime,
                     .number = runtime_error,
                     .files = files,
                     .blank_lines_before = 2,
                     .stops_run = false},
                    lines);
}

std::string Write_Failure_Problem(std::string_view what) {
  return "Problem:  Writing " + std::string(what) + " failed: the file is incomplete.";
}

void Report_Write_Failure(RunState& state, OutputFile& file, std::string_view what) {
  file.failure_reported = true;
  const std::string problem = Write_Failure_Problem(what);
  Write_Where_Possible(state, kRuntimeErrorWriteFailed,
                       {problem, "          File name: " + file.path, kWriteSolution});
  Record_End_Error(state, kRuntimeErrorWriteFailed);
}

struct NamedOutput {
  OutputFile* file;
  const char* what;
};

}  // namespace

void Check_Outputs_Before_End(RunState& state) {
  const NamedOutput outputs[] = {{&state.report, "the output report file"},
                                 {&state.plot, "the plot output file"},
                                 {&state.messages, "the runtime message file"}};
  for (const NamedOutput& output : outputs) Flush_Output(*output.file);
  Close_Output(state.plot);
  for (const NamedOutput& output : outputs) {
    if (output.file->write_failed) Report_Write_Failure(state, *output.file, output.what);
  }
  // A run with a load case without solution says so already: the results
  // of a load case whose deflections are not numbers are printed as they
  // stand, after its Runtime Error 28.
  const bool all_solved = state.converged_case_count == state.load_case_count;
  for (const NamedOutput& output : outputs) {
    if (!output.file->non_finite_written || state.i_Error_Code > 0 || !all_solved) continue;
    const std::string problem = "Problem:  A value that is not a finite number was written to " +
                                std::string(output.what) + ".";
    Write_Where_Possible(state, kRuntimeErrorNonFiniteOutput,
                         {problem, "          File name: " + output.file->path,
                          "          The results of this run cannot be used.",
                          "Solution: Check the input data for values far outside their usual "
                          "range and send the input data file to the developers."});
    Record_End_Error(state, kRuntimeErrorNonFiniteOutput);
  }
  // The JSON results file never shows such a value: a results record that
  // holds one is reported here, while the report and the message file can
  // still say so, and the file then carries the outcome without results.
  if (Is_Open(state.json) && state.i_Error_Code <= 0 && !fn_Results_Finite(state.run_results)) {
    Write_Where_Possible(state, kRuntimeErrorNonFiniteOutput,
                         {"Problem:  A result that is not a finite number was found for the JSON "
                          "results file.",
                          "          File name: " + state.json.path,
                          "          The results of this run cannot be used.",
                          "Solution: Check the input data for values far outside their usual "
                          "range and send the input data file to the developers."});
    Record_End_Error(state, kRuntimeErrorNonFiniteOutput);
  }
}

void Check_Outputs_Closed(RunState& state, bool report_closed, bool messages_closed) {
  const NamedOutput outputs[] = {{&state.report, "the output report file"},
                                 {&state.messages, "the runtime message file"}};
  const bool closed[] = {report_closed, messages_closed};
  for (int i = 0; i < 2; ++i) {
    if (closed[i] || outputs[i].file->failure_reported) continue;
    const std::string problem = Write_Failure_Problem(outputs[i].what);
    Write_Block_To_Standard_Error(
        kRuntimeErrorWriteFailed,
        {problem, "          File name: " + outputs[i].file->path, kWriteSolution});
    // The files are closed: only the status can still record it.
    if (state.i_Error_Code <= 0) state.i_Error_Code = 200 + kRuntimeErrorWriteFailed;
  }
}

}  // namespace ravok
