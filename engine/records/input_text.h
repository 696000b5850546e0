// The input data file as a sequence of lines, read as the reader asks for
// them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "records/limits.h"

namespace ravok {

struct InputText {
  std::vector<std::string> lines;  // the lines read, without their line endings
  std::size_t next = 0;            // index of the next line to read
  // The input data file the later lines come from (input/input_file.h);
  // none when the whole text was loaded at once.
  std::FILE* source = nullptr;
  std::size_t bytes_read = 0;
  std::size_t max_bytes = 0;
  bool too_large = false;  // the file ran past max_bytes
};

// One line of the input, cut at 256 characters and without trailing blanks:
// the form in which keyword lines are compared and lines are quoted.
inline std::string Keyword_Form(std::string_view line) {
  line = line.substr(0, kMaxLineLength);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return std::string(line);
}

}  // namespace ravok
