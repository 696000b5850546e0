// The input data file as a sequence of lines, read as the reader asks for
// them.
#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/limits.h"

namespace ravok {

// The JSON form of the input, while the reader records it from the text or
// writes the text from it (input/model_cursor.h); opaque here.
struct ModelCursor;

// The statement read last: the lines it took and the line each of its
// values came from, so that an error on one of its values can name the line
// the value was taken from and quote the statement's own first line.
struct StatementLines {
  std::size_t first_line = 0;  // indices into InputText::lines
  std::size_t last_line = 0;
  std::size_t values_on_first_line = 0;
  std::size_t values_found = 0;         // values found before the file ended, if it did
  std::vector<const void*> targets;     // where each value goes, in order
  std::vector<std::size_t> value_line;  // the line each value came from
  bool complete = true;                 // false while its lines are being gathered
};

// An option text line that matched none of its texts and, as the reader's
// rule has it, was taken to mean that the lines that go with those texts are
// absent (a bar layout other than the four reads no bar lines). Kept so that
// an error on the line after it can say why that line was read as it was.
inline constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);
struct UnmatchedText {
  std::size_t line = kNoLine;               // index into InputText::lines
  std::string what;                         // "bar layouts of section 1 (SECTIONS)"
  std::string unread;                       // "no bar lines were read"
  std::span<const std::string_view> texts;  // the texts accepted there (static tables)
};

struct InputText {
  std::vector<std::string> lines;  // the lines read, without their line endings
  std::size_t next = 0;            // index of the next line to read
  // Where the later lines come from (input/input_file.h): the input data
  // file, read ahead in blocks into `read_ahead`, or a text that the caller
  // holds for the whole run; neither when the whole text was loaded at once.
  std::FILE* source = nullptr;
  bool reading_text = false;
  std::string_view text{};     // the caller's text, when reading_text
  std::string read_ahead;      // bytes of the file read and not yet taken as lines
  std::size_t taken = 0;       // bytes of `text` or `read_ahead` taken as lines
  bool source_ended = false;   // the file has no more bytes
  std::size_t bytes_read = 0;  // bytes taken as lines, line feeds included
  std::size_t max_bytes = 0;
  bool too_large = false;  // the input ran past max_bytes

  // The JSON model the reader records or reads, when it does (none for an
  // ordinary run of a keyword text).
  ModelCursor* model = nullptr;
  // For lines written from a JSON model: the JSON path (RFC 6901 pointer)
  // each line was written from, parallel to `lines` ("/layers/0/top" for a
  // property line, "/options/increments" for a one-value line).
  std::vector<std::string> line_paths;
  // While a JSON model is read: the path of the member being read, which
  // the input error blocks name.
  std::string model_path;

  StatementLines statement;
  UnmatchedText unmatched;
};

// One line of the input, cut at 256 characters and without trailing blanks:
// the form in which keyword lines are compared and lines are quoted.
inline std::string Keyword_Form(std::string_view line) {
  line = line.substr(0, kMaxLineLength);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return std::string(line);
}

}  // namespace ravok
