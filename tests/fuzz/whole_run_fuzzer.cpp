// libFuzzer target: the whole run (reader, echo, bending properties, load
// cases, optional analyses, output files) must neither crash, hang, read out
// of bounds nor overflow on any input, must never end in the internal error
// 999 and must print no value that is not a finite number unless it ends
// with Runtime Error 97, which names such a value. A breach aborts, so that
// libFuzzer keeps the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_harness.h"

namespace {

// One scratch folder per fuzzing process, below the system's temporary
// folder (libFuzzer's workers may run side by side).
const std::string& Scratch_Folder() {
  static const std::string folder = "/tmp/ravok-whole-run-fuzz-" + std::to_string(::getpid());
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ravok::test::WholeRunOutcome outcome =
      ravok::test::Run_Whole_Input_For_Fuzzing(data, size, Scratch_Folder());
  if (!ravok::test::Is_Input_Status(outcome.status)) {
    std::fprintf(stderr, "status %d is not one an input may reach\n", outcome.status);
    std::abort();
  }
  if (outcome.non_finite_shown) {
    std::fprintf(stderr, "status %d with a value that is not a finite number in an output\n",
                 outcome.status);
    std::abort();
  }
  return 0;
}
