// The input data file as a sequence of lines, and the free-format reading of
// value statements from it.
//
// A value statement begins on a new line; values are separated by blanks or
// by one comma (with any blanks around it); a statement that needs more
// values than its line holds continues on the following lines; values left
// over on its last line are ignored. Texts are single tokens or quoted
// ('...' or "..."). An empty field between two commas, a value that is not a
// number where one is expected, and the end of the file inside a statement
// are numbered input errors that name the line and what was expected.
#pragma once

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "records/input_text.h"

namespace ravok {

struct RunState;

// Splits file contents into lines (LF or CR LF endings; a byte-order mark at
// the start dropped).
void Load_Input_Text(InputText& input, std::string_view contents);

// Reads the next line whole (cut at 256 characters, blanks kept). Returns
// false at the end of the file; nothing is reported.
bool Next_Line(InputText& input, std::string& line);

// Reads the next line whole for a text value (title lines, names). At the end
// of the file raises the end-of-file input error naming `what` and returns
// false.
bool Read_Whole_Line(RunState& state, std::string& line, std::string_view what);

enum class ValueKind { kReal, kInt, kText };

// Where one value of a statement goes.
struct ValueSlot {
  ValueKind kind;
  void* target;
};
inline ValueSlot Real(double& value) { return {ValueKind::kReal, &value}; }
inline ValueSlot Int(int& value) { return {ValueKind::kInt, &value}; }
inline ValueSlot Text(std::string& value) { return {ValueKind::kText, &value}; }

// Reads one statement into the slots, in order. On failure raises the
// matching input error (the statement is described by `what`, for example
// "number of soil layers (SOIL LAYERS)") and returns false.
bool Read_Statement(RunState& state, std::string_view what, std::initializer_list<ValueSlot> slots);

// The same for a run-time list of slots (a row of n values).
bool Read_Statement_List(RunState& state, std::string_view what,
                         const std::vector<ValueSlot>& slots);

// Input errors of the reader itself (numbers not used by the analysis
// messages).
inline constexpr int kInputErrorEndOfFile = 32;
inline constexpr int kInputErrorBadValue = 33;

// Warning raised for each data line that holds values beyond those its
// statement reads.
inline constexpr int kWarningValuesLeftUnread = 360;
// Warning raised for each statement whose first line holds fewer values than
// it needs, so that it took the rest from the lines that follow.
inline constexpr int kWarningStatementContinued = 361;

// Writes the block of a value that cannot be read and stops the run;
// `target` is where the value was to be stored.
void Stop_With_Bad_Value(RunState& state, std::string_view what, std::string_view value,
                         std::string_view expected, std::size_t line_index,
                         const void* target = nullptr);

// Writes the block of a premature end of the input data file and stops.
void Stop_With_End_Of_File(RunState& state, std::string_view what);

}  // namespace ravok
