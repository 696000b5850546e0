// Numbered errors, warnings and the termination routine. An error is written
// as a block to the report and the runtime message file by the routine that
// finds it (through Write_Error_Block, run/error_blocks.h, where the heading
// has the usual form), recorded with Stop_With_Error, and the run unwinds to
// its end.
// Warnings never stop the run; they are tallied and summarised at the end.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "run/run_state.h"

namespace ravok {

// "INP00025", "RUN00010": the prefix and the number in five digits.
std::string Error_Code_Text(std::string_view prefix, int number);

// Records an error: writes the "ended prematurely" lines to the report and
// sets the run status to `number` (100 + N for Input Data Error N, 200 + N
// for Runtime Error N, 999 for an internal error).
void Stop_With_Error(RunState& state, std::string_view code_text, int number);

// Stop_With_Error for Input Data Error N and Runtime Error N.
void Stop_With_Input_Error(RunState& state, int error_number);
void Stop_With_Runtime_Error(RunState& state, int error_number);

// Tallies one warning; `code` is the warning number with a negative sign.
void Record_Warning(RunState& state, int code);

// Clears the per-load-case warning counters at the start of a load case.
void Clear_Load_Case_Warnings(RunState& state);

// Writes the warnings summary of the run to the report and records how many
// warning numbers were raised.
void Summarize_Warnings(RunState& state);

// The value a finished run returns: its error status when positive; else
// -500 when a load case has no solution; else -N for a single warning number
// N, -300 for two or more; else 0. Uses the count left by Summarize_Warnings.
int Run_Return_Value(const RunState& state);

// The summary text of a warning number, one entry per line (empty when the
// number has none).
std::span<const char* const> Warning_Summary_Text(int number);

// Writes each text as a line; an empty text is an empty line.
void Write_Lines(OutputFile& file, std::initializer_list<std::string_view> lines);

// Writes the same lines to the runtime message file and to the report.
void Write_Lines_To_Both(RunState& state, std::initializer_list<std::string_view> lines);

// The block of an unrecognised or out-of-order input line, written to the
// report and the message file, followed by Stop_With_Error for error 99.
void Stop_With_Unrecognized_Line(RunState& state, std::string_view line);

}  // namespace ravok

namespace ravok {

// Runtime Error 98: a computation that this build of the engine does not
// provide. Raised instead of continuing without it.
inline constexpr int kRuntimeErrorUnavailable = 98;
void Stop_With_Unavailable(RunState& state, std::string_view computation);

}  // namespace ravok
