// The OPTIONS section: settings, value checks with their exact error blocks,
// and the options a full analysis cannot do without.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace ravok::test {
namespace {

std::string File_With_Options(const std::string& options) {
  return "RAVOKP10\nOPTIONS\n" + options + "END OPTIONS\nEND\n";
}

// The lines a full analysis (ComputeEIOnly NO) needs before the section is accepted. Leaving out
// the increments, the iterations limit or the deflection limit gives status 155, 181 or 175, as
// the error cases further down show.
constexpr const char* kFullAnalysis =
    "Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100.0\n";

TEST(OptionsReader, MinimalFileReadsWithoutError) {
  const ReadResult result = Read_Input(Input_With(""));
  ASSERT_EQ(result.status(), 0) << result.report;
  const Options& options = result.state->model.options;
  EXPECT_EQ(options.IUNITS, 1);
  EXPECT_EQ(options.i_Analysis_Type, 3);
  EXPECT_EQ(options.NumberPileIncrements, 100);
  EXPECT_EQ(options.IterationsLimit, 100);
  EXPECT_DOUBLE_EQ(options.MaxDeflectionLimit, 100.0);
  EXPECT_DOUBLE_EQ(options.ConvergenceTolerance, 1.0e-5);
  EXPECT_TRUE(options.b_OppositeDirectionForBatterAndMovement);
  EXPECT_FALSE(options.b_AcceleratedIteration);
  EXPECT_EQ(result.state->model.title[0], "Test problem");
  // The whole message text is compared, not searched, so a progress line added or reworded by the
  // reader fails here too.
  EXPECT_EQ(result.messages,
            "Input of data begun\n\nReading title data\nReading analysis options\n");
}

TEST(OptionsReader, SwitchesAndValuesAreStored) {
  // Some options take a value from the next line: the cycles after Loading CYCLIC, the increment
  // after PrintSummaryOnly NO and the code after ComputeInteraction YES. The keyword with three
  // p's is spelled as the reader matches it.
  const ReadResult result = Read_Input(File_With_Options(
      std::string(kFullAnalysis) +
      "UseLRFD YES\nLoading CYCLIC\n100\nUseDistributedLoading ALL\nUseSoilMovement ONE\n"
      "ComputeKmatrix YES\nPrintSummaryOnly NO\n0\nPrintNarrowReport YES\n"
      "ComputeInteraction YES\nACI318\nUseOpppositeDirectionLoadforBatterandSoilMovement NO\n"
      "UseAcceleratedIteration YES\nUseLRFD Yes\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  const Options& options = result.state->model.options;
  EXPECT_TRUE(options.b_UseLRFD);  // "UseLRFD Yes" is not an option line and is ignored
  EXPECT_TRUE(options.b_CyclicLoading);
  EXPECT_EQ(options.NumberOfCycles, 100);
  // ALL is stored as kOnePerCase and ONE as kOneForAll; the two words are easy to take the wrong
  // way round.
  EXPECT_EQ(options.DistributedLoading, ProfileUse::kOnePerCase);
  EXPECT_EQ(options.SoilMovement, ProfileUse::kOneForAll);
  EXPECT_TRUE(options.ib_ComputeKmatrix_1T0F);
  EXPECT_EQ(options.PrintingIncrement, 1);  // an increment below 1 prints every node
  EXPECT_TRUE(options.b_NarrowReport);
  EXPECT_EQ(options.InteractionCode, 2);
  // This switch and the next are set against the values the minimal file ends with (true and
  // false), so a line that was skipped would show.
  EXPECT_FALSE(options.b_OppositeDirectionForBatterAndMovement);
  EXPECT_TRUE(options.b_AcceleratedIteration);
}

// One faulty OPTIONS text and its outcome. Where the quoted block carries an error number, the
// status is that number plus 100: error 55 ends with 155, error 99 with 199.
struct ErrorCase {
  const char* name;
  std::string options;
  int status;
  const char* text;  // must appear in the report
};

// A value is judged as soon as it is read, before absent settings are looked for: the case with 29
// iterations has no increments line, yet it ends with 181 and not 155. Settings never given raise
// the same errors as bad values, the iterations limit then being reported as 0.
TEST(OptionsReader, ValueChecksRaiseTheirErrors) {
  const std::string us = "Units USCS\nComputeEIOnly NO\n";
  const std::string si = "Units SI\nComputeEIOnly NO\n";
  // Tolerance limits depend on the unit system, with errors 65 and 66 for inches and 67 and 68 for
  // metres. The tolerance standing ahead of the Units line is still held to the inch limits, so
  // 0.5 raises error 66.
  const ErrorCase cases[] = {
      {"39 increments", us + "NumberPileIncrements\n39\n", 155,
       "**** Input Data Error No. 55 ****\n\n"
       "Problem:  The number of pile increments is less than 40.\n\n"
       "Solution: Increase the number of pile increments to more than 40, preferably more than "
       "100 increments.\n"},
      {"501 increments", us + "NumberPileIncrements\n501\n", 156,
       "**** Input Data Error No. 56 ****\n\n"
       "Problem:  The number of pile increments is more than 500.\n\n"
       "Solution: Limit the number of pile increments to 500 or less.\n"},
      {"29 iterations", us + "IterationsLimit\n29\n", 181,
       "***** Input Data Error No. 81 *****\n\n"
       "Problem: Input value for iterations limit = 29 and is less than 30 iteractions\n"
       "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n\n"},
      {"1001 iterations", us + "IterationsLimit\n1001\n", 181,
       "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n"},
      {"zero deflection limit", us + "MaxDeflectionLimit\n0\n", 175,
       "\n**** Input Data Error No. 75 ****\n\n"
       "Problem:  Input value for limiting pile deflection cannot be less than or equal to "
       "zero.\nSolution: Enter a value greater than zero. The recommended value is 100 inches or "
       "2.54 meters.\n\n"},
      {"tolerance 1e-11 in", us + "ConvergenceTolerance\n1e-11\n", 165,
       "\n**** Input Data Error No. 65 ****\n\n"
       "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
       "The recommended value for convergence tolerance is 0.00001 inches.\n\n"},
      {"tolerance 0.2 in", us + "ConvergenceTolerance\n0.2\n", 166,
       "Input value for convergence tolerance is too large (more than 0.1 inches). \n"},
      {"tolerance 1e-12 m", si + "ConvergenceTolerance\n1e-12\n", 167,
       "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"
       "The recommended value for convergence tolerance is 2.54E-7 meters.\n"},
      {"tolerance 0.003 m", si + "ConvergenceTolerance\n0.003\n", 168,
       "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"},
      {"tolerance before units", "ConvergenceTolerance\n0.5\nUnits USCS\nComputeEIOnly NO\n", 166,
       "**** Input Data Error No. 66 ****"},
      {"interaction code with a blank", us + "ComputeInteraction YES\nACI 318\n", 199,
       "INPUT ERROR - Unrecognized command for interaction code option\n\n\n"
       "***** Input Error No. 99 *****\n\n"
       "The following line is unrecognized or is out-of-order\n\n"
       "ComputeInteraction YES\n\n\n"},
      {"no units line", "ComputeEIOnly YES\n", 134,
       "Problem:  The OPTIONS section does not select the unit system."},
      {"no analysis line", "Units SI\n", 134,
       "Problem:  The OPTIONS section does not select the kind of analysis."},
      {"full analysis without increments", "Units USCS\nComputeEIOnly NO\n", 155,
       "Problem:  The number of pile increments is less than 40."},
      {"full analysis without iterations limit",
       "Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n", 181,
       "iterations limit = 0 and is less than 30 iteractions"},
      {"full analysis without deflection limit",
       "Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n", 175,
       "Problem:  Input value for limiting pile deflection"},
      {"increments not a number", us + "NumberPileIncrements\nabc\n", 133,
       "Problem:  The value \"abc\" on line 6 of the input data file is not a whole number.\n"
       "          It was read for: number of pile increments (NumberPileIncrements).\n"
       "          Line 6: abc\n"},
  };
  for (const ErrorCase& c : cases) {
    const ReadResult result = Read_Input(File_With_Options(c.options));
    EXPECT_EQ(result.status(), c.status) << c.name;
    // A failed check does not stop the loop, so the case name and the report are printed with it
    // to tell which text failed.
    EXPECT_NE(result.report.find(c.text), std::string::npos) << c.name << "\n" << result.report;
  }
}

// These are the outermost accepted values; the cases above take the next whole numbers outside:
// 39, 501, 29 and 1001.
TEST(OptionsReader, LimitsAreInclusive) {
  for (const char* increments : {"40", "500"}) {
    const ReadResult result = Read_Input(File_With_Options(
        std::string("Units USCS\nComputeEIOnly NO\nNumberPileIncrements\n") + increments +
        "\nIterationsLimit\n30\nMaxDeflectionLimit\n1\nConvergenceTolerance\n1e-10\n"));
    EXPECT_EQ(result.status(), 0) << increments << result.report;
  }
  // The largest SI tolerance is the largest USCS one in metres: 0.1 in times 0.0254 is 0.00254.
  const ReadResult si = Read_Input(File_With_Options(
      "Units SI\nComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n1000\n"
      "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n0.00254\n"));
  EXPECT_EQ(si.status(), 0) << si.report;
}

// An analysis of bending properties only needs no iteration controls.
TEST(OptionsReader, BendingOnlyNeedsOnlyUnitsAndKind) {
  // With ComputeEIOnly NO, a text this short ends with status 155 for the absent increments.
  const ReadResult result = Read_Input(File_With_Options("Units SI\nComputeEIOnly YES\n"));
  EXPECT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.options.i_Analysis_Type, 2);
}

}  // namespace
}  // namespace ravok::test
