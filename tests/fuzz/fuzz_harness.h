// Runs the input reader, the report header and the unit conversion on one
// input text with all output discarded. Shared by the fuzz target and the
// test that replays the inputs the fuzzer once found faults with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ravok::test {

// Returns the run status after reading (0 when the input was accepted).
int Read_Input_For_Fuzzing(const std::uint8_t* data, std::size_t size);

}  // namespace ravok::test
