#include "input/model_conversion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/input_file.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_document.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Objects and arrays of a JSON input nest a few levels (a section's bars'
// list of bars is five deep); a text nested far deeper is no input model,
// and its depth is bounded before any memory goes to it.
constexpr std::size_t kMaxJsonDepth = 64;

// Builds the document as nlohmann's DOM parser does, and also refuses a
// member given twice in one object (nlohmann would keep the last silently)
// and a text nested too deep.
class CheckingParser {
 public:
  using Json = ModelJson;
  explicit CheckingParser(Json& root) : dom_(root, false) {}

  bool null() { return Value() && dom_.null(); }
  bool boolean(bool value) { return Value() && dom_.boolean(value); }
  bool number_integer(Json::number_integer_t value) {
    return Value() && dom_.number_integer(value);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    return Value() && dom_.number_unsigned(value);
  }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Value() && dom_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return Value() && dom_.string(value); }
  bool binary(Json::binary_t& value) { return Value() && dom_.binary(value); }
  bool start_object(std::size_t size) { return Open(true) && dom_.start_object(size); }
  bool end_object() { return Close() && dom_.end_object(); }
  bool start_array(std::size_t size) { return Open(false) && dom_.start_array(size); }
  bool end_array() { return Close() && dom_.end_array(); }
  bool key(Json::string_t& name) {
    Frame& frame = frames_.back();
    if (std::find(frame.keys.begin(), frame.keys.end(), name) != frame.keys.end()) {
      duplicate_ = Path() + Pointer_Segment(name);
      return false;
    }
    frame.keys.push_back(name);
    frame.segment = name;
    return dom_.key(name);
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& error) {
    message_ = error.what();
    position_ = position;
    return false;
  }

  const std::string& duplicate() const { return duplicate_; }
  bool too_deep() const { return too_deep_; }
  const std::string& message() const { return message_; }
  std::size_t position() const { return position_; }

 private:
  struct Frame {
    bool object = false;
    std::vector<std::string> keys;
    std::size_t entries = 0;
    std::string segment;
  };

  // A value in an array takes the next index as its segment.
  bool Value() {
    if (!frames_.empty() && !frames_.back().object) {
      frames_.back().segment = std::to_string(frames_.back().entries++);
    }
    return true;
  }
  bool Open(bool object) {
    Value();
    if (frames_.size() >= kMaxJsonDepth) {
      too_deep_ = true;
      return false;
    }
    frames_.push_back({object, {}, 0, {}});
    return true;
  }
  bool Close() {
    frames_.pop_back();
    return true;
  }
  std::string Path() const {
    std::string path;
    for (std::size_t k = 0; k + 1 < frames_.size(); ++k)
      path += Pointer_Segment(frames_[k].segment);
    return path;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::vector<Frame> frames_;
  std::string duplicate_;
  bool too_deep_ = false;
  std::string message_;
  std::size_t position_ = 0;
};

void Stop_With_Json_Syntax(RunState& state, const std::string& problem) {
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonSyntax, .blank_lines_before = 1},
      {"Problem:  The JSON input cannot be read:", "          " + problem,
       "Solution: Correct the JSON text (docs/input-model.md describes the JSON form).", ""});
}

// nlohmann's message without its identifier, always beginning with the
// line and column ("at line 3, column 7: syntax error while parsing ..."),
// its last characters read kept to what prints.
std::string Parse_Problem(std::string message, std::string_view json, std::size_t position) {
  if (message.starts_with("[json.exception.")) message.erase(0, message.find("] ") + 2);
  if (message.starts_with("parse error ")) message.erase(0, 12);
  if (!message.starts_with("at line ")) {
    // The character the parser stopped at (position counts those read).
    const std::size_t at = std::min(position > 0 ? position - 1 : 0, json.size());
    // (rfind gives npos without a line feed before: npos + 1 is 0.)
    const std::size_t line_start = at == 0 ? 0 : json.rfind('\n', at - 1) + 1;
    const auto line =
        std::count(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    message = "at line " + std::to_string(line + 1) + ", column " +
              std::to_string(at - line_start + 1) + ": " + message;
  }
  for (char& c : message) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) c = '?';
  }
  return message;
}

void Stop_With_Unread_Member(RunState& state, const std::string& path) {
  state.input.model_path = path;
  const std::string problem = "Problem:  The JSON input's member " + path + " is not read:";
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorJsonUnknown, .blank_lines_before = 1},
      {problem, "          the input has no such member, or the options, kind or model given",
       "          do not use it.",
       "Solution: Remove the member or correct its name; docs/input.schema.json lists the",
       "          members of each kind of section, soil model and option.", ""});
}

