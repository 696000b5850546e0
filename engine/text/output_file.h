// Sequential text output with Fortran-style positioning. A line is built in
// memory and written when it ends, so "tab to column c" is a cursor move:
// text written after it lands in column c, over anything already there,
// exactly as a T edit descriptor behaves.
//
// The finished lines go to a file or, for a run held in memory, to a text
// that the caller takes at the end: the same bytes either way, and the same
// account of text that could not be kept (a full disk, or a text in memory
// grown to its bound).
#pragma once

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "text/number_format.h"

namespace ravok {

// Bytes an output held in memory may reach: far above the largest report
// of the engine's capacities (some tens of megabytes), and a bound that a
// run gone wrong meets as a failed write instead of an exhausted memory.
inline constexpr std::size_t kMaxMemoryOutputBytes = std::size_t{256} << 20;

struct OutputFile {
  std::FILE* handle = nullptr;
  std::string path;  // the path opened (after resolving), or the name shown for a text in memory
  // A text in memory in place of a file: the finished lines are appended
  // to `text` while `memory_open`, up to `max_text` bytes; the text is kept
  // after closing.
  bool in_memory = false;
  bool memory_open = false;
  std::string text;
  std::size_t max_text = 0;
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
};

// Creates or replaces the file (an existing plain file is removed and made
// anew). Returns false when it cannot be opened.
bool Open_Output(OutputFile& file, const std::string& path, bool decimal_comma);

// Starts an empty text in memory, shown by `name` in messages.
void Open_Memory_Output(OutputFile& file, const std::string& name, bool decimal_comma,
                        std::size_t max_bytes = kMaxMemoryOutputBytes);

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

// Ends an open line, then hands every finished line and `bytes` as they
// stand (lines and line feeds of their own) to the file.
void Put_Bytes(OutputFile& file, std::string_view bytes);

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

// Writes `count` empty lines (after ending an open line, if any).
void Put_Blank_Lines(OutputFile& file, int count);

}  // namespace ravok
