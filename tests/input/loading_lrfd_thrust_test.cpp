// The LRFD sections and the axial thrusts: stored values, the numbered LRFD
// errors with their exact blocks, and the moment-curvature thrust list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_reader.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// This returns a reference reached through result.state, not a copy, so the ReadResult has to stay
// in a named local for as long as the loading data is used.
const LoadingData& Loading(const ReadResult& result) { return result.state->model.loading; }

// Copies the first nThrusts entries and ignores the storage behind them. Comparing the result with
// an expected vector therefore checks count, order and values at once, and a count of 0 gives an
// empty vector.
std::vector<double> Thrusts(const ThrustList& list) {
  return {list.thrust.begin(), list.thrust.begin() + list.nThrusts};
}

// A combination line: number, 13 factors, flexure and shear factors.
const char* const kCombination = "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8\n";

TEST(LoadingLrfd, StoresGroupsAndDistributedPoints) {
  // Each group line ends with its number of distributed points. Group 1 ends in 0, so group 2's
  // line follows at once; group 2 ends in 2, so two point lines follow it. Between the type and
  // that count stand the horizontal force, the moment and the axial force.
  const ReadResult result = Read_Input(
      Input_With("LRFD LOADS\n2\n1 1 1000 2000 30000 0\n2 5 500 0 -100 2\n1 0.0 10\n2 20.0 5\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  const LrfdData& lrfd = Loading(result).lrfd;
  // An ASSERT, because the fields checked below mean nothing if the groups were not stored.
  ASSERT_EQ(lrfd.nGroups, 2);
  EXPECT_EQ(lrfd.groups[0].i_LoadType, 1);
  EXPECT_DOUBLE_EQ(lrfd.groups[0].moment, 2000.0);
  EXPECT_DOUBLE_EQ(lrfd.groups[0].axial_force, 30000.0);
  EXPECT_EQ(lrfd.groups[0].distributed.nPoints, 0);
  EXPECT_EQ(lrfd.groups[1].i_LoadType, 5);
  EXPECT_DOUBLE_EQ(lrfd.groups[1].horizontal_force, 500.0);
  EXPECT_EQ(lrfd.groups[1].distributed.nPoints, 2);
  // 20 ft is kept in inches, as the load cases' distributed-load depths are.
  EXPECT_DOUBLE_EQ(lrfd.groups[1].distributed.depth[1], 240.0);
  EXPECT_DOUBLE_EQ(lrfd.groups[1].distributed.value[1], 5.0);
  EXPECT_TRUE(Contains(result.messages, "Reading LRFD unfactored load data\n"));

  // SI depths stay in meters.
  const ReadResult si =
      Read_Input(Input_With("LRFD LOADS\n1\n1 1 10 0 0 2\n1 0.0 10\n2 20.0 5\n", /*si=*/true));
  ASSERT_EQ(si.status(), 0) << si.report;
  // The same 20.0 that became 240.0 in the US run is expected back unscaled.
  EXPECT_DOUBLE_EQ(Loading(si).lrfd.groups[0].distributed.depth[1], 20.0);
}

// Every count the reader accepts is stored: a group of 100 points.
TEST(LoadingLrfd, StoresAGroupOfOneHundredPoints) {
  std::string body = "LRFD LOADS\n1\n1 1 10 0 0 100\n";
  // Point i has depth 0.5 * (i - 1) and load i, so all points differ and a shifted or dropped line
  // shows up in the last entry. std::to_string writes six decimals, which is exact for steps of
  // one half.
  for (int i = 1; i <= 100; ++i) {
    body +=
        std::to_string(i) + " " + std::to_string(0.5 * (i - 1)) + " " + std::to_string(i) + "\n";
  }
  const ReadResult result = Read_Input(Input_With(body));
  ASSERT_EQ(result.status(), 0) << result.report;
  const LrfdLoadProfile& profile = Loading(result).lrfd.groups[0].distributed;
  ASSERT_EQ(profile.nPoints, 100);
  // Point 100 is at 0.5 * 99 = 49.5 ft, which is stored as 594 inches.
  EXPECT_DOUBLE_EQ(profile.depth[99], 49.5 * 12.0);
  EXPECT_DOUBLE_EQ(profile.value[99], 100.0);
}

// The numbered LRFD errors: exact block in the report, status 100 + N.
TEST(LoadingLrfd, NumberedErrors) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    // Text looked for anywhere in the report. The first row for an error number gives the whole
    // block; a second row for the same number gives just the line with the changed count.
    std::string block;
  };
  // Errors 98 and 95 are tried on both sides of their range. A group may have 0 points, so 1 is
  // the failing low count there. The rows with 101 supply no group or point lines, so the count
  // itself has to be refused before any such line is read. In the row for error 72 the first
  // combination is valid and the second has 13 zero load factors beside nonzero resistance
  // factors, so the block must name combination 2.
  const Case cases[] = {
      {"98, no groups", "LRFD LOADS\n0\n", 198,
       "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
       "This is outside of the valid range to 1 to 100\n\n\n"},
      {"98, 101 groups", "LRFD LOADS\n101\n", 198, "Number of LRFD loads specified is 101\n"},
      {"97, group out of order", "LRFD LOADS\n2\n1 1 10 0 0 0\n3 1 10 0 0 0\n", 197,
       "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD "
       "loading\n\nInput load number is 3 and the expected load number is 2\n\n\n"},
      {"96, point out of order", "LRFD LOADS\n1\n1 1 10 0 0 2\n1 0 1\n3 5 1\n", 196,
       "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD "
       "distributed load 1\n\nInput distributed load point is 3\n and the expected point "
       "number is 2\n\n\n"},
      {"95, one point", "LRFD LOADS\n1\n1 1 10 0 0 1\n1 0 1\n", 195,
       "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD "
       "load number 1 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of "
       "distributed load points is 1\n\n\n"},
      {"95, 101 points", "LRFD LOADS\n1\n1 1 10 0 0 101\n", 195,
       "The input number of distributed load points is 101\n"},
      {"94, no combinations", "LRFD FACTORS AND CASES\n0\n", 194,
       "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations outside of "
       "the valid range of 1 to 100.\n\nNumber of LRFD load combinations input is 0\n\n\n"},
      {"72, all factors zero",
       std::string("LRFD FACTORS AND CASES\n2\n") + kCombination +
           "Strength I\n2 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.8\nNothing\n",
       172,
       "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are "
       "zero.\n\nThe number of the LRFD load combination in error is 2\n\n\n"},
  };
  // Only EXPECT is used here, so one failing row does not hide the rows after it; the name tells
  // which row failed.
  for (const Case& c : cases) {
    const ReadResult result = Read_Input(Input_With(c.body));
    EXPECT_EQ(result.status(), c.status) << c.name;
    EXPECT_TRUE(Contains(result.report, c.block)) << c.name;
  }
}

