// Replays the inputs with which the fuzz target once found a fault: each must
// now be read without a crash and end with a status the host knows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/fuzz_harness.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

TEST(FuzzRegressions, EveryStoredInputIsHandled) {
  const std::filesystem::path folder =
      std::filesystem::path(RAVOK_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    const std::string contents = Read_File(entry.path().string());
    const int status = Read_Input_For_Fuzzing(
        reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
    EXPECT_TRUE(status == 0 || (status > 100 && status < 300)) << entry.path() << ": " << status;
    const std::string problem = Convert_Input_For_Fuzzing(
        reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size());
    EXPECT_EQ(problem, "") << entry.path();
  }
}

}  // namespace
}  // namespace ravok::test
