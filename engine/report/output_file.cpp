/*
 * Builds report and plot text one line at a time in memory and sends the line to the file when it
 * is ended. Text goes in at a cursor, which a tab can move back over text already placed or ahead
 * over blanks. Ending a line empties the buffer and returns the cursor to the start. A failed
 * write only sets a flag on the way, which Close_Output turns into its result.
 */
#include "report/output_file.h"

#include <algorithm>

#include "report/number_format.h"

namespace ravok {

bool Open_Output(OutputFile& file, const std::string& path, bool decimal_comma) {
  file = OutputFile{};
  file.path = path;
  file.decimal_comma = decimal_comma;
  file.handle = std::fopen(path.c_str(), "w");
  if (file.handle == nullptr) return false;
  // Reports and plot files are written in large blocks: a load case's
  // tables are tens of kilobytes.
  std::setvbuf(file.handle, nullptr, _IOFBF, std::size_t{1} << 16);
  return true;
}

bool Is_Open(const OutputFile& file) { return file.handle != nullptr; }

static void Flush_Line(OutputFile& file) {
  if (file.handle == nullptr) return;
  file.line.push_back('\n');
  if (std::fwrite(file.line.data(), 1, file.line.size(), file.handle) != file.line.size()) {
    file.write_failed = true;
  }
  file.line.clear();
  file.cursor = 0;
}

bool Close_Output(OutputFile& file) {
  if (file.handle == nullptr) return true;
  // A pending line still goes out, with a line end added. fclose then flushes what the stream
  // buffer holds, so a full disk may show up only there.
  if (!file.line.empty() || file.cursor != 0) Flush_Line(file);
  if (std::fclose(file.handle) != 0) file.write_failed = true;
  file.handle = nullptr;
  return !file.write_failed;
}

void Rewind_Output(OutputFile& file) {
  file.line.clear();
  file.cursor = 0;
  if (file.handle == nullptr) return;
  file.handle = std::freopen(file.path.c_str(), "w", file.handle);
  if (file.handle == nullptr) file.write_failed = true;
}

void Put_Text(OutputFile& file, std::string_view text) {
  if (file.cursor == file.line.size()) {
    // The usual case: the cursor stands at the end of the line.
    file.line.append(text);
  } else {
    if (file.cursor > file.line.size()) file.line.resize(file.cursor, ' ');
    // Text that starts inside the line replaces what it covers and may run past the end: with 5
    // characters pending, the cursor at 3 and 4 to write, 2 are replaced and the line grows to 7.
    const std::size_t overlap = std::min(text.size(), file.line.size() - file.cursor);
    file.line.replace(file.cursor, overlap, text);
  }
  file.cursor += text.size();
}

void Put_Real_Text(OutputFile& file, std::string_view text) {
  if (!file.decimal_comma) {
    Put_Text(file, text);
    return;
  }
  std::string copy(text);
  Use_Decimal_Comma(copy);
  Put_Text(file, copy);
}

void Put_Real_Text(OutputFile& file, const NumberText& text) {
  if (!file.decimal_comma) {
    Put_Text(file, text.view());
    return;
  }
  NumberText copy = text;
  Use_Decimal_Comma(copy);
  Put_Text(file, copy.view());
}

void Put_Blanks(OutputFile& file, int count) {
  if (count <= 0) return;
  if (file.cursor == file.line.size()) {
    file.line.append(static_cast<std::size_t>(count), ' ');
    file.cursor += static_cast<std::size_t>(count);
    return;
  }
  Put_Text(file, std::string(static_cast<std::size_t>(count), ' '));
}

void Tab_To(OutputFile& file, int column) {
  file.cursor = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  if (file.cursor > file.line.size()) file.line.resize(file.cursor, ' ');
}

void End_Line(OutputFile& file) { Flush_Line(file); }

void Put_Line(OutputFile& file, std::string_view text) {
  Put_Text(file, text);
  Flush_Line(file);
}

void Put_Blank_Lines(OutputFile& file, int count) {
  // Ending the pending line first makes count the number of blank lines, not of line ends.
  if (!file.line.empty() || file.cursor != 0) Flush_Line(file);
  for (int i = 0; i < count; ++i) Flush_Line(file);
}

}  // namespace ravok
