// Runs the input reader, the report header and the unit conversion on one
// input text with all output discarded, and the conversions of the input's
// JSON form. Shared by the fuzz targets and the test that replays the
// inputs the fuzzers once found faults with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ravok::test {

// Returns the run status after reading (0 when the input was accepted).
int Read_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size);

// The input as data: a JSON model (data starting with "{") or a keyword
// text converted to the other form and back. Whenever a model converts to
// text, that text must read without error and must record the model it was
// written from, and the text written from that model must be the same text.
// Returns an empty text when this holds, else what failed.
std::string Convert_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size);

}  // namespace ravok::test
