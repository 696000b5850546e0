// Whole runs of the inputs in tests/golden compared byte for byte with their
// reviewed report (.out) and plot file (.plt). The clock, the version and
// the directory are fixed, so a difference is a change of the output that
// needs review. An input whose name contains "comma" runs with the decimal
// comma. With RAVOK_UPDATE_GOLDENS=1 in the environment the files are
// rewritten instead (tools/make_goldens.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ravok_core.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

namespace fs = std::filesystem;

// The directory the goldens show. The run itself takes place in a fresh
// temporary directory whose path is replaced by this one, so that the files
// do not depend on where the tests run.
constexpr const char* kShownDirectory = "/home/engineer/piles";

fs::path Golden_Directory() { return fs::path(RAVOK_SOURCE_DIR) / "tests" / "golden"; }

std::vector<std::string> Golden_Names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Golden_Directory())) {
    if (entry.path().extension() == ".dat") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Replace_All(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

struct GoldenRun {
  int status = 0;
  std::string report;
  std::string plot;
};

GoldenRun Run_Golden(const std::string& name) {
  TempDir dir;
  const std::string input = Read_File((Golden_Directory() / (name + ".dat")).string());
  Write_File(dir.File(name + ".dat"), input);
  const int mode = name.find("comma") != std::string::npos ? 2 : 1;
  GoldenRun run;
  run.status = Run_Analysis({name + ".dat", name + ".out", name + ".plt", name + ".msg"}, mode,
                            Fixed_Environment(dir.path()));
  run.report = Read_File(dir.File(name + ".out"));
  run.plot = Read_File(dir.File(name + ".plt"));
  Replace_All(run.report, dir.path(), kShownDirectory);
  return run;
}

bool Updating() {
  const char* update = std::getenv("RAVOK_UPDATE_GOLDENS");
  return update != nullptr && std::string(update) == "1";
}

TEST(Golden, ReportAndPlotFilesMatch) {
  const std::vector<std::string> names = Golden_Names();
  ASSERT_FALSE(names.empty()) << Golden_Directory();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const GoldenRun run = Run_Golden(name);
    const fs::path report = Golden_Directory() / (name + ".out");
    const fs::path plot = Golden_Directory() / (name + ".plt");
    if (Updating()) {
      Write_File(report.string(), run.report);
      Write_File(plot.string(), run.plot);
      continue;
    }
    ASSERT_TRUE(File_Exists(report.string())) << "no golden report; run tools/make_goldens.sh";
    ASSERT_TRUE(File_Exists(plot.string())) << "no golden plot file; run tools/make_goldens.sh";
    const std::string expected_report = Read_File(report.string());
    const std::string expected_plot = Read_File(plot.string());
    EXPECT_TRUE(run.report == expected_report)
        << name << ".out: " << First_Difference(expected_report, run.report);
    EXPECT_TRUE(run.plot == expected_plot)
        << name << ".plt: " << First_Difference(expected_plot, run.plot);
  }
}

// The same input run twice gives the same files: nothing of the first run
// (clock, state, files) leaks into the second.
TEST(Golden, RunsAreRepeatable) {
  const std::vector<std::string> names = Golden_Names();
  ASSERT_FALSE(names.empty());
  const GoldenRun first = Run_Golden(names.front());
  const GoldenRun second = Run_Golden(names.front());
  EXPECT_EQ(first.status, second.status);
  EXPECT_TRUE(first.report == second.report);
  EXPECT_TRUE(first.plot == second.plot);
}

}  // namespace
}  // namespace ravok::test
