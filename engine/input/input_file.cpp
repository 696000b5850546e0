#include "input/input_file.h"

#include <string>

#include "input/input_text.h"
#include "run/error_blocks.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Bytes of the file read at a time when the next line is not yet in memory.
constexpr std::size_t kReadAheadBytes = std::size_t{1} << 14;

// The bytes read and not yet taken as lines.
std::string_view Unread(const InputText& input) {
  const std::string_view all = input.reading_text ? input.text : std::string_view(input.read_ahead);
  return all.substr(input.taken);
}

// Whether more bytes can follow the unread ones.
bool More_To_Read(const InputText& input) {
  return !input.reading_text && input.source != nullptr && !input.source_ended;
}

// Appends the next block of the file to the unread bytes.
void Read_Ahead(InputText& input) {
  input.read_ahead.erase(0, input.taken);
  input.taken = 0;
  const std::size_t kept = input.read_ahead.size();
  input.read_ahead.resize(kept + kReadAheadBytes);
  const std::size_t got =
      std::fread(input.read_ahead.data() + kept, 1, kReadAheadBytes, input.source);
  input.read_ahead.resize(kept + got);
  if (got < kReadAheadBytes) input.source_ended = true;
}

// Takes the next line up to its line feed (not kept) and the carriage
// return before it. Returns false when no byte is left, or when the line
// would take the bytes read past the bound (input.too_large is then set).
bool Take_Line(InputText& input, std::string& line) {
  for (;;) {
    const std::string_view unread = Unread(input);
    const std::size_t feed = unread.find('\n');
    const std::size_t length = feed == std::string_view::npos ? unread.size() : feed + 1;
    if (input.bytes_read + length > input.max_bytes) {
      input.too_large = true;
      return false;
    }
    if (feed == std::string_view::npos && More_To_Read(input)) {
      Read_Ahead(input);
      continue;
    }
    if (length == 0) return false;
    std::string_view text = unread.substr(0, feed == std::string_view::npos ? length : feed);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    line.assign(text);
    input.taken += length;
    input.bytes_read += length;
    return true;
  }
}

}  // namespace

void Attach_Input_File(InputText& input, std::FILE* file, std::size_t max_bytes) {
  input = InputText{};
  input.source = file;
  input.max_bytes = max_bytes;
}

void Attach_Input_Text(InputText& input, std::string_view text, std::size_t max_bytes) {
  input = InputText{};
  input.reading_text = true;
  input.text = text;
  input.max_bytes = max_bytes;
}

void Detach_Input(InputText& input) {
  input.source = nullptr;
  input.reading_text = false;
  input.text = {};
  input.read_ahead = std::string();
  input.taken = 0;
}

bool Have_Line(InputText& input, std::size_t index) {
  std::string line;
  while (index >= input.lines.size()) {
    const bool attached = input.source != nullptr || input.reading_text;
    if (!attached || input.too_large || !Take_Line(input, line)) return false;
    if (input.lines.empty()) line = std::string(Without_Byte_Order_Mark(line));
    input.lines.push_back(std::move(line));
  }
  return true;
}

std::string_view Without_Byte_Order_Mark(std::string_view line) {
  if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    line.remove_prefix(kByteOrderMark.size());
  }
  return line;
}

void Stop_With_Input_Too_Large(RunState& state) {
  const std::string size = std::to_string(kMaxInputBytes >> 20);
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kInputData, .number = kInputErrorTooLarge, .blank_lines_before = 1},
      {"Problem:  The input data file holds more than " + size + " MB before the line \"END\".",
       "          Only the input of one pile problem can be read.",
       "Solution: Check that the file is an input data file and ends with the line \"END\".", ""});
}

}  // namespace ravok
