// The cursor of the JSON model: its scopes, paths, member lookups and the
// errors of the JSON form (Input Data Errors 38, 39, 41 and 42).
#include "input/model_cursor.h"

#include <string>

#include "input/model_document.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Null while no model is attached, as before Attach_Model or after Detach_Model. Find_Member,
// Record_Member and the error writers that need the cursor dereference it unchecked, so they may
// be called only between those two.
ModelCursor* Cursor(const RunState& state) { return state.input.model; }

// The frame list starts with the document's own frame, so back() is valid while a model is
// attached. The node itself may be null: a scope opened on an absent member in read mode keeps its
// frame without one.
ModelJson* Current_Node(ModelCursor& cursor) { return cursor.frames.back().node; }

// Splits "a/b/c" at the first '/': `head` is "a", the rest is returned.
std::string_view Split_First(std::string_view path, std::string_view& head) {
  const std::size_t slash = path.find('/');
  // Without a slash, substr takes the whole path as the head and the empty rest ends the caller's
  // loop: "b/c" gives "b" and "c", then "c" gives "c" and nothing.
  head = path.substr(0, slash);
  return slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
}

bool Shape_Matches(const ModelJson& node, ModelShape shape) {
  return shape == ModelShape::kObject ? node.is_object() : node.is_array();
}

}  // namespace

ModelMode Model_Mode(const RunState& state) {
  const ModelCursor* cursor = Cursor(state);
  return cursor == nullptr ? ModelMode::kNone : cursor->mode;
}

// Starts a pass over the cursor. Recording begins with an empty object, while reading keeps the
// document that Parse_Input_Model put there. The first frame holds the address of cursor.document,
// so the cursor must stay in place until Detach_Model.
void Attach_Model(RunState& state, ModelCursor& cursor, ModelMode mode) {
  cursor.mode = mode;
  if (mode == ModelMode::kRecord) cursor.document = ModelJson::object();
  cursor.frames.assign(1, ModelFrame{&cursor.document, "", ""});
  // The list holds node addresses; those of an earlier pass could point into a document that has
  // since been replaced.
  cursor.read.clear();
  cursor.read.reserve(1024);
  cursor.statement.clear();
  cursor.checked.clear();
  state.input.model = &cursor;
  state.input.model_path.clear();
}

void Detach_Model(RunState& state) {
  // Only the link is cut. The cursor keeps its document, from which Model_Json_Text can still
  // write the text afterwards.
  state.input.model = nullptr;
  state.input.model_path.clear();
}

// Escapes a name as JSON Pointer does, in a single pass, so that the '~' of an escape is not
// escaped again: "a/b~c" becomes "/a~1b~0c".
std::string Pointer_Segment(std::string_view name) {
  std::string segment = "/";
  for (const char c : name) {
    if (c == '~') {
      segment += "~0";
    } else if (c == '/') {
      segment += "~1";
    } else {
      segment += c;
    }
  }
  return segment;
}

std::string Model_Path(const ModelCursor& cursor) { return cursor.frames.back().path; }

std::string Model_Path(const ModelCursor& cursor, std::string_view name) {
  std::string path = cursor.frames.back().path;
  // Names of the reader are plain words; "a/b" names a nested member.
  if (!name.empty()) {
    path += '/';
    path += name;
  }
  return path;
}

// Addresses are appended unsorted and may repeat; Read_Input_Model sorts them once before
// Find_Unread searches them by bisection. An absent optional member arrives as null and leaves no
// mark.
void Mark_Read(ModelCursor& cursor, const ModelJson* node) {
  if (node != nullptr) cursor.read.push_back(node);
}

std::string_view Json_Type_Words(const ModelJson& node) {
  switch (node.type()) {
    case ModelJson::value_t::null:
      return "null";
    case ModelJson::value_t::boolean:
      return "true or false";
    case ModelJson::value_t::number_integer:
    case ModelJson::value_t::number_unsigned:
      // The parser's number type decides, not the value: 3 is reported as a whole number, 3.0 as a
      // number.
      return "a whole number";
    case ModelJson::value_t::number_float:
      return "a number";
    case ModelJson::value_t::string:
      return "a text";
    case ModelJson::value_t::array:
      return "an array";
    case ModelJson::value_t::object:
      return "an object";
    default:
      return "a value";
  }
}

