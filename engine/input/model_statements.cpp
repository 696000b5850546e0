/*
 * Moves the values of one statement between the reader's variables and the JSON model, slot by
 * slot. When reading, each slot finds its member, checks the JSON type, fills its target and
 * yields a token; the tokens joined by spaces become the line handed to Write_Model_Line. When
 * recording, the targets already hold the values and are copied to their members. Whole lines and
 * choice lines have their own pair of functions. The read functions use state.input.model without
 * a test, so a cursor must be attached. A result of false means an error block has been raised.
 */
#include "input/model_statements.h"

#include <cmath>
#include <limits>
#include <string>

#include "input/model_document.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

// The names of a code table or a choice list, for Error 41: "a", "b", "c".
template <typename Rows, typename Name>
std::string Names_In_Words(const Rows* rows, int count, Name name) {
  std::string words;
  for (int k = 0; k < count; ++k) {
    if (k > 0) words += ", ";
    words += '"';
    words += name(rows[k]);
    words += '"';
  }
  return words;
}

// The selector is looked at when the name is needed, so it must have been filled by an earlier
// slot or statement. Its codes count from 1: with the names of kLoadValue2Names, code 3 gives
// names[2], "rotational_stiffness".
std::string_view Slot_Name(const ValueSlot& slot) {
  if (slot.role != SlotRole::kNamedBy) return slot.name;
  const int code = *slot.selector;
  // A code outside the table has been refused by the reader; its value is
  // recorded under a neutral name until then.
  if (code < 1 || code > slot.names_count) return "value";
  return slot.names[code - 1];
}

