#include "input/input_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include "input/input_file.h"
#include "input/model_cursor.h"
#include "input/model_statements.h"
#include "records/limits.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/library_compat.h"

namespace ravok {

void Load_Input_Text(InputText& input, std::string_view contents) {
  input = InputText{};
  std::size_t start = 0;
  while (start < contents.size()) {
    std::size_t end = contents.find('\n', start);
    if (end == std::string_view::npos) end = contents.size();
    std::string_view line = contents.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (start == 0) line = Without_Byte_Order_Mark(line);
    input.lines.emplace_back(line);
    start = end + 1;
  }
}

bool Next_Line(InputText& input, std::string& line) {
  if (!Have_Line(input, input.next)) return false;
  line = input.lines[input.next].substr(0, kMaxLineLength);
  ++input.next;
  return true;
}

namespace {

// A line cut at 256 characters may end inside a UTF-8 sequence of several
// bytes: those bytes are the cut's, not a text of the user's, and are not
// recorded.
std::string Cut_Whole_Characters(const InputText& input, const std::string& line) {
  const bool cut = input.next > 0 && input.lines[input.next - 1].size() > line.size();
  if (!cut) return line;
  std::size_t start = line.size();
  while (start > 0 && (static_cast<unsigned char>(line[start - 1]) & 0xC0) == 0x80) --start;
  if (start == 0) return line;
  const auto lead = static_cast<unsigned char>(line[start - 1]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return line.size() - (start - 1) < length ? line.substr(0, start - 1) : line;
}

}  // namespace

bool Read_Text_Line(RunState& state, std::string& line, std::string_view what) {
  if (Next_Line(state.input, line)) return true;
  Stop_With_End_Of_File(state, what);
  return false;
}

std::string Trimmed_Line(std::string_view line) {
  std::string text = Keyword_Form(line);
  const std::size_t first = text.find_first_not_of(" \t");
  text.erase(0, first == std::string::npos ? text.size() : first);
  return text;
}

bool Read_Whole_Line(RunState& state, std::string& line, std::string_view what,
                     std::string_view name, bool trimmed) {
  if (Run_Failed(state)) return false;
  const ModelMode mode = Model_Mode(state);
  if (mode == ModelMode::kRead) return Read_Model_Line(state, what, name, line);
  if (!Read_Text_Line(state, line, what)) return false;
  if (mode != ModelMode::kRecord) return true;
  return Record_Line(state, name,
                     trimmed ? Trimmed_Line(line) : Cut_Whole_Characters(state.input, line));
}

bool Read_Choice_Line(RunState& state, std::string_view what, std::string_view name,
                      const ChoiceList& choices, std::string& raw, std::string& text) {
  if (Run_Failed(state)) return false;
  const ModelMode mode = Model_Mode(state);
  if (mode == ModelMode::kRead) {
    if (!Read_Model_Choice(state, what, name, choices, text)) return false;
    raw = text;
    return true;
  }
  if (!Read_Text_Line(state, raw, what)) return false;
  text = Trimmed_Line(raw);
  return mode != ModelMode::kRecord || Record_Choice(state, name, choices, text);
}

namespace {

// One value of a statement, with the line it came from.
struct Token {
  // Quotes are already removed here. A quoted empty text has is_null false and so differs from an
  // empty field.
  std::string text;
  std::size_t line_index = 0;
  bool is_null = false;  // an empty field between two commas
};

// Splits one line into tokens, appending to `tokens`.
void Split_Line(const std::string& line, std::size_t line_index, std::vector<Token>& tokens) {
  // The separator state starts afresh on each line. "5,,6" gives 5, an empty field and 6; ",5"
  // gives an empty field and 5; "5," gives just 5, since a trailing comma adds nothing.
  std::size_t i = 0;
  const std::size_t n = line.size();
  bool after_comma = false;  // the last separator seen was a comma
  bool at_start = true;
  auto is_blank = [](char c) { return c == ' ' || c == '\t'; };
  while (i < n) {
    while (i < n && is_blank(line[i])) ++i;
    if (i >= n) break;
    if (line[i] == ',') {
      // A comma right after another comma (blanks between) or at the start
      // of the line is an empty field.
      if (after_comma || at_start) tokens.push_back({"", line_index, true});
      after_comma = true;
      at_start = false;
      ++i;
      continue;
    }
    Token token;
    token.line_index = line_index;
    if (line[i] == '\'' || line[i] == '"') {
      const char quote = line[i++];
      while (i < n) {
        if (line[i] == quote) {
          // A doubled quote inside quoted text stands for one quote character: 'it''s' becomes
          // it's. Without a closing quote, the text runs to the end of the line.
          if (i + 1 < n && line[i + 1] == quote) {
            token.text += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        token.text += line[i++];
      }
    } else {
      while (i < n && !is_blank(line[i]) && line[i] != ',') token.text += line[i++];
    }
    tokens.push_back(token);
    after_comma = false;
    at_start = false;
  }
}

// Fortran-style real: optional sign, digits with an optional point, an
// optional exponent introduced by E or D (either case). No NaN or infinity.
// The digits are converted without regard to the process's locale, so that
// a host that sets a decimal-comma locale reads the same numbers. A value
// too small for a double reads as zero of its sign; one too large is refused.
bool Parse_Real(const std::string& text, double& value) {
  std::string normal = text;
  std::size_t i = 0;
  const std::size_t n = normal.size();
  const bool negative = i < n && normal[i] == '-';
  if (i < n && (normal[i] == '+' || normal[i] == '-')) ++i;
  const std::size_t mantissa_start = i;
  std::size_t digits = 0;
  // Decimal order of the first significant digit, counted from the point.
  long long order = 0;
  bool significant = false;
  while (i < n && std::isdigit(static_cast<unsigned char>(normal[i]))) {
    significant = significant || normal[i] != '0';
    if (significant) ++order;
    ++i, ++digits;
  }
  if (i < n && normal[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(normal[i]))) {
      if (!significant && normal[i] != '0') significant = true;
      if (!significant) --order;
      ++i, ++digits;
    }
  }
  if (digits == 0) return false;
  long long exponent = 0;
  if (i < n) {
    const char e = normal[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    normal[i] = 'e';
    ++i;
    const bool exponent_negative = i < n && normal[i] == '-';
    if (i < n && (normal[i] == '+' || normal[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(normal[i]))) {
      if (exponent < 100000) exponent = 10 * exponent + (normal[i] - '0');
      ++i, ++exponent_digits;
    }
    if (exponent_digits == 0 || i != n) return false;
    if (exponent_negative) exponent = -exponent;
  }
  const char* first = normal.data() + mantissa_start;
  const char* last = normal.data() + n;
  double magnitude = 0.0;
  const auto [end, error] = compat::from_chars(first, last, magnitude);
  if (error == std::errc::result_out_of_range && order + exponent < 0) {
    magnitude = 0.0;  // below the smallest double
  } else if (error != std::errc() || end != last || !std::isfinite(magnitude)) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

bool Parse_Int(const std::string& text, int& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == n) return false;
  for (std::size_t k = i; k < n; ++k) {
    if (!std::isdigit(static_cast<unsigned char>(text[k]))) return false;
  }
  long long wide = 0;
  const auto [end, error] = std::from_chars(text.data() + i, text.data() + n, wide);
  if (error != std::errc() || end != text.data() + n || wide > 2147483647LL) return false;
  value = static_cast<int>(negative ? -wide : wide);
  return true;
}

// Warning 360: the statement ended before the values of its last line did.
// The most common cause is a decimal comma ("400,0" reads as the two values
// 400 and 0), which shifts every later value of the statement.
void Warn_Values_Left_Unread(RunState& state, std::size_t line_index) {
  Record_Warning(state, -kWarningValuesLeftUnread);
  Write_Lines(state.messages,
              {"**** Warning 360 ****",
               "Line " + std::to_string(line_index + 1) +
                   " of the input data file holds more values than were read from it:",
               "  " + Keyword_Form(state.input.lines[line_index]),
               "Values are separated by blanks or by one comma; decimals take a point.", ""});
}

// Warning 361: the statement's first line held fewer values than it needs,
// and it took the rest from the lines that follow. A line one value short
// takes the first value of the next line, shifts the values after it and
// usually fails a statement or two later on a line that is not at fault.
void Warn_Statement_Continued(RunState& state, std::string_view what) {
  const InputText& input = state.input;
  const StatementLines& statement = input.statement;
  const std::size_t first = statement.first_line;
  const std::size_t last = statement.last_line;
  Record_Warning(state, -kWarningStatementContinued);
  const std::string rest =
      last == first + 1 ? "line " + std::to_string(last + 1)
                        : "lines " + std::to_string(first + 2) + " to " + std::to_string(last + 1);
  Write_Lines(state.messages,
              {"**** Warning 361 ****",
               "Line " + std::to_string(first + 1) + " of the input data file holds only " +
                   std::to_string(statement.values_on_first_line) + " of the " +
                   std::to_string(statement.targets.size()) + " values of the",
               std::string(what) + ";", "the rest were read from " + rest + ":",
               "  " + Input_Line_Echo(input, first), "  " + Input_Line_Echo(input, last),
               "A statement continues on the next lines when its line holds too few values.", ""});
}

// Gathers the tokens of one statement: it begins on a new line and takes as
// many lines as it needs. Records its lines in the input's statement record.
bool Gather_Statement(RunState& state, std::string_view what, std::size_t wanted,
                      std::vector<Token>& tokens) {
  InputText& input = state.input;
  StatementLines& statement = input.statement;
  statement.first_line = input.next;
  statement.complete = false;
  do {
    if (!Have_Line(input, input.next)) {
      statement.values_found = tokens.size();
      Stop_With_End_Of_File(state, what);
      return false;
    }
    const std::size_t index = input.next++;
    Split_Line(input.lines[index], index, tokens);
    if (index == statement.first_line) statement.values_on_first_line = tokens.size();
  } while (tokens.size() < wanted);
  statement.last_line = input.next - 1;
  statement.values_found = tokens.size();
  statement.value_line.clear();
  for (std::size_t k = 0; k < wanted; ++k) statement.value_line.push_back(tokens[k].line_index);
  statement.complete = true;
  return true;
}

// Read mode: the statement is the one line written from the model.
void Note_Written_Statement(InputText& input) {
  StatementLines& statement = input.statement;
  const std::size_t wanted = statement.targets.size();
  statement.first_line = statement.last_line = input.next - 1;
  statement.values_on_first_line = statement.values_found = wanted;
  statement.value_line.assign(wanted, statement.first_line);
  statement.complete = true;
}

template <typename Slots>
bool Read_Slots(RunState& state, std::string_view what, const Slots& slots) {
  if (Run_Failed(state)) return false;
  const std::size_t wanted = slots.size();
  StatementLines& statement = state.input.statement;
  statement.targets.clear();
  for (const ValueSlot& slot : slots) statement.targets.push_back(slot.target);
  const ModelMode mode = Model_Mode(state);
  if (mode == ModelMode::kRead) {
    if (!Read_Model_Statement(state, what, std::data(slots), slots.size())) return false;
    Note_Written_Statement(state.input);
    return true;
  }
  std::vector<Token> tokens;
  if (!Gather_Statement(state, what, wanted, tokens)) return false;
  if (statement.last_line != statement.first_line) Warn_Statement_Continued(state, what);
  if (tokens.size() > wanted) Warn_Values_Left_Unread(state, tokens.back().line_index);

  std::size_t k = 0;
  for (const ValueSlot& slot : slots) {
    const Token& token = tokens[k++];
    if (token.is_null) {
      Stop_With_Bad_Value(state, what, "", "a value (two commas leave an empty field)",
                          token.line_index, slot.target);
      return false;
    }
    switch (slot.kind) {
      case ValueKind::kReal: {
        double value = 0.0;
        if (!Parse_Real(token.text, value)) {
          Stop_With_Bad_Value(state, what, token.text, "a number", token.line_index, slot.target);
          return false;
        }
        *static_cast<double*>(slot.target) = value;
        break;
      }
      case ValueKind::kInt: {
        int value = 0;
        if (!Parse_Int(token.text, value)) {
          Stop_With_Bad_Value(state, what, token.text, "a whole number", token.line_index,
                              slot.target);
          return false;
        }
        *static_cast<int*>(slot.target) = value;
        break;
      }
      case ValueKind::kText:
        *static_cast<std::string*>(slot.target) = token.text;
        break;
    }
  }
  return mode != ModelMode::kRecord || Record_Statement(state, std::data(slots), slots.size());
}

}  // namespace

bool Read_Statement(RunState& state, std::string_view what,
                    std::initializer_list<ValueSlot> slots) {
  return Read_Slots(state, what, slots);
}

bool Read_Statement_List(RunState& state, std::string_view what,
                         const std::vector<ValueSlot>& slots) {
  return Read_Slots(state, what, slots);
}

void Stop_With_Bad_Value(RunState& state, std::string_view what, std::string_view value,
                         std::string_view expected, std::size_t line_index, const void* target) {
  Stop_With_Input_Problem_At(
      state, kInputErrorBadValue,
      {"The value \"" + std::string(value) + "\" on line " + std::to_string(line_index + 1) +
           " of the input data file is not " + std::string(expected) + ".",
       "It was read for: " + std::string(what) + "."},
      "Correct the value in the input data file.", line_index, target);
}

void Stop_With_End_Of_File(RunState& state, std::string_view what) {
  if (state.input.too_large) return Stop_With_Input_Too_Large(state);
  const std::string expected = "          The reader was expecting: " + std::string(what) + ".";
  // Inside a statement: where it began and how far it got.
  const StatementLines& statement = state.input.statement;
  std::string begun;
  if (!statement.complete && statement.first_line < state.input.lines.size()) {
    begun = "          It begins on line " + std::to_string(statement.first_line + 1) +
            " and has " + std::to_string(statement.values_found) + " of the " +
            std::to_string(statement.targets.size()) + " values it needs.";
  }
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorEndOfFile, .blank_lines_before = 1}, {},
      [&](OutputFile& file) {
        Write_Lines(file,
                    {"Problem:  The input data file ends before the line \"END\".", expected});
        if (!begun.empty()) Put_Line(file, begun);
        Write_Lines(file,
                    {"Solution: Complete the input data file; its last line must be \"END\".", ""});
      });
}

}  // namespace ravok
