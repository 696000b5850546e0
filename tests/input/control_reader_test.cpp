// Control data sections: printed p-y depths, stiffness matrix, push-over and
// buckling; and the conversion of the loading depths to internal units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_reader.h"
#include "input/input_units.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Refers into the state owned by the result, so the ReadResult must outlive the reference; the
// tests keep each one in a named variable.
const LoadingData& Loading(const ReadResult& result) { return result.state->model.loading; }

// Copies only the first nPrintedDepths entries, as the array behind them is larger than the count
// in use.
std::vector<double> Printed_Depths(const LoadingData& loading) {
  return {loading.printed_depth.begin(), loading.printed_depth.begin() + loading.nPrintedDepths};
}

// Builds numbered table lines: Numbered(2, "1.0") gives "1 1.0" and "2 1.0", each with its line
// end.
std::string Numbered(int n, const std::string& line) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += std::to_string(k) + " " + line + "\n";
  return text;
}

TEST(ControlReader, PrintedDepthsSortedWithNearRepeatsRemoved) {
  const ReadResult result = Read_Input(
      With_Options("PrintPYCurves YES\n",
                   "DEPTHS OF PRINTED P-Y CURVES\n4\n1 10\n2 5\n3 10.0000001\n4 10.000002\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  // Sorted, the entries are 5, 10, 10.0000001 and 10.000002. The third lies 1e-7 from 10 and is
  // dropped; the last lies 2e-6 away and stays. The comparison is exact, so the value kept from a
  // close pair must be 10.0 itself.
  EXPECT_EQ(Printed_Depths(Loading(result)), (std::vector<double>{5.0, 10.0, 10.000002}));
  EXPECT_TRUE(Contains(result.messages, "Reading p-y output depths and optional y-values data\n"));

  // Without the option the section has no lines of its own.
  const ReadResult off = Read_Input(Input_With("DEPTHS OF PRINTED P-Y CURVES\n"));
  ASSERT_EQ(off.status(), 0) << off.report;
  EXPECT_EQ(Loading(off).nPrintedDepths, 0);
}

// Every line holds the same depth, which would shrink to a single entry once repeats are removed.
// That 101 lines are still refused shows that the limit applies to the number entered, not to the
// number left.
TEST(ControlReader, PrintedDepthCapacity) {
  const auto body = [](int n) {
    return "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(n) + "\n" + Numbered(n, "1.0");
  };
  const ReadResult at = Read_Input(With_Options("PrintPYCurves YES\n", body(100)));
  EXPECT_EQ(at.status(), 0) << at.report;
  const ReadResult past = Read_Input(With_Options("PrintPYCurves YES\n", body(101)));
  EXPECT_EQ(past.status(), 190);
  // The count must stay 0 on refusal, so that no later step walks over a table that was not
  // filled.
  EXPECT_EQ(Loading(past).nPrintedDepths, 0);
}

TEST(ControlReader, StiffnessPushoverAndBucklingValues) {
  // The lines are, in order, the method, the number of points, the distribution and, for method 2,
  // the maximum deflection and rotation. The 101 points are the largest count accepted.
  const ReadResult stiffness =
      Read_Input(Input_With("FOUNDATION STIFFNESS\n2\n101\n1\n0.5\n0.01\n"));
  ASSERT_EQ(stiffness.status(), 0) << stiffness.report;
  const StiffnessControl& k = Loading(stiffness).stiffness;
  EXPECT_EQ(k.i_Method, 2);
  EXPECT_EQ(k.nPoints, 101);
  EXPECT_EQ(k.i_Distribution, 1);
  EXPECT_DOUBLE_EQ(k.max_deflection, 0.5);
  EXPECT_DOUBLE_EQ(k.max_rotation, 0.01);

  // Methods 0 and 1 have no maxima lines.
  const ReadResult method0 = Read_Input(Input_With("FOUNDATION STIFFNESS\n0\n10\n0\n"));
  ASSERT_EQ(method0.status(), 0) << method0.report;
  EXPECT_EQ(Loading(method0).stiffness.nPoints, 10);

  // The second code, 2 here, selects a list: the count 3 is followed by three deflections and then
  // the thrust. Checking the last deflection and the thrust shows that the list took exactly its
  // own lines.
  const ReadResult listed = Read_Input(With_Options(
      "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.4\n0.9\n2500\n"));
  ASSERT_EQ(listed.status(), 0) << listed.report;
  const PushoverControl& p = Loading(listed).pushover;
  EXPECT_EQ(p.i_HeadFixity, 1);
  EXPECT_EQ(p.nPoints, 3);
  EXPECT_DOUBLE_EQ(p.deflection[2], 0.9);
  EXPECT_DOUBLE_EQ(p.axial_thrust, 2500.0);

  // With 0 as the second code, the count 20 is followed by only a smallest and a largest
  // deflection and then the thrust, not by 20 values.
  const ReadResult ranged = Read_Input(With_Options(
      "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n0\n20\n0.01\n5.0\n0\n"));
  ASSERT_EQ(ranged.status(), 0) << ranged.report;
  EXPECT_DOUBLE_EQ(Loading(ranged).pushover.min_deflection, 0.01);
  EXPECT_DOUBLE_EQ(Loading(ranged).pushover.max_deflection, 5.0);

  // Seven lines are read. The checks on the fourth, sixth and seventh would fail if a line before
  // them were skipped or read twice.
  const ReadResult buckling =
      Read_Input(With_Options("ComputePileBuckling YES\n",
                              "PILE BUCKLING ANALYSIS DATA\n2\n11\n100\n200\n0.001\n1e9\n"
                              "1000000\n"));
  ASSERT_EQ(buckling.status(), 0) << buckling.report;
  const BucklingControl& b = Loading(buckling).buckling;
  EXPECT_EQ(b.i_HeadFixity, 2);
  EXPECT_EQ(b.nLoads, 11);
  EXPECT_DOUBLE_EQ(b.moment, 200.0);
  EXPECT_DOUBLE_EQ(b.rotational_stiffness, 1.0e9);
  EXPECT_DOUBLE_EQ(b.max_compression, 1.0e6);

  // Without their options push-over and buckling sections have no lines.
  const ReadResult off =
      Read_Input(Input_With("PILE PUSHOVER ANALYSIS DATA\nPILE BUCKLING ANALYSIS DATA\n"));
  ASSERT_EQ(off.status(), 0) << off.report;
  EXPECT_FALSE(Loading(off).pushover.b_Read);
  EXPECT_FALSE(Loading(off).buckling.b_Read);
}

// Series of more than 101 points: the analysis's own problem line, then
// error 90; nothing is stored.
TEST(ControlReader, SeriesCountsAboveHundredAndOne) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  // Each count is 102, one past the limit. The push-over and buckling texts stop right at the
  // count, so the refusal has to come before the reader asks for the lines that would follow.
  const Case cases[] = {
      {"stiffness", Input_With("FOUNDATION STIFFNESS\n0\n102\n0\n"),
       "**** INPUT ERROR ****\n\nProblem:  The number of point for K matrix  = 102 and exceeds "
       "the maximum of 101\n"},
      {"push-over",
       With_Options("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n102\n"),
       "**** INPUT ERROR ****\n\nProblem:  The number of pushover steps = 102 and exceeds the "
       "maximum of 101\n"},
      {"buckling",
       With_Options("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n0\n102\n"),
       "**** INPUT ERROR ****\n\nProblem:  The number of pile buckling steps = 102 and exceeds "
       "the maximum of 101\n"},
  };
  for (const Case& c : cases) {
    const ReadResult result = Read_Input(c.text);
    // Status 190 is 100 plus the number 90 printed in the error block; the problem line must
    // appear in the same report.
    EXPECT_EQ(result.status(), 190) << c.name;
    EXPECT_TRUE(Contains(result.report, c.problem)) << c.name;
    EXPECT_TRUE(Contains(result.report, "**** Input Data Error No. 90 ****")) << c.name;
    // One test serves the three cases: a text holds a single section, and the flags of the other
    // two are false anyway.
    EXPECT_FALSE(Loading(result).stiffness.b_Read || Loading(result).pushover.b_Read ||
                 Loading(result).buckling.b_Read)
        << c.name;
  }
}

// Codes that decide which lines follow are checked before those lines.
TEST(ControlReader, CodesOutsideTheirTablesAreCodeErrors) {
  // In turn: a method of 3, a distribution of 2, a push-over list code of 3 and a head fixity of
  // -1. The last two texts lack the lines that a valid code would call for, so a late check would
  // meet the end of the input first and give another error than 191.
  const std::string texts[] = {
      Input_With("FOUNDATION STIFFNESS\n3\n10\n0\n"),
      Input_With("FOUNDATION STIFFNESS\n0\n10\n2\n"),
      With_Options("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n3\n5\n"),
      With_Options("ComputePileBuckling YES\n", "PILE BUCKLING ANALYSIS DATA\n-1\n5\n"),
  };
  for (const std::string& text : texts) {
    const ReadResult result = Read_Input(text);
    EXPECT_EQ(result.status(), 191) << text;
  }
}

// Feet to inches after the echo, for the depths still in feet; the
// distributed-load depths were converted on reading and stay put.
TEST(ControlReader, LoadingDepthsToInternalUnits) {
  // One depth of each kind, none of them zero where it is checked, since zero would hide a missing
  // or repeated factor.
  const std::string body =
      "LOADING\n1\n1 1 100 0 0 1\n2\n1 0 10\n2 5 10\n"
      "SOIL MOVEMENTS\n2\n1 0 1.0\n2 20 0.0\n"
      "GROUPEFF\n1\n1 10 0.7 1.0\n"
      "DEPTHS OF PRINTED P-Y CURVES\n1\n1 2.5\n";
  const std::string options =
      "UseDistributedLoading ONE\nUseSoilMovement ONE\nUsePYModifiers YES\nPrintPYCurves YES\n";
  for (bool si : {false, true}) {
    // Not const, because the conversion below changes the model in place.
    ReadResult result = Read_Input(With_Options(options, body, si));
    ASSERT_EQ(result.status(), 0) << result.report;
    RunState& state = *result.state;
    // The run converts through Convert_To_Internal_Units; the loading part
    // itself must leave SI input as read.
    if (si) {
      Convert_Loading_To_Internal_Units(state);
    } else {
      Convert_To_Internal_Units(state);
    }
    // In feet the expected depths are 20 to 240, 10 to 120 and 2.5 to 30 inches; in SI the factor
    // 1 demands the values as entered.
    const double factor = si ? 1.0 : 12.0;
    const LoadingData& loading = state.model.loading;
    EXPECT_DOUBLE_EQ(loading.soil_movement[0].depth[1], 20.0 * factor) << si;
    EXPECT_DOUBLE_EQ(loading.multipliers.depth[0], 10.0 * factor) << si;
    EXPECT_DOUBLE_EQ(loading.printed_depth[0], 2.5 * factor) << si;
    // Already 60 inches after reading 5 feet. Converting it again with the others would give 720.
    EXPECT_DOUBLE_EQ(loading.distributed[0].depth[1], 5.0 * factor) << si;
    // The movement is a value and not a depth, so the factor 12 must not touch it: 1.0 stays 1.0
    // in the first pass. In SI the entered 1.0 is held as 0.001.
    EXPECT_DOUBLE_EQ(loading.soil_movement[0].value[0], si ? 0.001 : 1.0) << si;
  }
}

}  // namespace
}  // namespace ravok::test