// A JSON number as a whole number of the int range: a JSON integer, or a
// number with no fraction (JSON Schema's "integer" admits 3.0).
bool Whole_Number(const ModelJson& node, int& value) {
  double number = 0.0;
  // True for signed and unsigned integers alike, so the unsigned ones, which may exceed the signed
  // 64-bit range, are split off first.
  if (node.is_number_integer()) {
    if (node.is_number_unsigned()) {
      const auto wide = node.get<std::uint64_t>();
      // Tested before narrowing, since get would convert without a check: 2147483647 passes,
      // 2147483648 is refused.
      if (wide > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      value = static_cast<int>(wide);
      return true;
    }
    const auto wide = node.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
      return false;
    }
    value = static_cast<int>(wide);
    return true;
  }
  if (!node.is_number_float()) return false;
  number = node.get<double>();
  // The negated comparison also refuses NaN. Infinity equals its own truncation and falls to the
  // range tests. So 3.0 gives 3, while 2.5 and 1e12 are refused.
  if (!(std::trunc(number) == number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(number);
  return true;
}

// A value of the model for one slot, checked against the slot's type, into
// the slot's target and the statement's token.
bool Take_Value(RunState& state, const ValueSlot& slot, const ModelJson& node,
                const std::string& path, std::string& token) {
  if (slot.role == SlotRole::kFlag) {
    if (!node.is_boolean()) {
      Stop_With_Wrong_Type(state, path, node, "true or false");
      return false;
    }
    // The slot holds both codes, so the target gets the reader's own number for true or false
    // rather than 1 or 0.
    const int code = node.get<bool>() ? slot.number : slot.off;
    *static_cast<int*>(slot.target) = code;
    token = std::to_string(code);
    return true;
  }
  if (slot.role == SlotRole::kCoded) {
    const CodeNames& codes = *slot.codes;
    if (!node.is_string()) {
      Stop_With_Wrong_Type(state, path, node, "a name");
      return false;
    }
    const std::string& name = node.get_ref<const std::string&>();
    // The code comes from the row, not from its position, since codes may start at 0 or be
    // negative. In kPYModelRows "sand" stores 6 and writes "6"; names must match exactly.
    for (int k = 0; k < codes.count; ++k) {
      if (codes.rows[k].name != name) continue;
      *static_cast<int*>(slot.target) = codes.rows[k].code;
      token = std::to_string(codes.rows[k].code);
      return true;
    }
    Stop_With_Model_Name(
        state, slot.name, name,
        Names_In_Words(codes.rows, codes.count, [](const CodeName& row) { return row.name; }));
    return false;
  }
  switch (slot.kind) {
    case ValueKind::kReal: {
      // A number beyond the range of a double (1e999) parses as infinite,
      // which no line of the text can hold.
      if (!node.is_number() || !std::isfinite(node.get<double>())) {
        Stop_With_Wrong_Type(state, path, node, "a number within the range of a double");
        return false;
      }
      const double value = node.get<double>();
      *static_cast<double*>(slot.target) = value;
      token = Format_Shortest_Real(value);
      return true;
    }
    case ValueKind::kInt: {
      int value = 0;
      if (!Whole_Number(node, value)) {
        // 2.5 and 3000000000 fail here as well as a string does; for a number the message adds the
        // limit on digits.
        Stop_With_Wrong_Type(
            state, path, node,
            node.is_number() ? "a whole number (of at most 10 digits)" : "a whole number");
        return false;
      }
      *static_cast<int*>(slot.target) = value;
      token = std::to_string(value);
      return true;
    }
    case ValueKind::kText: {
      if (!node.is_string()) {
        Stop_With_Wrong_Type(state, path, node, "a text");
        return false;
      }
      const std::string& text = node.get_ref<const std::string&>();
      // Checked before the target is filled, because the text becomes part of one line and a line
      // break would split it.
      if (const std::string_view problem = Text_Line_Problem(text); !problem.empty()) {
        Stop_With_Bad_Text(state, path, problem);
        return false;
      }
      *static_cast<std::string*>(slot.target) = text;
      // The target keeps the bare text; only the token carries quotes.
      token = Text_Token(text);
      return true;
    }
  }
  return false;
}

// The number a running-number slot writes, into its target.
std::string Numbering_Token(const ValueSlot& slot) {
  // The number comes from the slot, not from the model, so it needs no member. It is stored in the
  // target's own type: 3 becomes 3.0 for a real and "3" for a text.
  switch (slot.kind) {
    case ValueKind::kReal:
      *static_cast<double*>(slot.target) = slot.number;
      break;
    case ValueKind::kInt:
      *static_cast<int*>(slot.target) = slot.number;
      break;
    case ValueKind::kText:
      *static_cast<std::string*>(slot.target) = std::to_string(slot.number);
      break;
  }
  return std::to_string(slot.number);
}

bool Read_Slot(RunState& state, const ValueSlot& slot, std::string& token) {
  ModelCursor& cursor = *state.input.model;
  if (slot.role == SlotRole::kNumbering) {
    token = Numbering_Token(slot);
    return true;
  }
  const std::string_view name = Slot_Name(slot);
  const std::string path = Model_Path(cursor, name);
  // Set before the lookup, so that it already holds this slot's path when one of the errors below
  // is raised.
  state.input.model_path = path;
  const ModelJson* node = Find_Member(state, name, true);
  if (node == nullptr) return false;
  if (slot.role == SlotRole::kCount) {
    if (!node->is_array()) {
      Stop_With_Wrong_Type(state, path, *node, "an array");
      return false;
    }
    // Arrays of a JSON input fit in the input's bound of 64 MB: far fewer
    // than 2^31 entries.
    const int size = static_cast<int>(node->size());
    *static_cast<int*>(slot.target) = size;
    token = std::to_string(size);
  } else if (!Take_Value(state, slot, *node, path, token)) {
    return false;
  }
  // Reached only once the value has been accepted. For a count this marks the array itself, not
  // its entries.
  Mark_Read(cursor, node);
  // The objects on the way to a nested member ("factors/dead") are read too.
  for (std::size_t slash = name.find('/'); slash != std::string_view::npos;
       slash = name.find('/', slash + 1)) {
    // For "a/b/c" this marks "a", then "a/b". The full path was found above, so these objects
    // exist.
    Mark_Read(cursor, Find_Member(state, name.substr(0, slash), false));
  }
  // Pairs the target's address with its path, so that a later range check, which knows only the
  // address, can find the path. Running numbers have no entry.
  cursor.statement.push_back({slot.target, path});
  return true;
}

// Records one value the slot holds; false after Error 42.
bool Record_Slot(RunState& state, const ValueSlot& slot) {
  // Leaves no trace in the model: reading makes the number again from the slot.
  if (slot.role == SlotRole::kNumbering) return true;
  ModelJson& member = Record_Member(state, Slot_Name(slot));
  switch (slot.role) {
    case SlotRole::kCount:
      // The count itself is not stored; it comes back as the array's size when read. The array
      // starts empty, and recording it again drops earlier entries.
      member = ModelJson::array();
      return true;
    case SlotRole::kFlag:
      // Every code other than `off` is recorded as true, and true reads back as slot.number. With
      // number 1 and off 0, a code of 2 therefore comes back as 1.
      member = *static_cast<const int*>(slot.target) != slot.off;
      return true;
    case SlotRole::kCoded: {
      const int code = *static_cast<const int*>(slot.target);
      const CodeNames& codes = *slot.codes;
      for (int k = 0; k < codes.count; ++k) {
        if (codes.rows[k].code == code) {
          member = std::string(codes.rows[k].name);
          return true;
        }
      }
      // The fallback is a row index, not a code; a negative one means there is none. In
      // kPiedmontTestRows row 3 is "pmt", so a code of 9 recorded through it reads back as 4.
      if (codes.fallback >= 0) {
        member = std::string(codes.rows[codes.fallback].name);
      } else {
        member = code;  // refused by the reader's own check of the code
      }
      return true;
    }
    default:
      break;
  }
  switch (slot.kind) {
    case ValueKind::kReal:
      member = *static_cast<const double*>(slot.target);
      return true;
    case ValueKind::kInt:
      member = *static_cast<const int*>(slot.target);
      return true;
    case ValueKind::kText:
      // Text is the one kind that can fail here, through the UTF-8 test of Record_Line.
      return Record_Line(state, Slot_Name(slot), *static_cast<const std::string*>(slot.target));
  }
  return true;
}

// The member a whole line of the statement `what` stands for, and its path;
// null after Input Data Error 39.
const ModelJson* Line_Member(RunState& state, std::string_view what, std::string_view name,
                             std::string& path) {
  // Clearing the statement keeps values of the previous one from being matched in a later check.
  // The node is not marked as read here; the callers do that once its type and content are
  // accepted.
  ModelCursor& cursor = *state.input.model;
  cursor.what = what;
  cursor.statement.clear();
  path = Model_Path(cursor, name);
  state.input.model_path = path;
  return Find_Member(state, name, true);
}

void Stop_With_Text_Not_Utf8(RunState& state) {
  const InputText& input = state.input;
  const std::size_t line = input.next;
  const std::string problem = "Problem:  Line " + std::to_string(line) +
                              " of the input data file holds a text that is not UTF-8;";
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonText, .blank_lines_before = 1},
      {problem, "          the JSON form of the input holds UTF-8 text only.",
       "Solution: Save the input data file as UTF-8 text.", ""});
}

}  // namespace

