// The example inputs of the analyses that follow the load cases, one per
// analysis in each unit system: each runs to the end without error or
// warning and writes the analysis's report page and plot records.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

TEST(OptionalAnalysisExamples, EachRunsToStatusZero) {
  struct Analysis {
    const char* prefix;
    const char* page;
    const char* record;
  };
  const Analysis analyses[] = {
      {"stiffness-matrix-", "Computed Pile-head Stiffness Matrix Values", "Line 15:"},
      {"pushover-", "Results of Push-over Analysis", "Line 17:"},
      {"length-study-", "Pile-head Deflection vs. Pile Length for Load Case 1", "Line 12:"},
      {"buckling-", "Results of Pile Buckling Analysis", "Line 17a:"},
  };
  for (const Analysis& analysis : analyses) {
    int files = 0;
    bool si = false;
    bool us = false;
    for (const auto& entry : std::filesystem::directory_iterator(RAVOK_SOURCE_DIR "/examples")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(analysis.prefix, 0) != 0) continue;
      SCOPED_TRACE(name);
      ++files;
      const std::string input = Read_File(entry.path().string());
      (input.find("Units SI") != std::string::npos ? si : us) = true;
      const RunOutput out = Run_Input(input);
      EXPECT_EQ(out.status, 0) << out.messages;
      EXPECT_TRUE(Contains(out.report, analysis.page));
      EXPECT_FALSE(Lines_With(out.plot, analysis.record).empty());
    }
    EXPECT_TRUE(us && si) << analysis.prefix << ": one example in each unit system";
    EXPECT_GE(files, 2);
  }
}

// A nonlinear section (a steel pipe, whose bending stiffness follows its
// moment-curvature table) in sand, with all four analyses after its load
// case: each writes its page and records, and the load case's results are
// those of the same run without any of them, to the last bit.
TEST(OptionalAnalysisExamples, NonlinearSectionWithEveryAnalysis) {
  const std::string with_all =
      Read_File(RAVOK_SOURCE_DIR "/examples/all-analyses-steelpipe-us.dat");
  std::string without = with_all;
  for (const char* option : {"ComputeKmatrix", "ComputePushover", "ComputePileBuckling"}) {
    const std::size_t at = without.find(std::string(option) + " YES");
    ASSERT_NE(at, std::string::npos) << option;
    without.replace(at + std::strlen(option) + 1, 3, "NO");
  }
  // No study on the load case, and none of the control data the analyses
  // read.
  const std::string studied = "200000.0 2\n";
  const std::size_t at = without.find(studied);
  const std::size_t control = without.find("FOUNDATION STIFFNESS\n");
  ASSERT_NE(at, std::string::npos);
  ASSERT_NE(control, std::string::npos);
  without.replace(control, std::string::npos, "END\n");
  without.replace(at, studied.size(), "200000.0 1\n");

  const RunOutputWithResults all = Run_Input_With_Results(with_all);
  const RunOutputWithResults none = Run_Input_With_Results(without);
  ASSERT_EQ(all.status, 0) << all.messages;
  ASSERT_EQ(none.status, 0) << none.messages;
  for (const char* record : {"Line 12:", "Line 15:", "Line 17:", "Line 17a:"}) {
    EXPECT_FALSE(Lines_With(all.plot, record).empty()) << record;
    EXPECT_TRUE(Lines_With(none.plot, record).empty()) << record;
  }
  const LoadCaseResults& a = all.results.cases.at(0);
  const LoadCaseResults& b = none.results.cases.at(0);
  ASSERT_EQ(a.nodes.size(), b.nodes.size());
  EXPECT_EQ(std::memcmp(a.nodes.data(), b.nodes.data(), a.nodes.size() * sizeof(NodeResult)), 0);
  EXPECT_EQ(a.summary.iterations, b.summary.iterations);
  EXPECT_EQ(a.summary.head_deflection, b.summary.head_deflection);
  EXPECT_EQ(a.summary.max_moment, b.summary.max_moment);
}

}  // namespace
}  // namespace ravok::test
