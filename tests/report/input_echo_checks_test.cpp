// The consistency checks made while the input is echoed: each numbered
// input error with its block in the report and the runtime message file and
// its status, the run stopped before any analysis, and Warning 354.
#include <gtest/gtest.h>

#include <string>

#include "report/echo_fixture.h"

namespace ravok::test {
namespace {

// Drives the consistency checks by two routes and compares fragments of the text they write.
// Run_Input takes an input text through a whole run, which shows the returned status, both output
// files and the closing message. Echo_Only runs the echo alone and lets a lambda alter the model
// after a good input has been read. On both routes the status of an error is 100 plus its number,
// so Error 17 gives 117. Error_Block supplies the blank lines and heading where a block must match
// from its start; elsewhere a case may give just the lines that set it apart.
std::string Error_Block(int number, const std::string& lines) {
  return "\n\n**** Input Data Error No. " + std::to_string(number) + " ****\n\n" + lines;
}

// The pile is 60 ft long; the soil starts at the ground surface.
TEST(InputEchoChecks, EachInputErrorWritesItsBlockAndStopsBeforeAnalysis) {
  // `lines` need not be the whole block, because it is searched for as a substring. The error
  // number has no field of its own: it follows from `status`.
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string lines;
  };
  const std::string tip_shear_options = "UseTipShear YES\n";
  // The values sit on either side of a limit. Ground at 60 ft equals the tip depth and already
  // counts as below it; 1 and 5001 cycles lie just outside 2 to 5,000; a multiplier depth of 2 ft
  // is above ground at 5 ft. With ground at -5 ft the pile head is buried, so a p-y depth of -1 ft
  // is below ground yet above the head, which selects the other wording of Error 29.
  const Case cases[] = {
      {"no pile sections",
       With_Options("", "SECTIONS\n0\n" + Soft_Clay("0.0", "70.0") + kOneLoadCase), 117,
       "The number of points to define the pile properties is 2 to 40, not the input value of 0\n"},
      {"soil ends above the tip", Pile("", "", "", Soft_Clay("0.0", "50.0")), 118,
       "Problem: The depth at the bottom of the lowermost soil layer is 0.5000E+02\n"
       "         This depth is higher than the tip of the pile at 0.6000E+02.\n"
       "Solution: Increase the depth of the soil profile or shorten the pile length.\n"},
      {"ground surface below the tip", Pile("", "", "", Soft_Clay("60.0", "70.0")), 122,
       "Problem:  The ground surface, at the top of the first soil layer, is located at "
       "0.6000E+02\n"
       "          below the top of the pile, at or below the tip of the pile at 0.6000E+02.\n"},
      {"multipliers start above the ground",
       Pile("UsePYModifiers YES\n", "GROUPEFF\n2\n1 2.0 0.8 1.0\n2 10.0 0.6 1.5\n", "",
            Soft_Clay("5.0", "70.0")),
       121,
       "Problem:  The depth for the first data for p-multipliers is \n"
       "          located at 0.2000E+01 below the top of the pile.\n"
       "          The ground surface is located at 0.5000E+01.\n"},
      {"zero pile diameter",
       With_Options("",
                    "SECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n0\n0\n452.389\n452.389\n16286\n16286\n" +
                        Soft_Clay("0.0", "70.0") + kOneLoadCase),
       127,
       "Problem:  Zero values for one of the following values were entered for \n"
       "          one or more values of pile diameter.\n"},
      {"one cycle of cyclic loading", Pile("Loading CYCLIC\n1\n"), 128,
       "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
       "are outside the valid range of 2 to 5,000.\n"
       "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
       "or specify static loading.\n"
       "Number of cycles of loading = 1\n"},
      {"5001 cycles", Pile("Loading CYCLIC\n5001\n"), 128, "Number of cycles of loading = 5001\n"},
      {"p-y depth above the ground",
       Pile("PrintPYCurves YES\n", "", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 2.0\n",
            Soft_Clay("5.0", "70.0")),
       129,
       "Problem:  A depth above the ground surface was specified for the printing\n"
       "of a p-y curve.\n"},
      {"p-y depth above a buried pile head",
       Pile("PrintPYCurves YES\n", "", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 -1.0\n",
            Soft_Clay("-5.0", "70.0")),
       129,
       "Problem:  A depth above the pile head was specified for the printing\n"
       "of a p-y curve. The ground surface lies above the pile head.\n"
       "Solution:  Specify a depth between the pile head and pile tip.\n"},
      {"p-y depth below the tip",
       Pile("PrintPYCurves YES\n", "", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10.0\n2 65.0\n"), 130,
       "Problem:  Printing of a p-y curve was specified below the pile tip.\n"
       "Solution:  Specify printing depths only for depths above the pile tip.\n"
       "Input Point 2 at 65.000 ft was not printed because it is below the pile tip, at 60.000 "
       "ft\n"},
      {"tip shear starts away from zero",
       Pile(tip_shear_options, "TIP SHEAR\n2\n1 0.1 0.0\n2 0.5 100.0\n"), 150,
       "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
       "           error at point 1.\n"
       "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
       "           increase in deflection and magnitude.\n"},
      {"tip shear displacement repeats",
       Pile(tip_shear_options, "TIP SHEAR\n3\n1 0.0 0.0\n2 0.5 100.0\n3 0.5 200.0\n"), 150,
       "           error at point 3.\n"},
  };
  for (const Case& c : cases) {
    // A whole run is needed here, because the closing message and the missing analysis cannot be
    // seen from the echo alone.
    const RunOutput run = Run_Input(c.input);
    EXPECT_EQ(run.status, c.status) << c.name << "\n" << run.report;
    // For status 117 this gives 17, which goes into the heading and, behind the fixed zeros, into
    // INP00017. The fixed prefix fits two-digit numbers.
    const int number = c.status - 100;
    const std::string heading = "**** Input Data Error No. " + std::to_string(number) + " ****\n\n";
    EXPECT_TRUE(Contains(run.report, heading)) << c.name;
    // Heading and lines are searched for separately, so a case may leave out the first lines of
    // its block, as the 5001-cycle case does.
    EXPECT_TRUE(Contains(run.report, c.lines)) << c.name;
    EXPECT_TRUE(Contains(run.messages, heading + "")) << c.name;
    EXPECT_TRUE(Contains(run.messages, c.lines)) << c.name;
    EXPECT_TRUE(Contains(run.report, "Ravok ended prematurely due to input error number INP000" +
                                         std::to_string(number)))
        << c.name;
    // Nothing of the analysis follows the echo.
    EXPECT_FALSE(Contains(run.report, "Computations of Nominal Moment Capacity")) << c.name;
    // This holds for the errors that let the echo go on as well, such as 27 or 50: an echo that
    // met an error is not reported as completed.
    EXPECT_FALSE(Contains(run.messages, "Output of input data completed")) << c.name;
  }
}

// Errors 17 to 21 and 28 end the echo at once; errors 27, 29, 30 and 50 end
// only their block, and a later error then sets the status.
TEST(InputEchoChecks, BlockErrorsLetTheEchoGoOn) {
  // One cycle raises Error 28. The loading heading would come later in the echo, so its absence
  // shows that the echo stopped there.
  const RunOutput cycles = Run_Input(Pile("Loading CYCLIC\n1\n"));
  EXPECT_FALSE(Contains(cycles.report, "Pile-head Loading and Pile-head Fixity Conditions"));

  // The same section as kElasticSection60Ft, except that both diameters are 0.
  const std::string zero_diameter =
      "SECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n0\n0\n452.389\n452.389\n16286\n16286\n";
  // The soil reaches 70 ft and covers the 60 ft pile, so no later error replaces status 127.
  const RunOutput diameter =
      Run_Input(With_Options("", zero_diameter + Soft_Clay("0.0", "70.0") + kOneLoadCase));
  EXPECT_EQ(diameter.status, 127);
  EXPECT_TRUE(Contains(diameter.report, "Soil and Rock Layering Information"));
  EXPECT_TRUE(Contains(diameter.report, "Pile-head Loading and Pile-head Fixity Conditions"));

  // Soil ending at 50 ft adds Error 18 after Error 27. The status holds one error, here the later
  // one, while the report keeps both blocks.
  const RunOutput both =
      Run_Input(With_Options("", zero_diameter + Soft_Clay("0.0", "50.0") + kOneLoadCase));
  EXPECT_EQ(both.status, 118) << both.report;
  EXPECT_TRUE(Contains(both.report, "**** Input Data Error No. 27 ****"));
  EXPECT_TRUE(Contains(both.report, "**** Input Data Error No. 18 ****"));
}

// A single section property point: the extra lines of Error 17. A profile
// starting below (19) or apart from (20) the ground surface.
TEST(InputEchoChecks, ProfileAndPointCountChecksOnAnEditedModel) {
  // The lambda runs after reading, so the reader sees a valid file and the zero status that
  // Echo_Only expects after reading still holds.
  const EchoResult one_point =
      Echo_Only(Pile(""), [](RunState& state) { state.model.sections.nPropertyPoints = 1; });
  EXPECT_EQ(one_point.status(), 117);
  // Error_Block makes this one unbroken match: the two extra lines must follow the count message
  // directly.
  EXPECT_TRUE(Contains(one_point.report,
                       Error_Block(17,
                                   "The number of points to define the pile properties is 2 to "
                                   "40, not the input value of 1\n"
                                   "The number of input values for pile diameter = 1 \n"
                                   "Please add the properties for the tip of the pile.\n")));

  // The first profile depth moves to 2.0 while the ground surface stays at 0.0, so the profile
  // starts below ground.
  const EchoResult below =
      Echo_Only(Pile(""), [](RunState& state) { state.model.soil.point[0].depth = 2.0; });
  EXPECT_EQ(below.status(), 119);
  EXPECT_TRUE(Contains(below.messages,
                       Error_Block(19,
                                   "The depth of the first point of the data for effective unit\n"
                                   "is located at 2.0000 below the top of the pile.\n"
                                   "The ground surface is located at 0.0000.\n")));

  // The opposite case: the ground surface moves to 3.0 and the first profile depth stays at 0.0,
  // above it. That gives 120 rather than 119.
  const EchoResult apart =
      Echo_Only(Pile(""), [](RunState& state) { state.model.soil.GroundSurfaceDepth = 3.0; });
  EXPECT_EQ(apart.status(), 120);
  EXPECT_TRUE(Contains(apart.report,
                       "Problem:  The first depth of the soil profile is located at 0.0000E+00\n"
                       "          below the top of the pile.\n"
                       "          The ground surface is elevation is located at 0.3000E+01.\n"));
}

// A soil profile ending exactly at the pile tip is complete; 0.01 ft short
// of it is not.
TEST(InputEchoChecks, SoilProfileMayEndAtThePileTip) {
  // The soil depth may equal the pile length, and a shortfall of 0.01 ft is not absorbed by a
  // tolerance.
  EXPECT_EQ(Echo_Only(Pile("", "", "", Soft_Clay("0.0", "60.0"))).status(), 0);
  EXPECT_EQ(Echo_Only(Pile("", "", "", Soft_Clay("0.0", "59.99"))).status(), 118);
}

TEST(InputEchoChecks, NumbersInErrorTextsUseTheDecimalComma) {
  // Mode 2 selects the decimal comma for the output. The input text keeps its decimal point: 65.5
  // is read as such and written as 65,500.
  const RunOutput run =
      Run_Input(Pile("PrintPYCurves YES\n", "", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 65.5\n"), 2);
  EXPECT_EQ(run.status, 130);
  EXPECT_TRUE(Contains(run.messages,
                       "Input Point 1 at 65,500 ft was not printed because it is "
                       "below the pile tip, at 60,000 ft\n"));
}

// Liquefied sand deeper than 6 m (19.685 ft) below the ground surface:
// the warning lines and Warning 354, for both liquefied sand models. The
// depth counts from the ground surface, not from the pile head.
TEST(InputEchoChecks, DeepLiquefiedSandRaisesWarning354) {
  // `si` is handed to With_Options and selects the unit system of the input; `warned` is the
  // expected outcome in both the warning count and the report text.
  struct Case {
    const char* name;
    std::string soil;
    bool si;
    bool warned;
  };
  // A sand layer (model `code`, property line `line`) from `top` to
  // `interface`, then soft clay down to 70.
  const auto two_layers = [](const std::string& code, const std::string& line,
                             const std::string& top, const std::string& interface) {
    // The property line is written twice, for the top and the bottom of the layer, and must bring
    // its own line end. The clay starts at the same interface depth, which leaves no gap in the
    // profile.
    return "SOIL LAYERS\n2\n" + code + " " + top + " " + interface + "\n" + line + line + "1 " +
           interface + " 70.0\n50.0 400.0 0.020\n55.0 1100.0 0.010\n";
  };
  const std::string liquefied = "60.0\n";
  const std::string hybrid = "60.0 8.0 0.0 0.0\n";
  // With ground at 5 ft, 24.6 ft is 19.6 ft below ground and gives no warning, although measured
  // from the pile head it would pass the limit. Exactly 6.0 m does not warn; 6.01 m does.
  const Case cases[] = {
      {"19.7 ft", two_layers("8", liquefied, "0.0", "19.7"), false, true},
      {"19.6 ft", two_layers("8", liquefied, "0.0", "19.6"), false, false},
      {"19.7 ft below a ground 5 ft down", two_layers("8", liquefied, "5.0", "24.7"), false, true},
      {"19.6 ft below a ground 5 ft down", two_layers("8", liquefied, "5.0", "24.6"), false, false},
      {"hybrid 19.7 ft", two_layers("9", hybrid, "0.0", "19.7"), false, true},
      {"6.01 m", two_layers("8", liquefied, "0.0", "6.01"), true, true},
      {"6.0 m", two_layers("8", liquefied, "0.0", "6.0"), true, false},
  };
  for (const Case& c : cases) {
    const EchoResult echo = Echo_Only(
        With_Options("", kElasticSection60Ft + c.soil + kOneLoadCase, c.si), [](RunState&) {});
    // The warning leaves the error status at 0.
    EXPECT_EQ(echo.status(), 0) << c.name << echo.report;
    // The counter is indexed by the warning number. The clay below reaches 70 but adds nothing to
    // it, so one deep sand layer gives exactly 1.
    EXPECT_EQ(echo.state->warnings.run_count[354], c.warned ? 1 : 0) << c.name;
    // Comparing with `warned` tests both directions: the text must appear in the deep cases and be
    // absent in the others.
    EXPECT_EQ(Contains(echo.report,
                       "   Warning : The depth of this layer is deeper than the "
                       "recommended depth limit "),
              c.warned)
        << c.name;
  }
}

}  // namespace
}  // namespace ravok::test
