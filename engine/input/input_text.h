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

// Reads the next line whole, with no place in the JSON form of the input
// (option and keyword lines, which their readers record by meaning). At
// the end of the file raises the end-of-file input error naming `what` and
// returns false.
bool Read_Text_Line(RunState& state, std::string& line, std::string_view what);

// Reads the next line whole for a text value (title lines, names), held in
// the JSON form of the input as the member `name` of the current object
// (kItem: the current array entry). With `trimmed` the value is the line
// without leading and trailing blanks. At the end of the file raises the
// end-of-file input error naming `what` and returns false.
bool Read_Whole_Line(RunState& state, std::string& line, std::string_view what,
                     std::string_view name, bool trimmed = false);

// A line cut at 256 characters, without leading and trailing blanks: the
// form in which option text lines are compared.
std::string Trimmed_Line(std::string_view line);

// A text line that names one of a few choices ("Rebar in circle",
// "Confined Section"), held in the JSON form as the choice's name (or as
// true/false for a list of two). A line that names none of them stands for
// the fallback choice when the list has one; otherwise its text is kept.
struct Choice {
  std::string_view text;  // the line as the reader compares it
  std::string_view name;  // its name in the JSON form ("true"/"false" for a boolean list)
};
struct ChoiceList {
  const Choice* rows;
  int count;
  bool boolean = false;      // the names are "true" and "false", held as JSON booleans
  int fallback = -1;         // the row any other text stands for, or -1
  std::string_view table{};  // the list's name where the names are listed (input ranges)
};
template <std::size_t N>
constexpr ChoiceList Choices(const Choice (&rows)[N], bool boolean = false, int fallback = -1,
                             std::string_view table = {}) {
  return {rows, static_cast<int>(N), boolean, fallback, table};
}

// Reads a choice line: `raw` is the line as read (for error echoes), `text`
// the line without leading and trailing blanks, compared by the caller.
// Returns false at the end of the file (error raised) or after an error of
// the JSON form.
bool Read_Choice_Line(RunState& state, std::string_view what, std::string_view name,
                      const ChoiceList& choices, std::string& raw, std::string& text);

enum class ValueKind { kReal, kInt, kText };

// How a value of a statement stands in the JSON form of the input.
enum class SlotRole : unsigned char {
  kValue,      // the member `name` holds the value as read
  kNumbering,  // a running number of the text (a point or line number): not held
               // in the JSON form, written as `number`
  kCount,      // a count of entries: the size of the array member `name`
  kCoded,      // an integer code held as its name (`codes`)
  kFlag,       // an integer switch held as true or false: `off` means false, and
               // `number` is written for true
  kNamedBy,    // a value whose member name is selected by an earlier code of
               // the same statement (`names`[code - 1])
};

// The names of an integer code in the JSON form ("drilled_shaft" for
// section kind 1). A code not in the table is held as the integer read,
// unless the table has a fallback row, which any other code stands for.
struct CodeName {
  int code;
  std::string_view name;
};
struct CodeNames {
  const CodeName* rows;
  int count;
  int fallback = -1;         // the row any code not listed stands for, or -1
  std::string_view table{};  // the table's name where the names are listed
};
template <std::size_t N>
constexpr CodeNames Codes(const CodeName (&rows)[N], std::string_view table, int fallback = -1) {
  return {rows, static_cast<int>(N), fallback, table};
}

// The member an entry holds itself (an array of numbers or of texts).
inline constexpr std::string_view kItem{};

// Where one value of a statement goes, and where it stands in the JSON form.
struct ValueSlot {
  ValueKind kind;
  void* target;
  std::string_view name{};  // member of the current object; "a/b" for a nested one
  SlotRole role = SlotRole::kValue;
  int number = 0;                           // kNumbering: the number written; kFlag: true's code
  int off = 0;                              // kFlag: the code meaning false
  const CodeNames* codes = nullptr;         // kCoded
  const int* selector = nullptr;            // kNamedBy: the code that selects the name
  const std::string_view* names = nullptr;  // kNamedBy: names for codes 1 to names_count
  int names_count = 0;
};
inline ValueSlot Real(std::string_view name, double& value) {
  return {ValueKind::kReal, &value, name};
}
inline ValueSlot Int(std::string_view name, int& value) { return {ValueKind::kInt, &value, name}; }
inline ValueSlot Text(std::string_view name, std::string& value) {
  return {ValueKind::kText, &value, name};
}
// A point or line number of the text, not held in the JSON form; the text
// written from a model gives it `number`.
inline ValueSlot Numbering(int& value, int number) {
  return {ValueKind::kInt, &value, {}, SlotRole::kNumbering, number};
}
inline ValueSlot Numbering(double& value, int number) {
  return {ValueKind::kReal, &value, {}, SlotRole::kNumbering, number};
}
inline ValueSlot Numbering(std::string& value, int number) {
  return {ValueKind::kText, &value, {}, SlotRole::kNumbering, number};
}
// The number of entries of the array member `array`, which the reader
// then reads.
inline ValueSlot Count(std::string_view array, int& value) {
  return {ValueKind::kInt, &value, array, SlotRole::kCount};
}
inline ValueSlot Coded(std::string_view name, int& value, const CodeNames& codes) {
  return {ValueKind::kInt, &value, name, SlotRole::kCoded, 0, 0, &codes};
}
inline ValueSlot Flag(std::string_view name, int& value, int off, int on) {
  return {ValueKind::kInt, &value, name, SlotRole::kFlag, on, off};
}
template <std::size_t N>
ValueSlot Real_Named_By(const int& code, const std::string_view (&names)[N], double& value) {
  return {ValueKind::kReal, &value, {},    SlotRole::kNamedBy, 0, 0,
          nullptr,          &code,  names, static_cast<int>(N)};
}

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
