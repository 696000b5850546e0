#include "api/output_checks.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "report/results_json.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr const char* kUnusable = "          The results of this run cannot be used.";
constexpr const char* kNonFiniteSolution =
    "Solution: Check the input data for values far outside their usual range and send the input "
    "data file to the developers.";

// A write failure found at the end is recorded only when nothing ended the
// run before: the first error names the cause.
void Record_End_Error(RunState& state, int runtime_error) {
  if (state.i_Error_Code > 0) return;
  Stop_With_Runtime_Error(state, runtime_error);
}

// A value that is not a finite number makes the results unusable whatever
// the run's outcome: Runtime Error 97 takes the place of a normal end, of
// load cases without solution and of an earlier error (whose block stays in
// the files). Only a file that lost text (Runtime Error 96) keeps its
// status.
void Record_Non_Finite(RunState& state) {
  if (state.i_Error_Code == 200 + kRuntimeErrorWriteFailed) return;
  Stop_With_Runtime_Error(state, kRuntimeErrorNonFiniteOutput);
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

void Report_Write_Failure(RunState& state, OutputFile& file, std::string_view what) {
  file.failure_reported = true;
  const WriteFailureText text = Write_Failure_Text(file, what);
  Write_Where_Possible(state, kRuntimeErrorWriteFailed, {text.problem, text.name, text.solution});
  Record_End_Error(state, kRuntimeErrorWriteFailed);
}

struct NamedOutput {
  OutputFile* file;
  const char* what;
};

}  // namespace

WriteFailureText Write_Failure_Text(const OutputFile& file, std::string_view what) {
  const std::string name = "          File name: " + file.path;
  if (file.in_memory) {
    const std::string bound = std::to_string(file.max_text >> 20);
    std::string subject(what);  // "The output report file"
    if (!subject.empty()) subject[0] = static_cast<char>(std::toupper(subject[0]));
    return {"Problem:  " + subject + " held in memory reached its bound of " + bound +
                " MB: the text is incomplete.",
            name,
            "Solution: Write the output files of a run this large to disk, or print less of "
            "it (PrintSummaryOnly YES)."};
  }
  return {"Problem:  Writing " + std::string(what) + " failed: the file is incomplete.", name,
          "Solution: Check that the disk has room and that the file may be written, then run the "
          "analysis again."};
}

void Check_Outputs_Before_End(RunState& state) {
  const NamedOutput outputs[] = {{&state.report, "the output report file"},
                                 {&state.plot, "the plot output file"},
                                 {&state.messages, "the runtime message file"}};
  for (const NamedOutput& output : outputs) Flush_Output(*output.file);
  Close_Output(state.plot);
  for (const NamedOutput& output : outputs) {
    if (output.file->write_failed) Report_Write_Failure(state, *output.file, output.what);
  }
  // Checked whatever the outcome: a load case without solution prints its
  // results as they stand, and an error may follow a value already printed.
  bool non_finite = false;
  for (const NamedOutput& output : outputs) {
    if (!output.file->non_finite_written) continue;
    non_finite = true;
    const std::string problem = "Problem:  A value that is not a finite number was written to " +
                                std::string(output.what) + ".";
    Write_Where_Possible(
        state, kRuntimeErrorNonFiniteOutput,
        {problem, "          File name: " + output.file->path, kUnusable, kNonFiniteSolution});
  }
  // The results record (the JSON results file, the bindings' results) never
  // passes such a value on unnoticed, whether a JSON file is written or not:
  // the status is the same with and without one.
  if (!non_finite && !fn_Results_Finite(state.run_results)) {
    non_finite = true;
    if (Is_Open(state.json)) {
      Write_Where_Possible(
          state, kRuntimeErrorNonFiniteOutput,
          {"Problem:  A result that is not a finite number was found for the "
           "JSON results file.",
           "          File name: " + state.json.path, kUnusable, kNonFiniteSolution});
    } else {
      Write_Where_Possible(state, kRuntimeErrorNonFiniteOutput,
                           {"Problem:  A result that is not a finite number was found in the "
                            "results of the run.",
                            kUnusable, kNonFiniteSolution});
    }
  }
  if (non_finite) Record_Non_Finite(state);
}

void Check_Outputs_Closed(RunState& state, bool report_closed, bool messages_closed) {
  const NamedOutput outputs[] = {{&state.report, "the output report file"},
                                 {&state.messages, "the runtime message file"}};
  const bool closed[] = {report_closed, messages_closed};
  for (int i = 0; i < 2; ++i) {
    if (closed[i] || outputs[i].file->failure_reported) continue;
    const WriteFailureText text = Write_Failure_Text(*outputs[i].file, outputs[i].what);
    Write_Block_To_Standard_Error(kRuntimeErrorWriteFailed,
                                  {text.problem, text.name, text.solution});
    // The files are closed: only the status can still record it.
    if (state.i_Error_Code <= 0) state.i_Error_Code = 200 + kRuntimeErrorWriteFailed;
  }
}

}  // namespace ravok
