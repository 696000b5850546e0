#include "input/input_file.h"

#include <string>

#include "input/input_text.h"
#include "run/error_blocks.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads one line up to its line feed (not kept) and the carriage return
// before it. Returns false at the end of the file when no character was
// left, or when the bound is reached.
bool Read_One_Line(InputText& input, std::string& line) {
  line.clear();
  char buffer[4096];
  bool any = false;
  while (std::fgets(buffer, sizeof buffer, input.source) != nullptr) {
    any = true;
    const std::string_view piece(buffer);
    input.bytes_read += piece.size();
    if (input.bytes_read > input.max_bytes) {
      input.too_large = true;
      return false;
    }
    line.append(piece);
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      break;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

}  // namespace

void Attach_Input_File(InputText& input, std::FILE* file, std::size_t max_bytes) {
  input = InputText{};
  input.source = file;
  input.max_bytes = max_bytes;
}

bool Have_Line(InputText& input, std::size_t index) {
  std::string line;
  while (index >= input.lines.size()) {
    if (input.source == nullptr || input.too_large || !Read_One_Line(input, line)) return false;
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
