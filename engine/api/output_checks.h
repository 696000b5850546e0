// The last checks of a run on its three output files. A report, plot file
// or message file that lost text (a full disk, a device that refuses writes)
// or that shows a result that is not a finite number must never end in a
// status that says the run succeeded.
//
// Numbers (stable; listed in docs/engine-interface.md):
//   96  a write to an output file failed: the file is incomplete
//   97  a value that is not a finite number was written in a number field
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ravok {

struct OutputFile;
struct RunState;

inline constexpr int kRuntimeErrorWriteFailed = 96;
inline constexpr int kRuntimeErrorNonFiniteOutput = 97;

// The lines of Runtime Error 96 for `file` (`what`: "the output report
// file", ...): a file lost text on its disk or device; a text held in
// memory reached its bound.
struct WriteFailureText {
  std::string problem;
  std::string name;
  std::string solution;
};
WriteFailureText Write_Failure_Text(const OutputFile& file, std::string_view what);

// Before the status lines of the run: hands every finished line to its file,
// closes the plot file (complete by then), and raises Runtime Error 96 for a
// file that lost text (recorded only when no error ended the run before),
// then 97 for a file that shows a value that is not a finite number, or a
// results record that holds one, whatever the outcome of the run: 97 takes
// the place of any status but 96. Each block goes to the standard error
// stream and to the report and message file where these can still be
// written.
void Check_Outputs_Before_End(RunState& state);

// After the report and the message file are closed: a close that lost text
// raises Runtime Error 96 on the standard error stream (the file itself can
// no longer say so).
void Check_Outputs_Closed(RunState& state, bool report_closed, bool messages_closed);

}  // namespace ravok
