// The input data file read line by line as the reader asks for lines, so
// that whatever follows "END" is never read, and with a bound on what is
// read before it: an input data file of a pile problem holds some hundred
// kilobytes at most, and a file that runs on past the bound (a log appended
// by mistake, a device that never ends) is refused instead of filling the
// memory. The lines come from the file itself or from its text held in
// memory by the caller, split alike: at each line feed, a carriage return
// before it dropped, every other byte kept.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace ravok {

struct InputText;
struct RunState;

// Bytes read before "END" beyond which the input is refused.
inline constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// Input Data Error 35: the input data file exceeds kMaxInputBytes before
// "END".
inline constexpr int kInputErrorTooLarge = 35;

// Reads later lines from `file` (left open; the caller closes it) on demand.
void Attach_Input_File(InputText& input, std::FILE* file, std::size_t max_bytes = kMaxInputBytes);

// Reads later lines from `text` on demand; the text must stay unchanged
// until the input is detached.
void Attach_Input_Text(InputText& input, std::string_view text,
                       std::size_t max_bytes = kMaxInputBytes);

// Reads no further line (the lines read so far are kept).
void Detach_Input(InputText& input);

// Makes line `index` (0-based) available, reading from the attached file as
// needed. Returns false when the input has fewer lines, or when the bound
// on the bytes read is reached (input.too_large is then set).
bool Have_Line(InputText& input, std::size_t index);

// A line without the UTF-8 byte-order mark that some editors put at the
// start of a file.
std::string_view Without_Byte_Order_Mark(std::string_view line);

// Writes the block of an input data file too large to be read and stops.
void Stop_With_Input_Too_Large(RunState& state);

}  // namespace ravok