// Quotes a text that would not stand as one token: an empty one, one with a space, tab or comma,
// or one that starts with a quote. Double quotes inside are doubled, so 5" pipe becomes "5""
// pipe".
std::string Text_Token(std::string_view text) {
  const bool plain = !text.empty() && text.find_first_of(" \t,") == std::string_view::npos &&
                     text.front() != '"' && text.front() != '\'';
  if (plain) return std::string(text);
  std::string token = "\"";
  for (const char c : text) {
    if (c == '"') token += '"';
    token += c;
  }
  return token + "\"";
}

bool Read_Model_Statement(RunState& state, std::string_view what, const ValueSlot* slots,
                          std::size_t count) {
  ModelCursor& cursor = *state.input.model;
  cursor.what = what;
  cursor.statement.clear();
  std::string line;
  std::string token;
  int named = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (!Read_Slot(state, slots[k], token)) return false;
    // Running numbers don't count, so a line of a running number and one value still gets that
    // value's path.
    if (slots[k].role != SlotRole::kNumbering) ++named;
    if (k > 0) line += ' ';
    line += token;
  }
  // A statement of one value stands for that value; a longer one for the
  // object its values belong to.
  std::string_view name;
  if (named == 1) {
    for (std::size_t k = 0; k < count; ++k) {
      if (slots[k].role != SlotRole::kNumbering) name = Slot_Name(slots[k]);
    }
  }
  Write_Model_Line(state, line, name);
  return true;
}

