// The JSON model behind the cursor of input/model_cursor.h: the document,
// the path of objects and arrays the reader has opened, and what read mode
// has taken from the document. Only the input folder's model code and the
// conversions of engine/api include this header (nlohmann-json).
//
// The engine is built without exceptions, under which nlohmann-json aborts
// where it would throw: every access here tests the type first and looks
// members up with find().
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/model_cursor.h"

namespace ravok {

struct RunState;

// Members keep the order in which they were recorded (reading order).
using ModelJson = nlohmann::ordered_json;

struct ModelFrame {
  ModelJson* node = nullptr;  // null in read mode when the member is missing
  std::string segment;        // member name or entry index; empty for the root
  std::string path;           // JSON path of the frame ("" for the root)
};

// A value read in read mode by the statement just read: where its target is
// and the JSON path it came from.
struct ReadValue {
  const void* target = nullptr;
  std::string path;
};

struct ModelCursor {
  ModelMode mode = ModelMode::kNone;
  ModelJson document;
  std::vector<ModelFrame> frames;  // frames[0] is the document
  // Read mode: every node taken from the document (values and the objects
  // and arrays opened); anything else is an unknown member.
  std::vector<const ModelJson*> read;
  std::vector<ReadValue> statement;  // the values of the last statement
  std::string what;                  // what the statement being read is, for error blocks
  // With `observe`, the quantity each value's range was checked against:
  // (path, Quantity as an integer).
  bool observe = false;
  std::vector<std::pair<std::string, int>> checked;
};

// Attaches the cursor to the run's input in `mode`, with the document as
// its root (recording starts from an empty object).
void Attach_Model(RunState& state, ModelCursor& cursor, ModelMode mode);
void Detach_Model(RunState& state);

// The JSON path (RFC 6901) of the current object, and of its member `name`.
std::string Model_Path(const ModelCursor& cursor);
std::string Model_Path(const ModelCursor& cursor, std::string_view name);
// "/" + name with "~" and "/" escaped, for a member name of the document.
std::string Pointer_Segment(std::string_view name);

// Read mode: member `path` of the current object; null when it is missing
// (then, with `required`, Input Data Error 39 is raised) or when an object on
// the way is of another type (Error 38, raised always).
const ModelJson* Find_Member(RunState& state, std::string_view path, bool required);

// Record mode: member `path` of the current object, made (with the objects
// on the way) when missing; the current entry itself for kItem.
ModelJson& Record_Member(RunState& state, std::string_view path);

void Mark_Read(ModelCursor& cursor, const ModelJson* node);

// "a string", "a whole number", ...: the JSON type of a node in words.
std::string_view Json_Type_Words(const ModelJson& node);

// Error 38 for a node of the wrong type at `path`; Error 39 for a missing
// member; Error 42 for a text that cannot be a line of the keyword text.
void Stop_With_Wrong_Type(RunState& state, const std::string& path, const ModelJson& node,
                          std::string_view expected);
void Stop_With_Missing_Member(RunState& state, const std::string& path);
void Stop_With_Bad_Text(RunState& state, const std::string& path, std::string_view problem);

// Whether a text can stand on a line of the keyword text: no line break or
// other control character but the tab, at most 256 bytes, UTF-8. Returns
// the problem in words, or an empty view.
std::string_view Text_Line_Problem(std::string_view text);
bool Is_Utf8(std::string_view text);

}  // namespace ravok
