// Replays the inputs with which the fuzz targets or the mutation sweep once
// found a fault: each must now be read, and analysed, without a crash, end
// with a status the host knows (never the internal error 999) and print no
// value that is not a finite number unless Runtime Error 97 names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/fuzz_harness.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::filesystem::path Regressions_Folder() {
  return std::filesystem::path(RAVOK_SOURCE_DIR) / "tests" / "fuzz" / "regressions";
}

TEST(FuzzRegressions, EveryStoredInputIsHandled) {
  TempDir dir;
  for (const auto& entry : std::filesystem::directory_iterator(Regressions_Folder())) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string contents = Read_File(entry.path().string());
    const auto* data = reinterpret_cast<const std::uint8_t*>(contents.data());
    const int read_status = Read_Input_For_Fuzzing(data, contents.size());
    EXPECT_TRUE(read_status == 0 || (read_status > 100 && read_status < 300)) << read_status;
    const WholeRunOutcome run = Run_Whole_Input_For_Fuzzing(data, contents.size(), dir.path());
    EXPECT_TRUE(Is_Input_Status(run.status)) << run.status << "\n" << run.report;
    EXPECT_FALSE(run.non_finite_shown) << run.status << "\n" << run.report;
    const std::string problem = Convert_Input_For_Fuzzing(data, contents.size());
    EXPECT_EQ(problem, "") << entry.path();
  }
}

}  // namespace
}  // namespace ravok::test