// A failure leaves the members of earlier slots in the model.
bool Record_Statement(RunState& state, const ValueSlot* slots, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k) {
    if (!Record_Slot(state, slots[k])) return false;
  }
  return true;
}

// The text is the whole line, so it is written as it stands, without the quoting of Text_Token.
bool Read_Model_Line(RunState& state, std::string_view what, std::string_view name,
                     std::string& line) {
  std::string path;
  const ModelJson* node = Line_Member(state, what, name, path);
  if (node == nullptr) return false;
  if (!node->is_string()) {
    Stop_With_Wrong_Type(state, path, *node, "a text");
    return false;
  }
  const std::string& text = node->get_ref<const std::string&>();
  if (const std::string_view problem = Text_Line_Problem(text); !problem.empty()) {
    Stop_With_Bad_Text(state, path, problem);
    return false;
  }
  Mark_Read(*state.input.model, node);
  line = text;
  Write_Model_Line(state, line, name);
  return true;
}

// JSON strings must be UTF-8: nlohmann-json by default throws when it writes out other bytes,
// which aborts in a build without exceptions. The text is therefore refused before it enters the
// document.
bool Record_Line(RunState& state, std::string_view name, std::string_view text) {
  if (!Is_Utf8(text)) {
    Stop_With_Text_Not_Utf8(state);
    return false;
  }
  Record_Member(state, name) = std::string(text);
  return true;
}

// Hands back the keyword text of the chosen row, so the reader can compare texts as it does for a
// text file: "circle" in kBarLayoutRows gives "Rebar in circle".
bool Read_Model_Choice(RunState& state, std::string_view what, std::string_view name,
                       const ChoiceList& choices, std::string& text) {
  ModelCursor& cursor = *state.input.model;
  std::string path;
  const ModelJson* node = Line_Member(state, what, name, path);
  if (node == nullptr) return false;
  if (choices.boolean ? !node->is_boolean() : !node->is_string()) {
    Stop_With_Wrong_Type(state, path, *node, choices.boolean ? "true or false" : "a name");
    return false;
  }
  // Boolean lists name their rows "true" and "false", so both kinds of list go through the same
  // search.
  const std::string value =
      choices.boolean ? (node->get<bool>() ? "true" : "false") : node->get<std::string>();
  for (int k = 0; k < choices.count; ++k) {
    if (choices.rows[k].name != value) continue;
    Mark_Read(cursor, node);
    text = choices.rows[k].text;
    Write_Model_Line(state, text, name);
    return true;
  }
  Stop_With_Model_Name(
      state, name, value,
      Names_In_Words(choices.rows, choices.count, [](const Choice& row) { return row.name; }));
  return false;
}

// Starts from the fallback row, which an exact match replaces. With fallback row 1 of
// kStrainHardeningRows, an unlisted text is recorded as false and reads back as "No strain
// hardening".
bool Record_Choice(RunState& state, std::string_view name, const ChoiceList& choices,
                   std::string_view text) {
  int row = choices.fallback;
  for (int k = 0; k < choices.count; ++k) {
    if (choices.rows[k].text == text) row = k;
  }
  // A text that names no choice and stands for none is kept as it is: the
  // reader refuses it, or reads no lines after it.
  if (row < 0) return Record_Line(state, name, text);
  // Stored as a JSON boolean, not as the row's name, because Read_Model_Choice accepts nothing
  // else for a boolean list.
  if (choices.boolean) {
    Record_Member(state, name) = choices.rows[row].name == "true";
  } else {
    Record_Member(state, name) = std::string(choices.rows[row].name);
  }
  return true;
}

}  // namespace ravok
