// Readers of the loading sections: load cases, distributed loads, soil
// movements, multipliers, tip shear, batter and slope, the LRFD sections and
// the axial thrusts, with the moment-curvature thrust list built after "END".
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_reader.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Passes when `text` contains `part`; on failure shows both.
constexpr double kPi = 3.141592653589793;

// An extra OPTIONS section in front of the body: options may be given again
// later in the file and apply to the sections after them.
const LoadingData& Loading(const ReadResult& result) { return result.state->model.loading; }

// n lines "k <line>" numbered from 1.
std::string Numbered(int n, const std::string& line) {
  std::string text;
  // The same values are repeated on each line and only the number changes: n = 2 with "1.0 0.5"
  // gives "1 1.0 0.5" and "2 1.0 0.5". Tests using it thus feed equal depths, which the reader
  // accepts.
  for (int k = 1; k <= n; ++k) text += std::to_string(k) + " " + line + "\n";
  return text;
}

TEST(LoadingReader, StoresLoadCasesAndLengthStudyRequests) {
  const ReadResult result =
      Read_Input(Input_With("LOADING\n2\n1 1 1000.0 2.5E+04 5000 2\n2, 4, 0.5, 0.001, -300, 1\n"));
  // The second load case is separated by commas and the first has a value in exponent form, so a
  // status of 0 also covers both ways of writing numbers.
  ASSERT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.nLoadCases, 2);
  const LoadCase& first = Loading(result).load_cases[0];
  const LoadCase& second = Loading(result).load_cases[1];
  EXPECT_EQ(first.i_Type_BC, 1);
  EXPECT_DOUBLE_EQ(first.value1, 1000.0);
  EXPECT_DOUBLE_EQ(first.value2, 25000.0);
  EXPECT_DOUBLE_EQ(first.axial_thrust, 5000.0);
  // The last column carries the length-study request: 2 sets the flag and 1 leaves it false.
  EXPECT_TRUE(first.b_LengthStudy);
  EXPECT_EQ(second.i_Type_BC, 4);
  EXPECT_DOUBLE_EQ(second.value2, 0.001);
  EXPECT_DOUBLE_EQ(second.axial_thrust, -300.0);
  EXPECT_FALSE(second.b_LengthStudy);
  EXPECT_TRUE(Contains(result.messages, "Reading pile head loading data\n"));
}

TEST(LoadingReader, LoadTypeOutsideOneToFiveIsCodeError) {
  // The two values just outside the range, one on each side.
  for (int type : {0, 6}) {
    const ReadResult result =
        Read_Input(Input_With("LOADING\n1\n1 " + std::to_string(type) + " 1000 0 0 1\n"));
    EXPECT_EQ(result.status(), 191) << type;
    EXPECT_TRUE(Contains(result.report, "**** Input Data Error No. 91 ****")) << type;
    // For type 6, the 0 found here shows that the refused type did not reach the stored load case.
    EXPECT_EQ(Loading(result).load_cases[0].i_Type_BC, 0) << "nothing stored for type " << type;
  }
}