void Stop_With_Wrong_Type(RunState& state, const std::string& path, const ModelJson& node,
                          std::string_view expected) {
  state.input.model_path = path;
  const std::string what =
      path.empty() ? "The JSON input" : "The member " + path + " of the JSON input";
  // For an array found at /options this reads "The member /options of the JSON input is an array;
  // an object is expected." The document itself has an empty path and is called "The JSON input".
  const std::string problem = "Problem:  " + what + " is " + std::string(Json_Type_Words(node)) +
                              "; " + std::string(expected) + " is expected.";
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonType, .blank_lines_before = 1},
      {problem,
       "Solution: Give the member a value of the type the input needs; docs/input.schema.json",
       "          describes every member.", ""});
}

void Stop_With_Missing_Member(RunState& state, const std::string& path) {
  state.input.model_path = path;
  const std::string problem = "Problem:  The JSON input has no member " + path + ".";
  const std::string& what = Cursor(state)->what;
  const std::string read_for = what.empty() ? "" : "          It is read for: " + what + ".";
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonMissing, .blank_lines_before = 1},
      {problem, read_for,
       "Solution: Add the member; docs/input.schema.json lists the members that each kind of",
       "          section, soil model and option needs.", ""});
}

// `problem` is a verb phrase completing "it ...", without a full stop, as Text_Line_Problem
// returns it.
void Stop_With_Bad_Text(RunState& state, const std::string& path, std::string_view problem) {
  state.input.model_path = path;
  const std::string text = "Problem:  The text of member " + path +
                           " of the JSON input cannot be a line of the input data file: it " +
                           std::string(problem) + ".";
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonText, .blank_lines_before = 1},
      {text, "Solution: Shorten the text or remove the line break.", ""});
}

void Stop_With_Model_Type(RunState& state, std::string_view name, std::string_view expected) {
  ModelCursor& cursor = *Cursor(state);
  // The lookup is a required one, so an absent member is reported there as missing. The null it
  // returns then keeps a second error from being written.
  const ModelJson* node = Find_Member(state, name, true);
  if (node != nullptr) Stop_With_Wrong_Type(state, Model_Path(cursor, name), *node, expected);
}

void Stop_With_Model_Name(RunState& state, std::string_view name, std::string_view value,
                          std::string_view allowed) {
  const std::string path = Model_Path(*Cursor(state), name);
  state.input.model_path = path;
  const std::string problem =
      "Problem:  The member " + path + " of the JSON input is \"" + std::string(value) + "\",";
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonName, .blank_lines_before = 1},
      {problem, "          which is not one of the names allowed:"}, [&](OutputFile& file) {
        // The names, as many to a line as fit in 80 columns.
        std::string line = "         ";
        std::string_view rest = allowed;
        while (!rest.empty()) {
          const std::size_t comma = rest.find(", ");
          const std::string_view word = rest.substr(0, comma);
          // The 2 counts the blank before the word and the comma or full stop after it. With 70
          // characters on the line, a word of 8 gives 80 and still fits; one of 9 gives 81 and
          // starts a new line.
          if (line.size() + word.size() + 2 > 80) {
            Put_Line(file, line);
            line = "         ";
          }
          line += ' ';
          line += word;
          line += comma == std::string_view::npos ? '.' : ',';
          // Skips the two characters of the ", " separator; `allowed` must use exactly that form,
          // or names run together as one word.
          rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 2);
        }
        // The loop writes a line only when the next word overflows it, so the last one is still
        // pending here.
        Write_Lines(file, {line, "Solution: Use one of the names listed.", ""});
      });
}

