// The input as data: the JSON form of the input data file, recorded or read
// by the one reader of the keyword text.
//
// The reader runs in one of three modes. With no model (an ordinary run) it
// reads the keyword text. In record mode it reads the keyword text and puts
// every value it reads at its place in a JSON model: the statement's slots
// name their members, and the reader opens the objects and arrays of the
// path where it loops over sections, layers, points and load cases
// (ModelScope). In read mode every value is taken from the JSON model at its
// place instead of from a line; the reader's own control flow (counts,
// kinds, layouts, options, conditional lines) runs unchanged on those
// values, and every statement is written as one line of canonical keyword
// text, kept in the input's lines with the JSON path it came from. The
// reader's checks run in both modes, so a value out of range in a JSON model
// gets the same numbered error as in the text, naming its JSON path.
//
// docs/input-model.md describes the JSON form; docs/input.schema.json is its
// schema.
#pragma once

#include <string>
#include <string_view>

namespace ravok {

struct RunState;
struct ModelCursor;

enum class ModelMode {
  kNone,    // keyword text only
  kRecord,  // keyword text read, its JSON model recorded
  kRead,    // JSON model read, its keyword text written
};

ModelMode Model_Mode(const RunState& state);

enum class ModelShape { kObject, kArray };

// Opens a member or an array entry of the JSON model for the values read
// within the scope; closes it at the end of the scope. Without a model it
// does nothing. In read mode a member of the wrong JSON type raises Input
// Data Error 38 at once; a missing one is reported when a value below it
// is read.
class ModelScope {
 public:
  // Member `name` of the current object. In record mode the member is made
  // anew (a section read twice keeps the later one), unless `keep`: then an
  // existing object is kept and added to (OPTIONS sections add up).
  ModelScope(RunState& state, std::string_view name, ModelShape shape, bool keep = false);
  // Entry `index` (0-based) of the current array.
  ModelScope(RunState& state, int index);
  ~ModelScope();
  ModelScope(const ModelScope&) = delete;
  ModelScope& operator=(const ModelScope&) = delete;

 private:
  ModelCursor* cursor_ = nullptr;
};

// ---------------------------------------------------------------------------
// For the readers whose lines stand for a meaning rather than a value (the
// keyword lines and the OPTIONS lines): the JSON type of a member of the
// current object, its value, and the line written for it.

enum class ModelKind { kMissing, kNull, kBool, kNumber, kString, kArray, kObject };

// Read mode: the kind of member `path` ("a" or "a/b") of the current object.
ModelKind Model_Kind(RunState& state, std::string_view path);
bool Model_Bool(RunState& state, std::string_view name);
std::string Model_String(RunState& state, std::string_view name);
// Marks a member as read (a member never read is an unknown member).
void Mark_Model_Read(RunState& state, std::string_view name);
// Writes one line of canonical keyword text standing for member `name` of
// the current object ("" for the object itself).
void Write_Model_Line(RunState& state, std::string_view line, std::string_view name);

// Record mode: sets member `name` of the current object, or removes it.
void Record_Model_Bool(RunState& state, std::string_view name, bool value);
void Record_Model_Name(RunState& state, std::string_view name, std::string_view value);
void Erase_Model_Member(RunState& state, std::string_view name);

// Read mode errors: Input Data Error 38, member `name` of the current
// object is not of the JSON type `expected` ("true or false"); Error 41, its
// text is none of the names `allowed` ("\"US\" or \"SI\"").
void Stop_With_Model_Type(RunState& state, std::string_view name, std::string_view expected);
void Stop_With_Model_Name(RunState& state, std::string_view name, std::string_view value,
                          std::string_view allowed);

// The range of the value at `value` (a target of the statement just read)
// is being checked as Quantity `quantity`: in read mode the value's path is
// the one an error names, and it is noted when the cursor observes the
// quantities its values are checked against (the schema test).
void Note_Checked_Value(RunState& state, const void* value, int quantity);

}  // namespace ravok
