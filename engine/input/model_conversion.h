// The whole input in both directions between the keyword text and its JSON
// form, through the one reader (input/model_cursor.h): the keyword text read
// in record mode gives the JSON model; the JSON model read in read mode
// gives the canonical keyword text. Errors are the reader's numbered input
// errors, written to the run state's report and message file.
#pragma once

#include <string>
#include <string_view>

namespace ravok {

struct InputText;
struct ModelCursor;
struct RunState;

// The format tag every input data file starts with.
inline constexpr std::string_view kFormatTag = "RAVOKP10";

// The first item of the first line, up to 8 characters: it ends at the
// first blank or comma.
std::string First_Item(const InputText& input);

// Whether file contents are a JSON model rather than keyword text: the
// first character that is not a blank (after a byte-order mark) is "{".
bool Is_Json_Model(std::string_view first_line);

// Reads the keyword text loaded in `state.input` (from its first line, the
// format tag, up to "END") and records its JSON form into `cursor`, with the
// members in the canonical order.
void Record_Input_Model(RunState& state, ModelCursor& cursor);

// Parses a JSON text into the cursor's document. A text that does not parse
// raises Input Data Error 37 naming the line and column; a member given
// twice in one object, Error 37 naming it; a document that is not an
// object, Error 38.
bool Parse_Input_Model(RunState& state, std::string_view json, ModelCursor& cursor);

// Reads the parsed JSON model in read mode: on success `state.input.lines`
// holds the canonical keyword text and `state.input.line_paths` the JSON
// path of each line. A member the reader never read raises Input Data
// Error 40 naming it.
void Read_Input_Model(RunState& state, ModelCursor& cursor);

// The JSON form as text (two blanks of indent, one member per line).
std::string Model_Json_Text(const ModelCursor& cursor);

// The lines of the input joined into one text, each ended by a line feed.
std::string Input_Lines_Text(const InputText& input);

}  // namespace ravok