// Walks `path` down from the innermost open scope; an empty path gives that scope's node. With
// `required` false an absent member gives null silently, but a non-object met on the way stops the
// run in either case. The result is not marked as read; that is left to the caller.
const ModelJson* Find_Member(RunState& state, std::string_view path, bool required) {
  ModelCursor& cursor = *Cursor(state);
  // A missing object above the current one: the first missing one is named.
  for (std::size_t k = 1; k < cursor.frames.size(); ++k) {
    if (cursor.frames[k].node != nullptr) continue;
    if (required) Stop_With_Missing_Member(state, cursor.frames[k].path);
    return nullptr;
  }
  // Not null here: the loop has passed over the open scopes without finding a missing one, and the
  // first frame points at the document.
  const ModelJson* node = Current_Node(cursor);
  if (path.empty()) return node;
  std::string walked = Model_Path(cursor);
  std::string_view rest = path;
  while (!rest.empty()) {
    std::string_view head;
    rest = Split_First(rest, head);
    if (!node->is_object()) {
      Stop_With_Wrong_Type(state, walked, *node, "an object");
      return nullptr;
    }
    // `walked` grows along with the node, so an error names the member where the walk ended: for
    // "a/b" without "a", the path ends in "/a", not "/a/b".
    walked += '/';
    walked += head;
    const auto found = node->find(head);
    if (found == node->end()) {
      if (required) Stop_With_Missing_Member(state, walked);
      return nullptr;
    }
    node = &*found;
  }
  return node;
}

// Creates what is absent along `path` and returns the last node for the caller to assign. An empty
// path returns the current node itself, which is how an array entry can become a plain value.
ModelJson& Record_Member(RunState& state, std::string_view path) {
  ModelJson* node = Current_Node(*Cursor(state));
  std::string_view rest = path;
  while (!rest.empty()) {
    std::string_view head;
    rest = Split_First(rest, head);
    // A new member or array entry starts as null and turns into an object when the first name
    // below it is recorded. A node holding another kind of value loses it here.
    if (!node->is_object()) *node = ModelJson::object();
    node = &(*node)[std::string(head)];
  }
  return *node;
}

ModelScope::ModelScope(RunState& state, std::string_view name, ModelShape shape, bool keep) {
  ModelCursor* cursor = Cursor(state);
  // Without a model, or once the run has failed, no frame is pushed and cursor_ is not set, so the
  // destructor has nothing to pop.
  if (cursor == nullptr || cursor->mode == ModelMode::kNone || Run_Failed(state)) return;
  cursor_ = cursor;
  ModelFrame frame{nullptr, std::string(name), Model_Path(*cursor, name)};
  if (cursor->mode == ModelMode::kRecord) {
    ModelJson& node = Record_Member(state, name);
    // `keep` lets a member be opened again without losing what was recorded in it, provided it
    // already has the right shape. Otherwise it starts empty.
    if (!keep || !Shape_Matches(node, shape)) {
      node = shape == ModelShape::kObject ? ModelJson::object() : ModelJson::array();
    }
    frame.node = &node;
  } else {
    // An absent member is no error yet: the frame is pushed with a null node, and the first
    // required lookup inside the scope reports this path. Optional lookups inside just find
    // nothing.
    const ModelJson* node = Find_Member(state, name, false);
    if (node != nullptr && !Shape_Matches(*node, shape)) {
      Stop_With_Wrong_Type(state, Model_Path(*cursor, name), *node,
                           shape == ModelShape::kObject ? "an object" : "an array");
      node = nullptr;
    }
    Mark_Read(*cursor, node);
    // The document is not changed in read mode; the frame only points.
    frame.node = const_cast<ModelJson*>(node);
  }
  cursor->frames.push_back(std::move(frame));
}

ModelScope::ModelScope(RunState& state, int index) {
  ModelCursor* cursor = Cursor(state);
  if (cursor == nullptr || cursor->mode == ModelMode::kNone || Run_Failed(state)) return;
  cursor_ = cursor;
  // The path is built before the frame is pushed, while the innermost frame is still the array's:
  // entry 2 of "/a" gets "/a/2".
  ModelFrame frame{nullptr, std::to_string(index), {}};
  frame.path = Model_Path(*cursor, frame.segment);
  ModelJson* array = Current_Node(*cursor);
  if (cursor->mode == ModelMode::kRecord) {
    if (array != nullptr && array->is_array()) {
      // Recording appends whatever `index` says; the index only shapes the path, so entries must
      // be opened in order from 0. The address is taken after the append because growing the array
      // can move its entries.
      array->push_back(nullptr);
      frame.node = &array->back();
    }
  } else if (array != nullptr && array->is_array() && index >= 0 &&
             static_cast<std::size_t>(index) < array->size()) {
    frame.node = &(*array)[static_cast<std::size_t>(index)];
    Mark_Read(*cursor, frame.node);
  }
  cursor->frames.push_back(std::move(frame));
}

