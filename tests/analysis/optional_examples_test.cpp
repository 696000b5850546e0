// The example inputs of the analyses that follow the load cases, one per
// analysis in each unit system: each runs to the end without error or
// warning and writes the analysis's report page and plot records.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ravok::test