// Whether `node` (read itself) holds a member that read mode never took;
// `path` then ends with that member's path (it is left as it was
// otherwise).
bool Find_Unread(const std::vector<const ModelJson*>& read, const ModelJson& node,
                 std::string& path) {
  const auto was_read = [&](const ModelJson& child) {
    return std::binary_search(read.begin(), read.end(), &child);
  };
  const std::size_t length = path.size();
  if (node.is_object()) {
    for (const auto& [name, child] : node.items()) {
      path += Pointer_Segment(name);
      if (!was_read(child) || Find_Unread(read, child, path)) return true;
      path.resize(length);
    }
  } else if (node.is_array()) {
    for (std::size_t k = 0; k < node.size(); ++k) {
      path += '/';
      path += std::to_string(k);
      if (!was_read(node[k]) || Find_Unread(read, node[k], path)) return true;
      path.resize(length);
    }
  }
  return false;
}

// Members in the order of `names`; members not listed keep their order
// after them.
void Order_Members(ModelJson& object, const std::vector<std::string_view>& names) {
  if (!object.is_object()) return;
  ModelJson ordered = ModelJson::object();
  for (std::string_view name : names) {
    const auto found = object.find(name);
    if (found != object.end() && !ordered.contains(name)) ordered[std::string(name)] = *found;
  }
  for (const auto& [name, value] : object.items()) {
    if (!ordered.contains(name)) ordered[name] = value;
  }
  object = std::move(ordered);
}

// The canonical order of the recorded document: the format tag, then the
// sections in the order of the reader's keyword table, the options in the
// order of their lines.
void Order_Document(ModelJson& document) {
  std::vector<std::string_view> top{"format"};
  std::vector<std::string_view> lrfd;
  for (std::string_view member : Section_Members()) {
    const std::size_t slash = member.find('/');
    top.push_back(member.substr(0, slash));
    if (slash != std::string_view::npos) lrfd.push_back(member.substr(slash + 1));
  }
  Order_Members(document, top);
  if (const auto options = document.find("options"); options != document.end()) {
    Order_Members(*options, Option_Members());
  }
  if (const auto found = document.find("lrfd"); found != document.end()) {
    Order_Members(*found, lrfd);
  }
}

}  // namespace

std::string First_Item(const InputText& input) {
  if (input.lines.empty()) return "";
  const std::string& line = input.lines.front();
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  const std::size_t end = line.find_first_of(" \t,", start);
  const std::string item = line.substr(start, end == std::string::npos ? end : end - start);
  return item.substr(0, 8);
}

bool Is_Json_Model(std::string_view first_line) {
  first_line = Without_Byte_Order_Mark(first_line);
  const std::size_t start = first_line.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && first_line[start] == '{';
}

void Record_Input_Model(RunState& state, ModelCursor& cursor) {
  Attach_Model(state, cursor, ModelMode::kRecord);
  InputText& input = state.input;
  if (!Have_Line(input, 0)) {
    if (input.too_large) {
      Stop_With_Input_Too_Large(state);
    } else {
      Stop_With_Error(state, "INP00025", 125);
    }
  } else if (First_Item(input) != kFormatTag) {
    Stop_With_Unrecognized_Line(state, Keyword_Form(input.lines.front()));
  } else {
    cursor.document["format"] = std::string(kFormatTag);
    input.next = 1;
    Read_Input_Data(state);
    if (!Run_Failed(state)) Order_Document(cursor.document);
  }
  Detach_Model(state);
}

bool Parse_Input_Model(RunState& state, std::string_view json, ModelCursor& cursor) {
  cursor.document = ModelJson();
  CheckingParser parser(cursor.document);
  const bool parsed = ModelJson::sax_parse(json, &parser);
  if (!parser.duplicate().empty()) {
    Stop_With_Json_Syntax(state, "the member " + parser.duplicate() + " is given twice.");
    return false;
  }
  if (parser.too_deep()) {
    Stop_With_Json_Syntax(state, "objects and arrays are nested more than " +
                                     std::to_string(kMaxJsonDepth) + " deep.");
    return false;
  }
  if (!parsed) {
    Stop_With_Json_Syntax(state, Parse_Problem(parser.message(), json, parser.position()));
    return false;
  }
  if (!cursor.document.is_object()) {
    Stop_With_Wrong_Type(state, "", cursor.document, "an object");
    return false;
  }
  return true;
}

void Read_Input_Model(RunState& state, ModelCursor& cursor) {
  state.input = InputText{};
  Attach_Model(state, cursor, ModelMode::kRead);
  std::string tag;
  if (Read_Whole_Line(state, tag, "the format tag of the input", "format")) {
    if (First_Item(state.input) != kFormatTag) {
      Stop_With_Unrecognized_Line(state, Keyword_Form(tag));
    } else {
      Read_Input_Data(state);
    }
  }
  if (!Run_Failed(state)) {
    std::sort(cursor.read.begin(), cursor.read.end());
    std::string unread;
    if (Find_Unread(cursor.read, cursor.document, unread)) Stop_With_Unread_Member(state, unread);
  }
  Detach_Model(state);
}

std::string Model_Json_Text(const ModelCursor& cursor) {
  return cursor.document.dump(2, ' ', false, ModelJson::error_handler_t::replace) + "\n";
}

std::string Input_Lines_Text(const InputText& input) {
  std::size_t size = 0;
  for (const std::string& line : input.lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : input.lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace ravok
