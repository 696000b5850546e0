// Where the line an input error is raised on stands in the input data file:
// the statement it belongs to, when that statement began on an earlier line,
// and the option text before it, when that text matched none of its texts.
// The error blocks of the reader write what is found here beside their own
// lines, so that a line read as something the user did not mean is explained.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ravok {

struct InputText;
struct RunState;

// What an error block says about the line it was raised on (`line`, an index
// into the input lines), so that a line that was read as something the user
// did not mean is explained:
//  - after an option text line that matched none of its texts (and so read
//    none of the lines that go with them), the note names that line, what it
//    read, the accepted texts and the closest of them;
//  - on a statement that began on an earlier line (its first line held too
//    few values), the note names its first line, how many values that line
//    held and how many the statement needs, and the line `value` (the address
//    of the value the error is about, or null) was read from; the echo
//    quotes the statement's first line as well as the line of the error.
// Notes are plain sentences; the caller indents them.
struct LineContext {
  std::vector<std::string> note;
  std::vector<std::string> echo;    // "Line 54: 140.0 400.0 ..."
  std::string solution;             // in place of the block's own, when not empty
  std::vector<std::string> remedy;  // sentences to add to the solution
};
LineContext Input_Line_Context(const RunState& state, std::size_t line, const void* value);

// The note and the remedy on an unmatched option text for the line read
// last, for the blocks that echo a line as it was read (Input Error 99);
// empty when that line does not follow such a text.
std::vector<std::string> Unmatched_Text_Lines(const RunState& state);

// "Line 54: 140.0 400.0 100000.0 50.0" for the line of that index ("Line
// 21:" for a blank line).
std::string Input_Line_Echo(const InputText& input, std::size_t index);

// The index of the line read last (the line an error of the reader is
// raised on); kNoLine before the first.
std::size_t Last_Line_Read(const RunState& state);

}  // namespace ravok
