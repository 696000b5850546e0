// libFuzzer target: the whole input reader must neither crash, hang, read
// out of bounds nor overflow on any input.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ravok::test::Read_Input_For_Fuzzing(data, size);
  return 0;
}
