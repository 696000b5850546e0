// What the three stiff clay p-y models share: eps50 and k by strength band,
// sloping ground, strength warnings, the zero-strength errors, the check of
// k while reading, and whole runs in both unit systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/stiff_clay.h"
#include "pycurves/stiff_clay_fixture.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// eps50 and k by strength band when none is input (k from a top value of 0
// or less with free water, exactly 0 with input k); a bottom k of 0 takes
// the top value; k otherwise linear over the layer. The band boundaries
// (1000, 2000, 4000 psf) belong to the upper band.
TEST(StiffClayTest, DefaultEps50AndKByStrength) {
  struct Case {
    const char* name;
    int type;
    const char* top;
    const char* bottom;
    bool cyclic;
    double eps50, k;
  };
  const Case cases[] = {
      {"900 psf", 3, "50 900 0 0", "50 900 0 0", false, 0.011, 250.0},
      {"1000 psf", 3, "50 1000 0 0", "50 1000 0 0", false, 0.007, 500.0},
      {"1999 psf", 3, "50 1999 0 0", "50 1999 0 0", false, 0.007, 500.0},
      {"2000 psf", 3, "50 2000 0 0", "50 2000 0 0", false, 0.005, 1000.0},
      {"4000 psf", 3, "50 4000 0 0", "50 4000 0 0", false, 0.004, 2000.0},
      {"900 psf cyclic", 3, "50 900 0 0", "50 900 0 0", true, 0.011, 100.0},
      {"2000 psf cyclic", 3, "50 2000 0 0", "50 2000 0 0", true, 0.005, 400.0},
      {"4000 psf cyclic", 3, "50 4000 0 0", "50 4000 0 0", true, 0.004, 800.0},
      {"negative top k", 3, "50 1000 0.01 -5", "50 1000 0.01 900", false, 0.01, 500.0},
      {"bottom k 0", 3, "50 1000 0.01 300", "50 1000 0.01 0", false, 0.01, 300.0},
      // 300 at 0 ft to 1000 at 70 ft: at 35 ft, 650.
      {"k linear", 3, "50 1000 0.01 300", "50 1000 0.01 1000", false, 0.01, 650.0},
      {"input k, top 0", 5, "50 2000 0 0", "50 2000 0 700", false, 0.005, 1000.0},
      {"input k, cyclic", 5, "50 1000 0 0", "50 1000 0 0", true, 0.007, 200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string options =
        std::string("PrintPYCurves YES\n") + (c.cyclic ? "Loading CYCLIC\n10\n" : "");
    int status = -1;
    const auto blocks = Printed_Blocks(
        Pile_Input(options, {{c.type, 0.0, 70.0, c.top, c.bottom}}, "", Printed_Depths({35.0})),
        status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(blocks.size(), 1u);
    if (c.type == 3) {
      EXPECT_NEAR(Value_Of(blocks[0], "Epsilon50"), c.eps50, 1.0e-9);
      EXPECT_NEAR(Value_Of(blocks[0], "y50"), c.eps50 * 24.0, kLabelled);
      EXPECT_NEAR(Value_Of(blocks[0], "k"), c.k, kLabelled);
    } else {
      // y50 = 2.5 eps50 b; k printed without decimals.
      EXPECT_NEAR(Value_Of(blocks[0], "y50"), 2.5 * c.eps50 * 24.0, kLabelled);
      EXPECT_NEAR(Value_Of(blocks[0], c.cyclic ? "kpy" : "k_py"), c.k, 0.5);
    }
  }
}

// SI runs: the default k of each model has its own constants and strength
// bands. c = 47.880258 kPa lies between the band limit of "StfClyAK"
// (47.88025694) and that of "StfClyBW" (47.88025898): band 1 with free
// water, band 2 with input k. The modulus at zero deflection is k z at the
// node at 3 m (h = 0.15 m), so k shows unrounded.
TEST(StiffClayTest, DefaultKInSIUnits) {
  struct Case {
    int type;
    const char* c;
    bool cyclic;
    double k;
  };
  const Case cases[] = {
      {3, "47.880258", false, 67861.775}, {5, "47.880258", false, 135723.6},
      {3, "100", false, 271447.1},        {5, "100", false, 271447.2},
      {3, "200", true, 217157.68},        {5, "200", true, 217157.7},
      {3, "60", true, 54289.42},          {5, "60", true, 54289.4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.c + (c.cyclic ? " cyclic" : " static"));
    const std::string values = std::string("9 ") + c.c + " 0 0";
    int status = -1;
    const double Es =
        Node_Modulus(Pile_Input(c.cyclic ? "Loading CYCLIC\n10\n" : "",
                                {{c.type, 0.0, 20.0, values, values}}, "", "", 15.0, true),
                     21, 0.0, &status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(Es, c.k * 3.0, 1.0e-9 * c.k);
  }
}

// Ground slope of 10 degrees, no batter: the shallow resistance is reduced
// by 1 / (1 + tan 10) deflecting downhill (positive) and raised by
// 1 / (1 - tan 10) uphill; each depth prints a (+) and a (-) curve.
TEST(StiffClayTest, SlopingGroundFactors) {
  const double t = std::tan(10.0 * 3.141592653589793 / 180.0);
  const std::string slope = "PILE BATTER AND SLOPE\n10\n0\n";
  {
    // Free water at 2 ft: p_ct = 40 (24) + 666.667 = 1626.667 lb/in.
    int status = -1;
    const auto blocks = Printed_Blocks(
        Pile_Input("PrintPYCurves YES\n", {kFreeWater}, slope, Printed_Depths({2.0})), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(Contains(blocks[0], "=     Positive"));
    EXPECT_NEAR(Value_Of(blocks[0], "Sloping Ground Factor"), 1.0 / (1.0 + t), kLabelled);
    EXPECT_NEAR(Value_Of(blocks[0], "pct"), 1626.6666667 / (1.0 + t), kLabelled);
    EXPECT_TRUE(Contains(blocks[1], "=     Negative"));
    EXPECT_NEAR(Value_Of(blocks[1], "pct"), 1626.6666667 / (1.0 - t), kLabelled);
    EXPECT_NEAR(Value_Of(blocks[1], "pc"), 1626.6666667 / (1.0 - t), kLabelled);
  }
  {
    // Without free water, SI, at 3 m: wedge 349.47 kN/m.
    PYRun run(
        Pile_Input("PrintPYCurves YES\n", {kWelchSI}, slope, Printed_Depths({3.0}), 15.0, true));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const PYOutputs& out = run.Finish();
    const auto blocks = PY_Blocks(out.report);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_NEAR(Value_Of(blocks[0], "Pu"), 349.47 / (1.0 + t), kLabelled);
    EXPECT_NEAR(Value_Of(blocks[1], "Pu"), 349.47 / (1.0 - t), kLabelled);
    const std::string line7 = "p-y curve depth (m), no. p-y points on curve no. ";
    EXPECT_EQ(
        Plot_Records(out.plot, "Line 7:  (+) Stiff clay w/o free water " + line7 + "1").size(), 1u);
    EXPECT_EQ(
        Plot_Records(out.plot, "Line 7:  (-) Stiff clay w/o free water " + line7 + "2").size(), 1u);
    EXPECT_EQ(Plot_Records(out.plot, "Line 8(2): y(m),  p(kN/m),  for stiff clay w/o water").size(),
              17u);
  }
}

// Strength outside 500 to 8000 psf (23.94 to 383.04 kPa) records the
// model's warning, except at a layer interface. The SI limits of the models
// differ: 23.9401 kPa is below the free-water limit 23.940129 only.
TEST(StiffClayTest, StrengthWarnings) {
  struct Case {
    const char* name;
    int type;
    bool si;
    double c;
    double depth;
    int warning;
    int expected;
  };
  const Case cases[] = {
      {"BW US low", 3, false, 400.0, 10.0, 3051, 1},
      {"BW US high", 3, false, 8100.0, 10.0, 3052, 1},
      {"BW US high at interface", 3, false, 8100.0, 20.0, 3052, 0},
      {"BW SI low", 3, true, 23.9401, 3.0, 3053, 1},
      {"BW SI high", 3, true, 390.0, 3.0, 3054, 1},
      {"AW US low", 4, false, 400.0, 10.0, 3061, 1},
      {"AW US in range", 4, false, 8000.0, 10.0, 3062, 0},
      {"AW SI low, within the limit", 4, true, 23.9401, 3.0, 3063, 0},
      {"AW SI high", 4, true, 383.05, 3.0, 3064, 1},
      {"AK US high", 5, false, 8100.0, 10.0, 3262, 1},
      {"AK SI low", 5, true, 20.0, 3.0, 3263, 1},
      {"AK SI high at interface", 5, true, 400.0, 6.0, 3264, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double interface = c.si ? 6.0 : 20.0;
    std::string values = (c.si ? "9 " : "50 ") + std::to_string(c.c) + " 0.005";
    if (c.type != 4) values += " 500";
    const std::vector<LayerInput> layers = {{c.type, 0.0, interface, values, values},
                                            {c.type, interface, 70.0, values, values}};
    int status = -1;
    PYRun run(Pile_Input("PrintPYCurves YES\n", layers, "", Printed_Depths({c.depth}),
                         c.si ? 15.0 : 50.0, c.si));
    Print_PY_Curves_At_Depths(run.state());
    status = run.status();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(run.state().warnings.run_count[static_cast<std::size_t>(c.warning)], c.expected);
  }
}

// c = 0 is accepted at the first station of a layer, not below it: Input
// Data Error 14 (free water) or 13 (without), to the message file and the
// report.
TEST(StiffClayTest, ZeroStrengthBelowTheFirstStation) {
  struct Case {
    int type;
    const char* values;
    int status;
    std::string text;
  };
  const std::string thirteen =
      "**** Input Data Error No. 13 ****\n\nAn error was detected in the input data.\n"
      "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n";
  const Case cases[] = {
      {3, "50 0 0.007 500", 114,
       "**** Input Data Error No. 14 ****\n\n"
       "An error was detected in the input data used to compute p-y curves in \n"
       "stiff clay with free water.\n\n"
       "Problem:  A zero was input for the cohesion of a stiff clay. \n\n"
       "Solution:  Check and compare the values of shear strength and revise the \n"
       "input so that the strength values are correct for the soil type specified.\n\n"},
      {4, "50 0 0.007", 113,
       thirteen + "Solution: Please check the values of soil shear strength and revise the input "
                  "data.\n\n"},
      {5, "50 0 0.007 500", 113,
       thirteen + "Solution:  Please check the values of soil shear strength and revise \n"
                  "the input data.\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    PYRun run(Pile_Input("PrintPYCurves YES\n", {{c.type, 0.0, 70.0, c.values, c.values}}, "",
                         Printed_Depths({0.0, 10.0})));
    Print_PY_Curves_At_Depths(run.state());
    EXPECT_EQ(run.status(), c.status);
    const PYOutputs& out = run.Finish();
    EXPECT_EQ(PY_Blocks(out.report).size(), 1u) << "the first depth is printed";
    EXPECT_TRUE(Contains(out.messages, c.text));
    EXPECT_TRUE(Contains(out.report, c.text));
  }
}

// A negative k of "StfClyAK" would make the initial line, and the spring, a
// negative stiffness: rejected while reading (Input Data Error 92). With
// free water a top k of 0 or less asks for the default and is accepted.
TEST(StiffClayTest, NegativeKWithInputK) {
  const std::string body =
      "SECTIONS\n1\n1\n11\n50\n2\n3.6E+06\n24\n24\n452.389\n452.389\n16286\n16286\n"
      "SOIL LAYERS\n1\n";
  const std::string loading = "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n";
  const ReadResult rejected =
      Read_Input(Input_With(body + "5 0 70\n50 2000 0.005 -100\n50 2000 0.005 100\n" + loading));
  EXPECT_EQ(rejected.status(), 192);
  EXPECT_TRUE(Contains(rejected.report, "k at the top of soil layer 1 (SOIL LAYERS)"));
  const ReadResult accepted =
      Read_Input(Input_With(body + "3 0 70\n50 2000 0.005 -100\n50 2000 0.005 100\n" + loading));
  EXPECT_EQ(accepted.status(), 0);
}

// Whole runs through the engine in both unit systems: the run ends with
// status 0, the printed curve has the model's title and hand-computed
// ultimate resistance, and the plot file carries its Line 7 and 17 Line 8
// records. US: the reference profiles above at 10 ft; SI: c = 100 kPa,
// gamma' = 9 kN/m3, eps50 = 0.005, k = 100000 kN/m3 at 3 m (z / b = 4.918:
// A_s = 0.6, p_ct = (5.49 + 283) 3 + 122 = 987.47 > p_cd = 671 kN/m, and
// for the Welch curve p_u = 349.47 kN/m).
TEST(StiffClayTest, WholeRuns) {
  struct Case {
    const char* name;
    LayerInput layer;
    bool si;
    const char* title;
    const char* label;
    double value;
    const char* line7;
  };
  const Case cases[] = {
      {"BW US", kFreeWater, false, "Static Criteria for Stiff Clay with Free Water", "pc", kPcd,
       "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1"},
      {"BW SI",
       {3, 0.0, 20.0, "9 100 0.005 100000", "9 100 0.005 100000"},
       true,
       "Static Criteria for Stiff Clay with Free Water",
       "pc",
       671.0,
       "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1"},
      {"AW US",
       {4, 0.0, 70.0, "50 2000 0.005", "50 2000 0.005"},
       false,
       "Static Criteria for Stiff Clay without Free Water",
       "Pu",
       1916.667,
       "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1"},
      {"AW SI", kWelchSI, true, "Static Criteria for Stiff Clay without Free Water", "Pu", 349.47,
       "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. 1"},
      {"AK US",
       {5, 0.0, 70.0, "50 2000 0.005 1000", "50 2000 0.005 1000"},
       false,
       "with Option of Defining Initial k",
       "Pu",
       1916.667,
       "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve "
       "no. 1"},
      {"AK SI",
       {5, 0.0, 20.0, "9 100 0.005 100000", "9 100 0.005 100000"},
       true,
       "with Option of Defining Initial k",
       "Pu",
       349.47,
       "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve "
       "no. 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string input = Pile_Input("PrintPYCurves YES\n", {c.layer}, "",
                                   Printed_Depths({c.si ? 3.0 : 10.0}), c.si ? 15.0 : 50.0, c.si);
    if (c.si) {
      // 300 kN in place of the fixture's 1000: the residual resistance of
      // the free-water curve, about 0.09 p_c = 60 kN/m over 15 m, could not
      // carry 1000 kN.
      const std::string load = "1 1 1000.0 0.0 0.0 1";
      input.replace(input.find(load), load.size(), "1 1 300.0 0.0 0.0 1");
    }
    const RunOutput out = Run_Input(input);
    EXPECT_EQ(out.status, 0) << out.messages;
    const auto blocks = PY_Blocks(out.report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(Contains(blocks[0], c.title));
    EXPECT_NEAR(Value_Of(blocks[0], c.label), c.value, 1.0e-3);
    EXPECT_EQ(Plot_Records(out.plot, c.line7).size(), 1u);
    EXPECT_EQ(Plot_Records(out.plot, "Line 8(1)").size(), 17u);
  }
  for (const char* name :
       {"soil-stfclybw-us.dat", "soil-stfclyaw-si.dat", "soil-stfclyak-us.dat"}) {
    SCOPED_TRACE(name);
    const RunOutput out = Run_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + name));
    EXPECT_EQ(out.status, 0) << out.messages;
  }
}

}  // namespace
}  // namespace ravok::test
