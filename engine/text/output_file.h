// Sequential text output with Fortran-style positioning. A line is built in
// memory and written when it ends, so "tab to column c" is a cursor move:
// text written after it lands in column c, over anything already there,
// exactly as a T edit descriptor behaves.
#pragma once

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "text/number_format.h"

namespace ravok {

struct OutputFile {
  std::FILE* handle = nullptr;
  std::string path;  // the path opened (after resolving)
  // Finished lines not yet handed to the file, followed by the line being
  // built: it starts at `line_start` and ends before `line_end`. Lines go to
  // the file in blocks of about 64 KiB, not one call per line.
  // The block is not cleared when allocated: only the characters written are
  // ever read, and pages of it that a short file never reaches are never
  // touched.
  std::unique_ptr<char[]> block;
  std::size_t block_size = 0;
  std::size_t line_start = 0;
  std::size_t line_end = 0;
  std::size_t cursor = 0;         // 0-based column of the next character
  bool decimal_comma = false;     // real numbers use a comma (report, messages)
  bool write_failed = false;      // a write or flush reported an error
  bool failure_reported = false;  // the lost text has been reported
  // A value that is not a finite number was written in a number field
  // ("NaN", "Infinity", "Not-a-Number"): no result may print as one.
  bool non_finite_written = false;
  // Kept in memory instead of a file (Open_Output_In_Memory): finished lines
  // are appended to `captured`.
  bool in_memory = false;
  std::string captured;
};

// Creates or replaces the file (an existing plain file is removed and made
// anew). Returns false when it cannot be opened.
bool Open_Output(OutputFile& file, const std::string& path, bool decimal_comma);

// An output that keeps what is written in `file.captured` (the error blocks
// of an input conversion, which writes no files).
void Open_Output_In_Memory(OutputFile& file, bool decimal_comma);

// Finishes the current line if one is open, then closes the file. Returns
// false when anything written to the file was lost.
bool Close_Output(OutputFile& file);

// Hands every finished line to the file. Returns false when anything
// written to the file so far was lost (a full disk, a closed device).
bool Flush_Output(OutputFile& file);

// Records a value about to be written in a number field of the file.
inline void Note_Number(OutputFile& file, double value) {
  if (!std::isfinite(value)) file.non_finite_written = true;
}

// Discards everything written so far and starts the file from its beginning.
void Rewind_Output(OutputFile& file);

bool Is_Open(const OutputFile& file);

// Writes text at the cursor without ending the line.
void Put_Text(OutputFile& file, std::string_view text);

// Writes a formatted real number: the decimal point becomes a comma in files
// that use the decimal comma.
void Put_Real_Text(OutputFile& file, std::string_view text);
void Put_Real_Text(OutputFile& file, const NumberText& text);

// Room for `count` characters at the cursor (blanks fill any gap between
// the end of the line and the cursor). The caller writes up to `count`
// characters there, over whatever they cover, and then calls
// Advance_Cursor with the number written.
char* Room_At_Cursor(OutputFile& file, std::size_t count);
void Advance_Cursor(OutputFile& file, std::size_t written);

// Formats a real number straight into the line: `format(out)` writes at
// most NumberText::kCapacity characters to `out` and returns how many; the
// decimal point becomes a comma in files that use the decimal comma.
template <class Format>
void Put_Formatted_Real(OutputFile& file, Format format) {
  char* out = Room_At_Cursor(file, NumberText::kCapacity);
  const int written = format(out);
  if (file.decimal_comma) {
    for (int k = 0; k < written; ++k) {
      if (out[k] == '.') out[k] = ',';
    }
  }
  Advance_Cursor(file, static_cast<std::size_t>(written));
}

// Writes n blanks.
void Put_Blanks(OutputFile& file, int count);

// Moves the cursor to 1-based column `column`, padding with blanks.
void Tab_To(OutputFile& file, int column);

// Ends the current line (an empty line when nothing was written on it).
void End_Line(OutputFile& file);

// Writes the text and ends the line.
void Put_Line(OutputFile& file, std::string_view text);

// Writes a text of whole lines, each ended by a line feed (a text kept by
// an output in memory).
void Put_Text_Lines(OutputFile& file, std::string_view text);

// Writes `count` empty lines (after ending an open line, if any).
void Put_Blank_Lines(OutputFile& file, int count);

}  // namespace ravok