TEST(LoadingLrfd, LoadTypeOutsideOneToThirteenIsCodeError) {
  const ReadResult result = Read_Input(Input_With("LRFD LOADS\n1\n1 14 10 0 0 0\n"));
  // Code error 91 under the same 100 + N rule. Type 14 is the first value above the range.
  EXPECT_EQ(result.status(), 191);
  // The section announced one group, so a count of 0 shows that the announced count is not left
  // behind when its group is refused.
  EXPECT_EQ(Loading(result).lrfd.nGroups, 0);
}

TEST(LoadingLrfd, CombinationsKeepNamesAndReplaceNonPositiveResistanceFactors) {
  // A combination takes two lines: the numbers, then its name. In the second one the 13 factors
  // run from 0.9 at index 0 through 1.4 at index 4 to 0.5 at index 12, and the last two values, 0
  // and -1, are the resistance factors for flexure and shear.
  const ReadResult result = Read_Input(
      Input_With(std::string("LRFD FACTORS AND CASES\n2\n") + kCombination +
                 "Strength I,  with wind \n2 0.9 0 0 0 1.4 0 0 0 0 0 0 0 0.5 0 -1\nService\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  const LrfdData& lrfd = Loading(result).lrfd;
  ASSERT_EQ(lrfd.nCombinations, 2);
  EXPECT_DOUBLE_EQ(lrfd.combinations[0].load_factor[1], 1.75);
  EXPECT_DOUBLE_EQ(lrfd.combinations[0].phi_flexure, 0.9);
  EXPECT_DOUBLE_EQ(lrfd.combinations[0].phi_shear, 0.8);
  // The name line is kept as typed: the comma does not split it, and the double space and the
  // trailing space survive.
  EXPECT_EQ(lrfd.combinations[0].name, "Strength I,  with wind ");
  EXPECT_DOUBLE_EQ(lrfd.combinations[1].load_factor[4], 1.4);
  EXPECT_DOUBLE_EQ(lrfd.combinations[1].load_factor[12], 0.5);
  // Zero and negative input both end up as 0.75, so the pair covers the two kinds of non-positive
  // factor.
  EXPECT_DOUBLE_EQ(lrfd.combinations[1].phi_flexure, 0.75);
  EXPECT_DOUBLE_EQ(lrfd.combinations[1].phi_shear, 0.75);
  EXPECT_EQ(lrfd.combinations[1].name, "Service");
  EXPECT_TRUE(Contains(result.messages, "Reading LRFD load and resistance factor data \n"));
}

TEST(LoadingThrusts, InputListsAreSortedAndKeptApartFromLoadCases) {
  const ReadResult plain = Read_Input(Input_With("AXIAL THRUST LOADS\n3\n1 300\n2 100\n3 200\n"));
  ASSERT_EQ(plain.status(), 0) << plain.report;
  // The input list is sorted but not scaled: 300, 100, 200 become 100, 200, 300 even in a US run.
  // The change to kips shows only in mc_thrusts.
  EXPECT_EQ(Thrusts(Loading(plain).thrust_input.list), (std::vector<double>{100, 200, 300}));
  EXPECT_TRUE(
      Contains(plain.messages, "Reading axial thrust force data for EI-only computations\n"));

  // Selectors 0 and 2 are followed by three single-value lines.
  const ReadResult selector =
      Read_Input(Input_With("AXIAL THRUST LOADING\n0\n2\n0.1\n0.2\n0.3\n1 0.5\n2 -0.25\n"));
  ASSERT_EQ(selector.status(), 0) << selector.report;
  const ThrustInput& input = Loading(selector).thrust_input;
  // The body reads as selector 0, count 2, the three single values, then two numbered thrusts. The
  // AXIAL THRUST LOADS heading above has no selector line and starts with its count.
  EXPECT_EQ(input.i_ThrustUnitSelector, 0);
  EXPECT_DOUBLE_EQ(input.selector_values[2], 0.3);
  EXPECT_EQ(Thrusts(input.list), (std::vector<double>{-0.25, 0.5}));

  // Selector 1 takes no extra value lines, so the 0 is the count. A count of zero is accepted and
  // leaves one zero thrust in the list instead of an empty list.
  const ReadResult none = Read_Input(Input_With("AXIAL THRUST LOADING\n1\n0\n"));
  ASSERT_EQ(none.status(), 0) << none.report;
  EXPECT_EQ(Thrusts(Loading(none).thrust_input.list), (std::vector<double>{0.0}));

  // A thrust section after the loading keeps the load cases and their count.
  const ReadResult both = Read_Input(
      Input_With("LOADING\n2\n1 1 100 0 5000 1\n2 1 200 0 7000 1\nAXIAL THRUST LOADS\n1\n1 900\n"));
  ASSERT_EQ(both.status(), 0) << both.report;
  EXPECT_EQ(both.state->model.nLoadCases, 2);
  EXPECT_DOUBLE_EQ(Loading(both).load_cases[0].axial_thrust, 5000.0);
  EXPECT_DOUBLE_EQ(Loading(both).load_cases[1].axial_thrust, 7000.0);
  // In an ordinary run the load cases supply this list even when a thrust section is present: 5000
  // and 7000 lb become 5 and 7 kips, and the 900 from the thrust section does not appear.
  EXPECT_EQ(Thrusts(Loading(both).mc_thrusts), (std::vector<double>{5.0, 7.0}));
}

// The thrust list of the moment-curvature tables: its source, the change to
// kips in US customary runs, ascending and distinct.
TEST(LoadingThrusts, MomentCurvatureThrustList) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<double> expected;
  };
  // Option lines handed to With_Options. The bending-only string states its units itself, as the
  // rows using it expect kips.
  const std::string eI_only_us = "Units USCS\nComputeEIOnly YES\n";
  const std::string interaction = "ComputeInteraction YES\nACI318\n";
  // The rows fix which source wins. LRFD runs use the groups and ignore the load case of 9000.
  // Bending-only and interaction runs prefer the thrust section over the load cases. Otherwise the
  // thrust section counts only when there are no load cases. Scaling depends on the selector too:
  // with 3, 500 becomes 0.5, while with 1 the ratio 0.5 stays 0.5. Repeats go after that, so 4000
  // twice gives the single value 4.
  const Case cases[] = {
      {"load cases, US to kips, repeats removed",
       Input_With("LOADING\n3\n1 1 1 0 3000 1\n2 1 1 0 -1000 1\n3 1 1 0 3000 1\n"),
       {-1.0, 3.0}},
      {"load cases, SI as read",
       Input_With("LOADING\n2\n1 1 1 0 30 1\n2 1 1 0 10 1\n", true),
       {10.0, 30.0}},
      {"thrust list alone", Input_With("AXIAL THRUST LOADS\n2\n1 2000\n2 1000\n"), {1.0, 2.0}},
      {"bending only, forces",
       With_Options(eI_only_us, "AXIAL THRUST LOADING\n3\n2\n1 500\n2 0\n"),
       {0.0, 0.5}},
      {"bending only, ratios stay as read",
       With_Options(eI_only_us, "AXIAL THRUST LOADING\n1\n2\n1 0.5\n2 -0.2\n"),
       {-0.2, 0.5}},
      {"bending only, thrust list over load cases",
       With_Options(eI_only_us,
                    "LOADING\n1\n1 1 1 0 9000 1\nAXIAL THRUST LOADS\n2\n1 4000\n2 4000\n"),
       {4.0}},
      {"LRFD groups",
       With_Options("UseLRFD YES\n",
                    "LRFD LOADS\n3\n1 1 0 0 20000 0\n2 2 0 0 5000 0\n3 5 0 0 20000 0\n"
                    "LOADING\n1\n1 1 1 0 9000 1\n"),
       {5.0, 20.0}},
      // Every section's table needs a thrust: the list is never empty in a
      // pile response.
      {"interaction without a thrust section: the load cases",
       With_Options(interaction, "LOADING\n1\n1 1 1 0 9000 1\n"),
       {9.0}},
      {"interaction: its thrust section over the load cases",
       With_Options(interaction,
                    "LOADING\n1\n1 1 1 0 9000 1\nAXIAL THRUST LOADS\n2\n1 4000\n2 1000\n"),
       {1.0, 4.0}},
      {"no load case: one zero thrust", Input_With(""), {0.0}},
      {"no load case, interaction: one zero thrust", With_Options(interaction, ""), {0.0}},
      {"bending only without any thrust: none", With_Options(eI_only_us, ""), {}},
  };
  for (const Case& c : cases) {
    const ReadResult result = Read_Input(c.text);
    // A row that cannot be read ends the test, since its list would say nothing about the choice
    // of source; a wrong list lets the remaining rows run.
    ASSERT_EQ(result.status(), 0) << c.name << "\n" << result.report;
    // The vectors are compared with exact equality, so each expected value has to be the very
    // double the reader produces, with no tolerance.
    EXPECT_EQ(Thrusts(Loading(result).mc_thrusts), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace ravok::test