// Distributed loads: where each profile goes and the on-read conversion of
// US customary depths from feet to inches.
TEST(LoadingReader, DistributedLoadProfiles) {
  struct Case {
    const char* name;
    std::string options;
    std::string profiles;
    bool si;
    // With ONE the shared profile is at index 0. With ALL the profile of load case k is at index
    // k, so index 0 is not the first case.
    int profile;  // profile index checked
    int points;
    double depth2;  // depth of point 2 as stored
    double load2;
  };
  // In the ALL rows the text holds one block per load case. The leading 0 is the whole block of
  // case 1, and the 2 with its two points belongs to case 2. Its second depth is 2.0 ft, stored as
  // 24 inches in profile 2, while profile 1 stays empty.
  const Case cases[] = {
      {"one US", "UseDistributedLoading ONE\n", "2\n1 0.0 10.0\n2 5.0 20.0\n", false, 0, 2, 60.0,
       20.0},
      {"one SI", "UseDistributedLoading ONE\n", "2\n1 0.0 10.0\n2 5.0 20.0\n", true, 0, 2, 5.0,
       20.0},
      {"all, case 2", "UseDistributedLoading ALL\n", "0\n2\n1 1.0 3.0\n2 2.0 4.0\n", false, 2, 2,
       24.0, 4.0},
      {"all, empty case 1", "UseDistributedLoading ALL\n", "0\n2\n1 1.0 3.0\n2 2.0 4.0\n", false, 1,
       0, 0.0, 0.0},
      {"one, empty", "UseDistributedLoading ONE\n", "0\n", false, 0, 0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    // The profiles follow the last load case directly, with no heading of their own, so the option
    // must be set before LOADING is read.
    const ReadResult result = Read_Input(
        With_Options(c.options, "LOADING\n2\n1 1 100 0 0 1\n2 1 200 0 0 1\n" + c.profiles, c.si));
    ASSERT_EQ(result.status(), 0) << c.name << "\n" << result.report;
    const DistributedLoadProfile& profile =
        Loading(result).distributed[static_cast<std::size_t>(c.profile)];
    EXPECT_EQ(profile.nPoints, c.points) << c.name;
    // For the empty profiles this looks at an unused entry, which is expected to hold zero.
    EXPECT_DOUBLE_EQ(profile.depth[1], c.depth2) << c.name;
    EXPECT_DOUBLE_EQ(profile.value[1], c.load2) << c.name;
  }
}

TEST(LoadingReader, SoilMovementProfiles) {
  struct Case {
    const char* name;
    std::string option;
    std::string lines;
    bool si;
    int profile;
    double depth2;
    double movement2;
    const char* progress;
  };
  // The ALL row gives case 1 two points and case 2 three, so the second block is found only if the
  // first count is honoured. In SI the movement is scaled on reading, 5 mm to 0.005 m, but the
  // depth of 6 is not. The progress message also differs between ONE and ALL.
  const Case cases[] = {
      // Depths stay in feet until the conversion to internal units.
      {"one US", "UseSoilMovement ONE\n", "2\n1 0 1.5\n2 20 0.25\n", false, 0, 20.0, 0.25,
       "Reading soil movement data\n"},
      {"one SI, millimeters to meters", "UseSoilMovement ONE\n", "2\n1 0 30\n2 6 5\n", true, 0, 6.0,
       0.005, "Reading soil movement data\n"},
      {"all, case 2", "UseSoilMovement ALL\n", "2\n1 0 1\n2 10 0\n3\n1 0 2\n2 8 1\n3 9 0.5\n",
       false, 2, 8.0, 1.0, "Reading multiple soil movement profile data\n"},
  };
  for (const Case& c : cases) {
    // Unlike the distributed loads, soil movements have their own heading. It comes after LOADING
    // here, so the two load cases are known when ALL needs a profile for each.
    const ReadResult result = Read_Input(With_Options(c.option,
                                                      "LOADING\n2\n1 1 100 0 0 1\n2 1 200 0 0 1\n"
                                                      "SOIL MOVEMENTS\n" +
                                                          c.lines,
                                                      c.si));
    ASSERT_EQ(result.status(), 0) << c.name << "\n" << result.report;
    const SoilMovementProfile& profile =
        Loading(result).soil_movement[static_cast<std::size_t>(c.profile)];
    EXPECT_DOUBLE_EQ(profile.depth[1], c.depth2) << c.name;
    EXPECT_DOUBLE_EQ(profile.value[1], c.movement2) << c.name;
    EXPECT_TRUE(Contains(result.messages, c.progress)) << c.name;
  }
}

TEST(LoadingReader, SoilMovementCountOutsideTwoToHundredIsError53) {
  for (int count : {1, 101}) {
    // Numbered supplies as many lines as the count announces, so the failure comes from the count
    // and not from missing lines.
    const ReadResult result = Read_Input(With_Options(
        "UseSoilMovement ONE\n",
        "SOIL MOVEMENTS\n" + std::to_string(count) + "\n" + Numbered(count, "1.0 0.5")));
    EXPECT_EQ(result.status(), 153) << count;
    const std::string block =
        "**** Input Data Error No. 53 ****\n\n"
        "Number of lines specified for soil movement data = " +
        std::to_string(count) +
        "\nThe number of lines of soil movement data cannot be less than 2 "
        "or exceed 100.\n\n";
    EXPECT_TRUE(Contains(result.report, block)) << count;
    // The same block has to go to both outputs, the report and the messages.
    EXPECT_TRUE(Contains(result.messages, block)) << count;
  }
  // The upper limit itself is valid: 100 lines are read and stored, one fewer than the failing
  // count above.
  const ReadResult at_limit = Read_Input(
      With_Options("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n100\n" + Numbered(100, "1.0 0.5")));
  EXPECT_EQ(at_limit.status(), 0) << at_limit.report;
  EXPECT_EQ(Loading(at_limit).soil_movement[0].nPoints, 100);
}

// Option-dependent sections read only the lines their options call for; a
// line too many would be taken for a keyword and stop the run.
TEST(LoadingReader, OptionDependentSectionsReadOnlyTheirLines) {
  // Neither option is set, so GROUPEFF takes its count line but no points, and SOIL MOVEMENTS
  // takes no lines at all. The next line is then the next heading. The count of 2 is not kept
  // either: nPoints stays 0.
  const ReadResult without =
      Read_Input(Input_With("GROUPEFF\n2\nSOIL MOVEMENTS\nLOADING\n1\n1 1 100 0 0 1\n"));
  ASSERT_EQ(without.status(), 0) << without.report;
  EXPECT_EQ(Loading(without).multipliers.nPoints, 0);
  EXPECT_EQ(Loading(without).soil_movement[0].nPoints, 0);
  EXPECT_EQ(Loading(without).distributed[0].nPoints, 0);

  // Both spellings of the heading have to lead to the same table.
  for (const char* keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
    const ReadResult with = Read_Input(With_Options(
        "UsePYModifiers YES\n", std::string(keyword) + "\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.5\n"));
    ASSERT_EQ(with.status(), 0) << keyword << "\n" << with.report;
    const MultiplierTable& table = Loading(with).multipliers;
    EXPECT_EQ(table.nPoints, 2) << keyword;
    // The depth stays 10.0 as read in this run, unlike distributed-load depths, which are turned
    // into inches on reading.
    EXPECT_DOUBLE_EQ(table.depth[1], 10.0) << keyword;
    EXPECT_DOUBLE_EQ(table.p_multiplier[1], 0.6) << keyword;
    EXPECT_DOUBLE_EQ(table.y_multiplier[1], 1.5) << keyword;
    EXPECT_TRUE(Contains(with.messages, "Reading p-y multiplier data\n"));
  }
}

TEST(LoadingReader, TipShearCurve) {
  const ReadResult none = Read_Input(Input_With("TIP SHEAR\n0\n"));
  ASSERT_EQ(none.status(), 0) << none.report;
  EXPECT_EQ(Loading(none).tip_shear.nPoints, 0);
  // A count of 0 is valid input, not an error, and it prints no progress message; the message
  // appears only when there is a curve to read.
  EXPECT_FALSE(Contains(none.messages, "Reading tip shear data"));

  const ReadResult two = Read_Input(Input_With("TIP SHEAR\n2\n1 0.0 0.0\n2 0.5 1200.0\n"));
  ASSERT_EQ(two.status(), 0) << two.report;
  EXPECT_EQ(Loading(two).tip_shear.nPoints, 2);
  EXPECT_DOUBLE_EQ(Loading(two).tip_shear.displacement[1], 0.5);
  EXPECT_DOUBLE_EQ(Loading(two).tip_shear.shear[1], 1200.0);
  EXPECT_TRUE(Contains(two.messages, "Reading tip shear data\n"));
}

TEST(LoadingReader, BatterAndSlopeStoredInRadians) {
  // The values come in the opposite order to the heading: the ground slope of 10 degrees first,
  // then the batter of 5.
  const ReadResult result = Read_Input(Input_With("PILE BATTER AND SLOPE\n10\n5\n"));
  ASSERT_EQ(result.status(), 0) << result.report;
  const BatterAndSlope& angles = Loading(result).batter_slope;
  EXPECT_DOUBLE_EQ(angles.ground_slope, 10.0 * kPi / 180.0);
  EXPECT_DOUBLE_EQ(angles.batter, 5.0 * kPi / 180.0);
  // For this pair the effective slope is 5 degrees, about 0.0873 radians.
  EXPECT_DOUBLE_EQ(angles.effective_slope, 5.0 * kPi / 180.0);
  // The slope is also kept in degrees as entered, beside the value in radians.
  EXPECT_DOUBLE_EQ(angles.ground_slope_degrees, 10.0);
  EXPECT_TRUE(Contains(result.messages, "Reading pile batter and ground slope angles\n"));
}

// Every capped count: the maximum is read, one more is error 90 before any
// value is stored.
TEST(LoadingReader, CountsAtCapacityAndOnePast) {
  struct Case {
    const char* name;
    int limit;
    // Builds the section for n entries, so one row serves both the limit and the limit plus one.
    // The lambdas below capture nothing, which lets them convert to this plain function pointer.
    std::string (*body)(int n);
    std::string options;
  };
  // Sections that depend on an option carry it in their row, as their lines would otherwise not be
  // read. The distributed-load row also needs a load case in front of its points. Soil movements
  // and the LRFD counts are not listed because they report errors of their own, such as 53, 95 and
  // 98, instead of 90.
  const Case cases[] = {
      {"load cases", 100,
       [](int n) { return "LOADING\n" + std::to_string(n) + "\n" + Numbered(n, "1 10 0 0 1"); },
       ""},
      {"distributed-load points", 50,
       [](int n) {
         return "LOADING\n1\n1 1 10 0 0 1\n" + std::to_string(n) + "\n" + Numbered(n, "1.0 2.0");
       },
       "UseDistributedLoading ONE\n"},
      {"multiplier points", 80,
       [](int n) { return "GROUPEFF\n" + std::to_string(n) + "\n" + Numbered(n, "1.0 1 1"); },
       "UsePYModifiers YES\n"},
      {"tip shear points", 50,
       [](int n) { return "TIP SHEAR\n" + std::to_string(n) + "\n" + Numbered(n, "1.0 2.0"); }, ""},
      {"axial thrusts", 100,
       [](int n) {
         return "AXIAL THRUST LOADS\n" + std::to_string(n) + "\n" + Numbered(n, "100.0");
       },
       ""},
  };
  for (const Case& c : cases) {
    const ReadResult at = Read_Input(With_Options(c.options, c.body(c.limit)));
    EXPECT_EQ(at.status(), 0) << c.name << "\n" << at.report;
    // The body really contains limit + 1 lines, so the run stops because of the count and not
    // because input ran out.
    const ReadResult past = Read_Input(With_Options(c.options, c.body(c.limit + 1)));
    EXPECT_EQ(past.status(), 190) << c.name;
    EXPECT_TRUE(Contains(past.report, "**** Input Data Error No. 90 ****")) << c.name;
    // The report must quote the refused count, for example " is 51." for a limit of 50. The space
    // and the period keep a longer number from matching.
    EXPECT_TRUE(Contains(past.report, " is " + std::to_string(c.limit + 1) + ".")) << c.name;
  }
  // Repeats the load-case row past its limit to look at the state left behind. Both the number of
  // cases and the first case are still zero, so the count is refused before the first load line is
  // stored.
  const ReadResult too_many =
      Read_Input(Input_With("LOADING\n101\n" + Numbered(101, "1 10 0 0 1")));
  EXPECT_EQ(too_many.state->model.nLoadCases, 0);
  EXPECT_EQ(Loading(too_many).load_cases[0].i_Type_BC, 0);
}

}  // namespace
}  // namespace ravok::test
