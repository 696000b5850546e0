#include "text/output_file.h"

#include <sys/stat.h>

#include <algorithm>

#include "text/library_compat.h"
#include "text/number_format.h"

namespace ravok {

namespace {

// Finished lines are handed to the file once they fill this much of the
// block; a load case's tables are tens of kilobytes.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
// Spare room beyond a full block for the line being built, so that an
// ordinary line never makes the block grow.
constexpr std::size_t kLineRoom = std::size_t{1} << 12;

// Hands `count` bytes to the open file or text in memory; bytes sent to a
// file that is not open are dropped. A text in memory keeps what fits
// within its bound, and nothing after the first loss.
void Send(OutputFile& file, const char* bytes, std::size_t count) {
  if (file.handle != nullptr) {
    if (std::fwrite(bytes, 1, count, file.handle) != count) file.write_failed = true;
    return;
  }
  if (!file.memory_open || file.write_failed) return;
  const std::size_t room = file.max_text - std::min(file.max_text, file.text.size());
  file.text.append(bytes, std::min(room, count));
  if (count > room) file.write_failed = true;
}

// Hands the finished lines to the file and moves the line being built to the
// front of the block.
void Write_Finished_Lines(OutputFile& file) {
  if (file.line_start == 0) return;
  Send(file, file.block.get(), file.line_start);
  std::copy(file.block.get() + file.line_start, file.block.get() + file.line_end, file.block.get());
  file.line_end -= file.line_start;
  file.line_start = 0;
}

// A block of `size` characters holding the line being built, which starts
// at the front.
void Allocate_Block(OutputFile& file, std::size_t size) {
  auto block = compat::make_unique_for_overwrite<char[]>(size);
  std::copy(file.block.get(), file.block.get() + file.line_end, block.get());
  file.block = std::move(block);
  file.block_size = size;
}

// Makes the block hold at least `needed` characters of the current line.
void Make_Room(OutputFile& file, std::size_t needed) {
  if (file.line_start + needed <= file.block_size) return;
  Write_Finished_Lines(file);
  if (needed > file.block_size) Allocate_Block(file, needed + kLineRoom);
}

}  // namespace

bool Open_Output(OutputFile& file, const std::string& path, bool decimal_comma) {
  file = OutputFile{};
  file.path = path;
  file.decimal_comma = decimal_comma;
  // An existing plain file (a regular file, not a link, with no other name)
  // is removed and made anew: emptying it in place makes the file system
  // free its blocks and write the new text back to disk as soon as it is
  // closed, a sixth of a short run. Anything else (a link, a file with other
  // names, a device, a FIFO) is opened for writing as it is.
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
    std::remove(path.c_str());
  }
  file.handle = std::fopen(path.c_str(), "w");
  if (file.handle == nullptr) return false;
  // The block does the buffering: the file writes each block as it comes.
  std::setvbuf(file.handle, nullptr, _IONBF, 0);
  Allocate_Block(file, kBlockBytes + kLineRoom);
  return true;
}

void Open_Memory_Output(OutputFile& file, const std::string& name, bool decimal_comma,
                        std::size_t max_bytes) {
  file = OutputFile{};
  file.path = name;
  file.decimal_comma = decimal_comma;
  file.in_memory = true;
  file.memory_open = true;
  file.max_text = max_bytes;
  Allocate_Block(file, kBlockBytes + kLineRoom);
}

bool Is_Open(const OutputFile& file) { return file.handle != nullptr || file.memory_open; }

static void Flush_Line(OutputFile& file) {
  Make_Room(file, file.line_end - file.line_start + 1);
  file.block[file.line_end++] = '\n';
  file.line_start = file.line_end;
  file.cursor = 0;
  // Text sent to a file that is not open is dropped line by line.
  if (file.line_start >= kBlockBytes || !Is_Open(file)) Write_Finished_Lines(file);
}

bool Flush_Output(OutputFile& file) {
  Write_Finished_Lines(file);
  if (file.handle != nullptr && (std::fflush(file.handle) != 0 || std::ferror(file.handle) != 0)) {
    file.write_failed = true;
  }
  return !file.write_failed;
}

bool Close_Output(OutputFile& file) {
  if (!Is_Open(file)) return true;
  if (file.line_end != file.line_start || file.cursor != 0) Flush_Line(file);
  Write_Finished_Lines(file);
  if (file.handle != nullptr && std::fclose(file.handle) != 0) file.write_failed = true;
  file.handle = nullptr;
  file.memory_open = false;
  return !file.write_failed;
}

void Rewind_Output(OutputFile& file) {
  file.line_start = 0;
  file.line_end = 0;
  file.cursor = 0;
  if (file.memory_open) file.text.clear();
  if (file.handle == nullptr) return;
  file.handle = std::freopen(file.path.c_str(), "w", file.handle);
  if (file.handle == nullptr) {
    file.write_failed = true;
    return;
  }
  std::setvbuf(file.handle, nullptr, _IONBF, 0);
}

void Put_Bytes(OutputFile& file, std::string_view bytes) {
  if (file.line_end != file.line_start || file.cursor != 0) Flush_Line(file);
  Write_Finished_Lines(file);
  Send(file, bytes.data(), bytes.size());
}

char* Room_At_Cursor(OutputFile& file, std::size_t count) {
  Make_Room(file, file.cursor + count);
  const std::size_t at = file.line_start + file.cursor;
  if (at > file.line_end) {
    std::fill(file.block.get() + file.line_end, file.block.get() + at, ' ');
    file.line_end = at;
  }
  return file.block.get() + at;
}

void Advance_Cursor(OutputFile& file, std::size_t written) {
  file.cursor += written;
  file.line_end = std::max(file.line_end, file.line_start + file.cursor);
}

void Put_Text(OutputFile& file, std::string_view text) {
  char* out = Room_At_Cursor(file, text.size());
  std::copy(text.begin(), text.end(), out);
  Advance_Cursor(file, text.size());
}

void Put_Real_Text(OutputFile& file, std::string_view text) {
  char* out = Room_At_Cursor(file, text.size());
  std::copy(text.begin(), text.end(), out);
  if (file.decimal_comma) std::replace(out, out + text.size(), '.', ',');
  Advance_Cursor(file, text.size());
}

void Put_Real_Text(OutputFile& file, const NumberText& text) {
  // Digits, point, sign, exponent letter, blanks or asterisks: any other
  // letter is the text of a value that is not a finite number.
  if (text.view().find_first_of("NI") != std::string_view::npos) file.non_finite_written = true;
  Put_Real_Text(file, text.view());
}

void Put_Blanks(OutputFile& file, int count) {
  if (count <= 0) return;
  char* out = Room_At_Cursor(file, static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) out[k] = ' ';
  Advance_Cursor(file, static_cast<std::size_t>(count));
}

void Tab_To(OutputFile& file, int column) {
  file.cursor = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  Room_At_Cursor(file, 0);
}

void End_Line(OutputFile& file) { Flush_Line(file); }

void Put_Line(OutputFile& file, std::string_view text) {
  Put_Text(file, text);
  Flush_Line(file);
}

void Put_Blank_Lines(OutputFile& file, int count) {
  if (file.line_end != file.line_start || file.cursor != 0) Flush_Line(file);
  for (int i = 0; i < count; ++i) Flush_Line(file);
}

}  // namespace ravok
