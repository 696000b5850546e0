// The lines that close a run that met errors, and the plot fields of values
// that are not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "report/echo_fixture.h"
#include "report/plot_file.h"
#include "run/messages.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::size_t Count_Of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

constexpr const char* kPremature = "Ravok ended prematurely due to ";

// The termination routine states once that the run ended early, however
// often it is called; the status is the number of the latest call.
TEST(RunEndLines, TerminationRoutineWritesThePrematureEndOnce) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  Open_Output(state->report, dir.File("report.txt"), false);
  Stop_With_Input_Error(*state, 27);
  Stop_With_Input_Error(*state, 29);
  Stop_With_Runtime_Error(*state, 10);
  EXPECT_EQ(state->i_Error_Code, 210);
  Close_Output(state->report);
  EXPECT_EQ(Read_File(dir.File("report.txt")),
            "\n\nRavok ended prematurely due to input error number INP00027\n");
}

// Whole runs with two errors each: two input errors found by the echo
// (a zero pile diameter, 27, then a soil profile 10 ft short of the 60-ft
// tip, 18), and two load cases that cannot converge to 1e-10 in within 30
// iterations (a type-4 case, whose failure is not reported further, then a
// shear case). The report and the message file carry each closing line once.
TEST(RunEndLines, RunsWithTwoErrorsCloseOnce) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    const char* premature;  // the one "ended prematurely" line
    const char* end_line;   // the one line naming the error that ended the run or case
  };
  const std::string zero_diameter =
      "SECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n0\n0\n452.389\n452.389\n16286\n16286\n";
  const Case cases[] = {
      {"echo errors 27 and 18",
       With_Options("", zero_diameter + Soft_Clay("0.0", "50.0") + kOneLoadCase), 118,
       "Ravok ended prematurely due to input error number INP00027\n",
       "The analysis ended due to input error No. 18.\n"},
      {"type-4 and type-1 cases without convergence",
       Read_File(std::string(RAVOK_SOURCE_DIR) + "/tests/golden/us-noconvergence.dat"), -500,
       "Ravok ended prematurely due to runtime error number RUN00010\n",
       "The analysis ended due to runtime error No. 10.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = Run_Input(c.input);
    EXPECT_EQ(out.status, c.status) << out.messages;
    EXPECT_EQ(Count_Of(out.report, kPremature), 1u) << out.report;
    EXPECT_TRUE(Contains(out.report, c.premature));
    EXPECT_EQ(Count_Of(out.report, c.end_line), 1u);
    EXPECT_EQ(Count_Of(out.messages, c.end_line), 1u) << out.messages;
  }
}

// The type-4 case that failed has no results block and no end line of its
// own; the shear case after it has both, and the run closes with the line
// for load cases without a solution.
TEST(RunEndLines, FailedTypeFourCaseIsNotReportedFurther) {
  const RunOutput out =
      Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/tests/golden/us-noconvergence.dat"));
  const std::string report = out.report;
  EXPECT_FALSE(Contains(report, "for Lateral Loading for Load Case Number 1\n"));
  const std::size_t case2 = report.find("Analysis Case 2 has failed to converge");
  ASSERT_NE(case2, std::string::npos);
  // Nothing between the two failures closes load case 1.
  EXPECT_EQ(report.substr(0, case2).find("The analysis ended due to runtime error No. 10."),
            std::string::npos);
  EXPECT_TRUE(Contains(report.substr(case2), "for Lateral Loading for Load Case Number 2\n"));
  EXPECT_TRUE(Contains(report, "The analysis ended with one or more load cases with no solution."));
}

// A value that is not finite fills its real15 field with "NaN" right-aligned,
// so that the fields after it and the label keep their columns.
TEST(PlotRecords, NonFiniteValuesKeepTheirFields) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.IUNITS = 1;
  Open_Output(state->plot, dir.File("plot.txt"), false);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Write_Plot_Line15(*state, {1.0, nan, inf, -inf, 0.0, 0.0, 0.0, 123.4567});
  Write_Plot_Line17a(*state, 2, 123.4567, nan, inf);
  Close_Output(state->plot);
  const std::string nan15 = "            NaN";
  const std::string zero15 = "  0.0000000E+00";
  EXPECT_EQ(Read_File(dir.File("plot.txt")),
            "  0.1000000E+01" + nan15 + nan15 + nan15 + zero15 + zero15 + zero15 +
                "  0.1234567E+03  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n" + "    2" +
                "  0.1234567E+03" + nan15 + nan15 + std::string(54, ' ') +
                "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept\n");
}

}  // namespace
}  // namespace ravok::test