ModelScope::~ModelScope() {
  // Pops the innermost frame, whichever it is, so scopes must close in the reverse order of
  // opening. The document's frame stays.
  if (cursor_ != nullptr && cursor_->frames.size() > 1) cursor_->frames.pop_back();
}

ModelKind Model_Kind(RunState& state, std::string_view path) {
  const ModelJson* node = Find_Member(state, path, false);
  if (node == nullptr) return ModelKind::kMissing;
  switch (node->type()) {
    case ModelJson::value_t::null:
      return ModelKind::kNull;
    case ModelJson::value_t::boolean:
      return ModelKind::kBool;
    case ModelJson::value_t::string:
      return ModelKind::kString;
    case ModelJson::value_t::array:
      return ModelKind::kArray;
    case ModelJson::value_t::object:
      return ModelKind::kObject;
    default:
      return ModelKind::kNumber;
  }
}

// An absent member and one of another type both give false without an error; Model_Kind tells them
// apart. Looking does not mark the member as read.
bool Model_Bool(RunState& state, std::string_view name) {
  const ModelJson* node = Find_Member(state, name, false);
  return node != nullptr && node->is_boolean() && node->get<bool>();
}

std::string Model_String(RunState& state, std::string_view name) {
  const ModelJson* node = Find_Member(state, name, false);
  if (node == nullptr || !node->is_string()) return "";
  return node->get_ref<const std::string&>();
}

void Mark_Model_Read(RunState& state, std::string_view name) {
  // Marks only the last node of a path. Find_Unread tests an object before its members, so the
  // objects on the way need marks of their own.
  Mark_Read(*Cursor(state), Find_Member(state, name, false));
}

void Write_Model_Line(RunState& state, std::string_view line, std::string_view name) {
  ModelCursor& cursor = *Cursor(state);
  InputText& input = state.input;
  input.lines.emplace_back(line);
  // Lines and paths are appended together, so the same index in both belongs to one line.
  input.line_paths.push_back(Model_Path(cursor, name));
  // Places the reading position after the new line, so it counts as already read.
  input.next = input.lines.size();
  input.model_path = input.line_paths.back();
}

void Record_Model_Bool(RunState& state, std::string_view name, bool value) {
  Record_Member(state, name) = value;
}

void Record_Model_Name(RunState& state, std::string_view name, std::string_view value) {
  Record_Member(state, name) = std::string(value);
}

void Erase_Model_Member(RunState& state, std::string_view name) {
  ModelJson* node = Current_Node(*Cursor(state));
  // The name is used as one key and not split at '/'; erasing an absent key changes nothing.
  if (node != nullptr && node->is_object()) node->erase(std::string(name));
}

void Note_Checked_Value(RunState& state, const void* value, int quantity) {
  ModelCursor* cursor = Cursor(state);
  if (cursor == nullptr || cursor->mode != ModelMode::kRead) return;
  for (const ReadValue& read : cursor->statement) {
    // Values are matched by address, so the caller must pass the variable the statement read into;
    // a copy finds no match and leaves the path unchanged.
    if (read.target != value) continue;
    state.input.model_path = read.path;
    if (cursor->observe) cursor->checked.emplace_back(read.path, quantity);
    return;
  }
}

// Decodes each character from its lead byte and continuation bytes. For C3 A9 the lead gives 3
// with one byte to follow, and (3 << 6) | 0x29 is 0xE9, above the two-byte minimum of 0x80.
bool Is_Utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    unsigned int code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, code = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, code = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, code = c & 0x07u;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra, so a sequence cut off by the end of the text
    // is refused before it is indexed.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    static constexpr unsigned int kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // C0 AF, for example, decodes to 0x2F, which needs only one byte and is below 0x80, so it is
    // refused.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// An empty result means the text can stand as an input line. The length is counted in bytes, so an
// accented letter in UTF-8 takes more than one.
std::string_view Text_Line_Problem(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(kMaxLineLength)) {
    return "is longer than 256 characters";
  }
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u == '\n' || u == '\r') return "holds a line break";
    if ((u < 0x20 && u != '\t') || u == 0x7F) return "holds a control character";
  }
  return {};
}

}  // namespace ravok
