/*
 * Explains why an input line was read as something the user may not have meant. Input_Line_Context
 * gathers the explanation from the records kept in the input text: the last option text that
 * matched nothing, and the lines and value addresses of the last statement. The first adds a note
 * and a replacement solution; the second adds a note, the quoted lines and a remedy. Indexes count
 * from zero throughout and become line numbers only when text is made. Nothing is written to a
 * file here; the caller places the returned strings in its block.
 */
#include "run/input_line_context.h"

#include <algorithm>
#include <string_view>

#include "records/input_text.h"
#include "run/run_state.h"
#include "text/closest_text.h"

namespace ravok {

namespace {

std::string Line_Number(std::size_t index) { return std::to_string(index + 1); }

// Appends `text` to `lines` in lines of at most kNoteWidth characters,
// broken at blanks (the block indents them by ten).
constexpr std::size_t kNoteWidth = 70;
void Add_Paragraph(std::vector<std::string>& lines, std::string_view text) {
  while (text.size() > kNoteWidth) {
    // A blank at position 70 still counts, as it leaves a line of exactly 70 characters.
    std::size_t cut = text.rfind(' ', kNoteWidth);
    // With no usable blank within the width, the cut moves to the next one after it, so a long
    // word stays whole on a longer line.
    if (cut == std::string_view::npos || cut == 0) cut = text.find(' ', kNoteWidth);
    if (cut == std::string_view::npos) break;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  lines.emplace_back(text);
}

bool Is_Blank(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

// True when `line` is the first line with any text after the unmatched
// option text line: the line that was read in place of the lines the text
// would have introduced.
bool Follows_Unmatched_Text(const InputText& input, std::size_t line) {
  const std::size_t unmatched = input.unmatched.line;
  if (unmatched == kNoLine || line <= unmatched || line >= input.lines.size()) return false;
  for (std::size_t k = unmatched + 1; k < line; ++k) {
    if (!Is_Blank(input.lines[k])) return false;
  }
  return true;
}

// Call only after Follows_Unmatched_Text has returned true, because the unmatched index is used
// here without a check.
void Add_Unmatched_Text_Note(const InputText& input, std::size_t line, LineContext& context) {
  const UnmatchedText& unmatched = input.unmatched;
  const std::string text = Keyword_Form(input.lines[unmatched.line]);
  Add_Paragraph(context.note, "Line " + Line_Number(unmatched.line) + ", \"" + text +
                                  "\", is not one of the " + unmatched.what + ", so " +
                                  unmatched.unread + " and line " + Line_Number(line) +
                                  " was read as the line after them.");
  context.note.push_back("The accepted texts, matched exactly (letter case included), are:");
  for (std::string_view accepted : unmatched.texts) {
    context.note.push_back("  " + std::string(accepted));
  }
  std::string_view trimmed = text;
  // For a text of blanks alone the search returns npos; the minimum keeps the removal within the
  // text.
  trimmed.remove_prefix(std::min(trimmed.size(), trimmed.find_first_not_of(" \t")));
  const std::string_view closest = fn_Closest_Text(trimmed, unmatched.texts);
  if (!closest.empty()) context.note.push_back("Did you mean \"" + std::string(closest) + "\"?");
  context.solution = "Correct the text on line " + Line_Number(unmatched.line) + ".";
}

// The index of the value stored at `value` in the statement read last, or
// the number of its values when it is not one of them.
std::size_t Value_Index(const StatementLines& statement, const void* value) {
  // A null `value` matches no target, so the loop runs to the end and returns the count, which
  // callers take as unknown.
  std::size_t k = 0;
  while (k < statement.targets.size() && (value == nullptr || statement.targets[k] != value)) ++k;
  return k;
}

std::string Lines_Text(std::size_t first, std::size_t last) {
  if (first == last) return "line " + Line_Number(first);
  return "lines " + Line_Number(first) + " to " + Line_Number(last);
}

// `line` lies on a statement that began on an earlier line.
void Add_Continued_Statement_Note(const InputText& input, std::size_t line, const void* value,
                                  LineContext& context) {
  const StatementLines& statement = input.statement;
  const std::size_t first = statement.first_line;
  const std::string held = "holds only " + std::to_string(statement.values_on_first_line) +
                           " of the " + std::to_string(statement.targets.size()) +
                           " values the statement needs";
  const std::size_t k = Value_Index(statement, value);
  // Also false when no line was recorded for that value; the line of the error then stands in for
  // it.
  const bool known = k < statement.value_line.size();
  const std::size_t from = known ? statement.value_line[k] : line;
  const std::string rule = "a statement continues on the following lines until it has them all.";
  // The caller ensures that `line` comes after `first`, so this case means the value itself was
  // found on the first line. The note then tells where the missing values were taken from.
  if (from == first) {
    Add_Paragraph(context.note, "Line " + Line_Number(first) + ", where the statement begins, " +
                                    held + ": it took the rest from " +
                                    Lines_Text(first + 1, statement.last_line) + ", as " + rule);
  } else if (known) {
    Add_Paragraph(context.note, "The value was read from line " + Line_Number(from) + ": line " +
                                    Line_Number(first) + ", where its statement begins, " + held +
                                    ", and " + rule);
  } else {
    Add_Paragraph(context.note, "Line " + Line_Number(from) +
                                    " continues a statement that begins on line " +
                                    Line_Number(first) + ", which " + held + ": " + rule);
  }
  context.echo.push_back(Input_Line_Echo(input, first));
  // Left out when the value stands on the first line, which would otherwise be quoted twice.
  if (from != first) context.echo.push_back(Input_Line_Echo(input, from));
  context.remedy.push_back("If line " + Line_Number(first) + " lacks a value, complete it there.");
}

}  // namespace

std::string Input_Line_Echo(const InputText& input, std::size_t index) {
  const std::string text = Keyword_Form(input.lines[index]);
  return "Line " + Line_Number(index) + ":" + (text.empty() ? "" : " " + text);
}

std::size_t Last_Line_Read(const RunState& state) {
  const InputText& input = state.input;
  if (input.next == 0 || input.next > input.lines.size()) return kNoLine;
  return input.next - 1;
}

LineContext Input_Line_Context(const RunState& state, std::size_t line, const void* value) {
  LineContext context;
  const InputText& input = state.input;
  // An index past the last line gives an empty context, so the caller's own solution stands.
  if (line >= input.lines.size()) return context;
  if (Follows_Unmatched_Text(input, line)) Add_Unmatched_Text_Note(input, line, context);
  const StatementLines& statement = input.statement;
  // The last test ties the record to the line read last; without it, an older statement could be
  // blamed for a line read since. For a statement on indexes 4 to 6, an error on 5 or 6 gets the
  // note, while one on 4 is simply quoted.
  const bool in_continued_statement = statement.complete && statement.first_line < line &&
                                      line <= statement.last_line &&
                                      statement.last_line == Last_Line_Read(state);
  if (in_continued_statement) {
    Add_Continued_Statement_Note(input, line, value, context);
  } else {
    context.echo.push_back(Input_Line_Echo(input, line));
  }
  return context;
}

std::vector<std::string> Unmatched_Text_Lines(const RunState& state) {
  const std::size_t line = Last_Line_Read(state);
  LineContext context;
  if (line != kNoLine && Follows_Unmatched_Text(state.input, line)) {
    Add_Unmatched_Text_Note(state.input, line, context);
    // Only the note is returned, so the solution is added to it as the closing sentence.
    context.note.push_back(context.solution);
  }
  return context.note;
}

}  // namespace ravok
