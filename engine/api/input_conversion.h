// The input as data, for hosts: the keyword text of an input data file and
// its JSON form (docs/input-model.md, docs/input.schema.json) converted
// either way by the engine's one reader, without any file. Each call has
// its own run state: any number of threads may convert at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ravok {

struct InputConversion {
  // 0, or the run status of the input error that stopped the conversion
  // (100 + N for Input Data Error N; 125 for an empty text).
  int status = 0;
  // The JSON form (Convert_Input_To_Model) or the canonical keyword text
  // (Convert_Model_To_Input); empty after an error.
  std::string output;
  // Keyword text: the JSON path each line was written from (RFC 6901
  // pointers, one per line of `output`).
  std::vector<std::string> line_paths;
  // What a run would have written to its output report and runtime message
  // file while reading: the error block after an error.
  std::string report;
  std::string messages;
};

// Keyword text (an input data file's contents) to its JSON form.
InputConversion Convert_Input_To_Model(std::string_view text, bool decimal_comma = false);

// JSON form to the canonical keyword text. A JSON text that does not parse,
// a member of the wrong type, a missing or unknown member and a value out
// of range are numbered input errors naming the JSON path.
InputConversion Convert_Model_To_Input(std::string_view json, bool decimal_comma = false);

// The engine's ranges of input values, the names of its codes and text
// choices, its keywords and option lines and its capacities, as one JSON
// document: the facts docs/input.schema.json is checked against.
std::string Input_Ranges_Json();

}  // namespace ravok
