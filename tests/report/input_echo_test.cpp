// The echo of the input in the output report: the options page, every kind
// of pile section, every soil model, and the loading tables, in both unit
// systems, with the decimal comma and in the narrow layout. Expected values
// are the numbers of the input files written out in the report's layouts.
#include <gtest/gtest.h>

#include <string>

#include "report/echo_fixture.h"

namespace ravok::test {
namespace {

// Echoes models read from the example files or from small inputs put together in place, and
// compares fragments of the report. Echo_Line sets the label and the equals sign, while the tests
// write the value with its leading blanks, so field widths are checked along with the numbers.
// Tests over many options, sections or soils loop over a table of cases. Layout tests find a
// heading first and measure columns from it, and therefore assert that it exists. Where a state is
// easier to set than to read from a file, a lambda edits the model between reading and echoing.
std::string Example(const std::string& name) {
  return Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + name);
}

TEST(InputEcho, OptionsPageOfAFullAnalysisInUsUnits) {
  // The example gives 100 iterations, a tolerance of 1e-5 in, a deflection
  // limit of 100 in, 100 increments and static loading.
  const EchoResult echo = Echo_Only(Example("soil-softclay-us.dat"));
  // An echo that ended early would make the text checks below fail without telling why, so the
  // test stops here and prints the report.
  ASSERT_EQ(echo.status(), 0) << echo.report;
  // The page is compared as one string, which fixes the order of its lines and the blank lines
  // between groups as well as the wording. The numeric values of the control options fill 12
  // characters before the unit: 1e-5 appears as "  0.1000E-04", with a mantissa below one. The
  // printing increment is the exception and is written without padding.
  const std::string block =
      "Computational Options:\n"
      " - Use unfactored loads in computations (conventional analysis)\n"
      "Engineering Units Used for Data Input and Computations:\n"
      " - US Customary System Units (pounds, feet, inches)\n\n"
      "Analysis Control Options:\n" +
      Echo_Line(" - Maximum number of iterations allowed", "         100") + "\n" +
      Echo_Line(" - Deflection tolerance for convergence", "  0.1000E-04 in") + "\n" +
      Echo_Line(" - Maximum allowable deflection", "    100.0000 in") + "\n" +
      Echo_Line(" - Number of pile increments", "         100") +
      "\n\n"
      "Loading Type and Number of Cycles of Loading:\n"
      " - Static loading specified\n\n"
      " - Use of p-y modification factors for p-y curves not selected\n"
      " - Use of layering correction not selected\n"
      " - No distributed lateral loads are entered\n"
      " - Loading by lateral soil movements acting on pile not selected\n"
      " - Input of shear resistance at the pile tip not selected\n"
      " - Computation of pile-head foundation stiffness matrix not selected\n"
      " - Push-over analysis of pile not selected\n"
      " - Buckling analysis of pile not selected\n\n"
      "Output Options:\n"
      " - Output files use decimal points to denote decimal symbols.\n"
      " - Values of pile-head deflection, bending moment, shear force, and \n"
      "   soil reaction are printed for full length of pile.\n" +
      Echo_Line(" - Printing Increment (nodal spacing of output points)", "1") +
      "\n"
      " - No p-y curves to be computed and reported for user-specified depths\n"
      " - Print using wide report formats\n\n\n\n";
  EXPECT_TRUE(Contains(echo.report, block));
  // "Program Options and Settings" has 28 characters: it starts in column 27.
  EXPECT_TRUE(
      Contains(echo.report, "\n" + std::string(26, ' ') + "Program Options and Settings\n"));
  // The message file brackets the echo with these two lines. The second one is written when the
  // echo has met no error.
  EXPECT_TRUE(Contains(echo.messages, "Output of input data begun\n\n"));
  EXPECT_TRUE(Contains(echo.messages, "Output of input data completed\n\n"));
}

TEST(InputEcho, OptionLinesFollowTheOptions) {
  // `absent` is text that the opposite setting, or a line dropped by the option, would put on the
  // page. It guards against both variants being printed together.
  struct Case {
    const char* options;
    std::string expected;
    const char* absent;
  };
  // Some cases test what stands next to each other. In the second, `absent` would match if the
  // line of the p-y factors were followed by the "not selected" line of the layering correction.
  // In the third, the expected text joins the layering line to the distributed-load line, so no
  // line about soils of the same type can stand between them.
  const Case cases[] = {
      {"Loading CYCLIC\n10\n",
       " - Cyclic loading specified\n" +
           Echo_Line(" - Number of cycles of loading", "          10 cycles ") + "\n",
       " - Static loading specified"},
      {"UseLayeringCorrection YES\nUseinSoilsofSameType NO\n",
       " - Analysis uses layering correction (Method of Georgiadis)\n"
       " - Layering correction is not computed if soil above is of same type\n",
       "not selected\n - Use of layering"},
      {"UseLayeringCorrection YES\nUseinSoilsofSameType YES\n",
       "(Method of Georgiadis)\n - No distributed lateral loads are entered\n",
       "soil above is of same type"},
      {"PrintSummaryOnly YES\n",
       " - Report only summary tables of pile-head deflection, maximum bending moment,\n"
       "   and maximum shear force in output report file.\n"
       " - No p-y curves",
       "Printing Increment"},
      {"PrintNarrowReport YES\n",
       " - Print using narrow report formats\n"
       "   (Note: Some output information is omitted from the narrow report formats)\n",
       "wide report formats"},
      {"ComputeEIOnly YES\n",
       "Computational Options:\n - Compute nonlinear bending properties of pile only\n",
       "Analysis Control Options:"},
  };
  for (const Case& c : cases) {
    // Pile supplies the same section, soil and load for each case, so the option lines are the one
    // thing that differs.
    const EchoResult echo = Echo_Only(Pile(c.options));
    EXPECT_EQ(echo.status(), 0) << c.options << echo.report;
    EXPECT_TRUE(Contains(echo.report, c.expected)) << c.options;
    EXPECT_FALSE(Contains(echo.report, c.absent)) << c.options;
  }
}

// A bending-properties-only run echoes the pile but neither soil nor loads.
TEST(InputEcho, BendingOnlyRunEchoesNoSoilOrLoading) {
  // Pile still writes the soil layers and the load case into this input. Their absence from the
  // report therefore comes from the option and not from missing data.
  const EchoResult echo = Echo_Only(Pile("ComputeEIOnly YES\n"));
  EXPECT_TRUE(Contains(echo.report, "Pile Structural Properties and Geometry"));
  EXPECT_FALSE(Contains(echo.report, "Soil and Rock Layering Information"));
  EXPECT_FALSE(Contains(echo.report, "Pile-head Loading"));
}

// The reader refuses a zero tolerance; a file without a tolerance line
// leaves it 0, which the echo replaces by 1e-6 in (2.54e-8 m).
TEST(InputEcho, ZeroToleranceIsResetToTheDefault) {
  // Set after reading, since an input text with a zero tolerance would not get past the reader.
  const auto no_tolerance = [](RunState& state) { state.model.options.ConvergenceTolerance = 0.0; };
  const EchoResult us = Echo_Only(Pile(""), no_tolerance);
  // The notice stands between the last option line and the blank lines that end the page.
  EXPECT_TRUE(Contains(
      us.report,
      " - Print using wide report formats\n"
      "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n\n\n"));
  // The echo changes the model itself, not just the printed text, so whatever uses the tolerance
  // afterwards finds the default.
  EXPECT_DOUBLE_EQ(us.state->model.options.ConvergenceTolerance, 1.0e-6);

  // The SI value is the same length: 1e-6 in x 0.0254 m/in = 2.54e-8 m. It is set without a notice
  // in the report.
  const EchoResult si = Echo_Only(Example("soil-softclayj-si.dat"), no_tolerance);
  EXPECT_FALSE(Contains(si.report, "reset by program"));
  EXPECT_DOUBLE_EQ(si.state->model.options.ConvergenceTolerance, 2.54e-8);
}

// One example file per section kind: the kind's wording and one of its
// labelled lines with the value of the input file. SI dimensions are read
// in millimetres, stored in meters and echoed again in millimetres.
TEST(InputEcho, EverySectionKindIsEchoedWithItsWordingAndDimensions) {
  // `wording` is the text after "Section 1 is ", including its article. `line` is one labelled
  // line without its line end, which is added in the comparison.
  struct Case {
    const char* file;
    const char* wording;
    std::string line;
  };
  // The form of a value depends on its size: 600 mm is written with six decimals, 1200 mm with
  // none, both in a 12-character field. The leading blanks in the expected values belong to that
  // field. Text values such as "Circular Pipe" or "W14X90" follow the equals sign without padding.
  const Case cases[] = {
      {"section-rectangular-us.dat", "a rectangular concrete pile",
       Echo_Line("   Width of section", "   18.000000 in")},
      {"section-drilledshaft-si.dat", "a round drilled shaft, bored pile, or CIDH pile",
       Echo_Line("   Shaft Diameter", "       1200. mm")},
      {"section-casedshaft-us.dat", "a drilled shaft with permanent casing",
       Echo_Line("   Casing outside diameter", "   48.000000 in")},
      {"section-casedcore-si.dat", "a drilled shaft with casing and pipe core",
       Echo_Line("   Casing outside diameter", "       1500. mm")},
      {"section-steelpipe-us.dat", "a steel pipe pile",
       Echo_Line("   Pile diameter", "   24.000000 in")},
      {"section-roundprestressed-si.dat", "a round prestressed concrete pile",
       Echo_Line("   Pile Diameter", "  600.000000 mm")},
      {"section-roundvoid-us.dat", "a circular prestressed concrete pile with void",
       Echo_Line("   Void Diameter", "   26.000000 in")},
      {"section-squareprestressed-us.dat", "a square prestressed concrete pile",
       Echo_Line("   Corner Chamfer", "    1.000000 in")},
      {"section-squarevoid-si.dat", "a square prestressed concrete pile with void",
       Echo_Line("   Corner Chamfer", "   25.000000 mm")},
      {"section-octagonal-us.dat", "an octagonal prestressed concrete pile",
       Echo_Line("   Pile Width", "   24.000000 in")},
      {"section-octagonalvoid-si.dat", "an octagonal prestressed concrete pile with void",
       Echo_Line("   Void Diameter", "  380.000000 mm")},
      {"section-elastic-us.dat", "an elastic pile",
       Echo_Line("   Cross-sectional Shape", "Circular Pipe")},
      // EI = 11,000,000 kPa x 2.1333e9 mm^4 x 1e-12 m^4/mm^4 = 23466.3 kN-m^2.
      {"section-elasticplastic-si.dat", "an elastic pile with a specified moment capacity",
       Echo_Line("   Elastic bending stiffness at top of section", "      23466. kN-m^2")},
      {"section-hstrong-us.dat", "a H strong axis steel pile",
       Echo_Line("   Pile width", "   14.700000 in")},
      {"section-hweak-si.dat", "a H weak axis steel pile",
       Echo_Line("   Pile width", "  351.000000 mm")},
      {"section-aiscstrong-us.dat", "a AISC strong axis steel pile",
       Echo_Line("   AISC Section Name          ", "W14X90")},
      {"section-aiscpipe-si.dat", "a AISC pipe steel pile",
       Echo_Line("   Pile diameter", "  323.800000 mm")},
      {"section-userdefined-us.dat", "a pile with user-defined nonlinear bending properties",
       Echo_Line("   Number of Moment-vs.-EI Points on Curve 1", "           4")},
      {"section-usercurvature-si.dat", "a pile with user-defined nonlinear bending properties",
       Echo_Line("   Number of Moment-vs.-Curvature Points on Curve 1", "           4")},
  };
  for (const Case& c : cases) {
    const EchoResult echo = Echo_Only(Example(c.file));
    EXPECT_EQ(echo.status(), 0) << c.file << echo.report;
    // The line end matters, because some wordings begin with another one: "an elastic pile" also
    // starts the line of the pile with a specified moment capacity, and the square pile that of
    // the square pile with void.
    EXPECT_TRUE(Contains(echo.report, std::string("   Section 1 is ") + c.wording + "\n"))
        << c.file;
    // Here the line end makes sure that nothing follows the unit.
    EXPECT_TRUE(Contains(echo.report, c.line + "\n")) << c.file;
  }
}

TEST(InputEcho, ElasticPlasticSectionEndsWithBothShearCapacities) {
  const EchoResult echo = Echo_Only(Example("section-elasticplastic-si.dat"));
  // Top and bottom have different values, so exchanging the two ends would fail. The larger
  // inertia takes the exponent form, while 675000000 is still written out.
  EXPECT_TRUE(Contains(
      echo.report, Echo_Line("   Moment of Inertia at Top", "  0.2133E+10 mm^4") + "\n" +
                       Echo_Line("   Moment of Inertia at Bottom", "  675000000. mm^4") + "\n"));
  // The two capacities must be on consecutive lines, and 150 and 90 kN tell the top from the
  // bottom.
  EXPECT_TRUE(Contains(echo.report,
                       Echo_Line("   Shear Capacity at top of section", "  150.000000 kN") + "\n" +
                           Echo_Line("   Shear Capacity at bottom of section", "   90.000000 kN") +
                           "\n"));
}

// The table of diameters: one row per section property point, depth F10.3
// and diameter F13.4 inches or F13.2 millimetres.
TEST(InputEcho, DiameterTableInBothUnitSystems) {
  // Depth 20 appears twice on purpose: the section from 0 to 20 ft ends there and the one from 20
  // to 50 ft begins. Rows belong to property points, so equal depths are not merged even when the
  // diameters agree.
  const EchoResult us = Echo_Only(Example("section-rectangular-us.dat"));
  EXPECT_TRUE(Contains(us.report,
                       " No.            feet             inches   \n"
                       "-----      -------------     -------------\n"
                       "    1             0.000           18.0000\n"
                       "    2            20.000           18.0000\n"
                       "    3            20.000           18.0000\n"
                       "    4            50.000           18.0000\n"));
  // The total length agrees with the depth in the last row of the table.
  EXPECT_TRUE(Contains(us.report, Echo_Line("Total length of pile ", "      50.000 ft") + "\n"));
  const EchoResult si = Echo_Only(Example("section-drilledshaft-si.dat"));
  EXPECT_TRUE(Contains(si.report,
                       " No.           meters         millimeters \n"
                       "-----      -------------     -------------\n"
                       "    1             0.000           1200.00\n"
                       "    2            20.000           1200.00\n"));
  // No heading word crosses the gap between two dash runs, and none runs
  // past the last one.
  const std::string dashes = "-----      -------------     -------------";
  // The check runs on both reports because their unit words differ in length and are placed
  // differently.
  for (const std::string* report : {&us.report, &si.report}) {
    // The match starts at the line end of the units line, directly above the dashes. Without a
    // match the positions below would mean nothing, hence the assertion.
    const std::size_t dash_at = report->find("\n" + dashes + "\n");
    ASSERT_NE(dash_at, std::string::npos);
    // The search starts one character before that line end; otherwise it would find the same one
    // again. Adding 1 moves from the previous line end to the first character of the units line.
    const std::size_t unit_at = report->rfind('\n', dash_at - 1) + 1;
    const std::string units = report->substr(unit_at, dash_at - unit_at);
    // Trailing blanks are allowed, as only the last non-blank column counts. A line of nothing but
    // blanks gives npos, the largest value, and fails.
    EXPECT_LE(units.find_last_not_of(' '), dashes.size() - 1) << units;
    // Both lengths bound the loop, since the units line may be shorter than the dashes or, through
    // trailing blanks, longer.
    for (std::size_t c = 0; c < units.size() && c < dashes.size(); ++c) {
      if (dashes[c] == ' ') {
        // A blank in the dash line is a gap between columns and must be blank in the units line
        // too. The message counts columns from 1, the index from 0.
        EXPECT_EQ(units[c], ' ') << units << " column " << c + 1;
      }
    }
  }
}

TEST(InputEcho, UserDefinedCurveTableHasUnitsUnderItsHeadings) {
  const EchoResult echo = Echo_Only(Example("section-usercurvature-si.dat"));
  const std::string head =
      "   Point         Bending Moment            Computed EI            Bending Curvature \n";
  // The heading has to be present before its position is used; adding its length to npos would
  // wrap around.
  ASSERT_TRUE(Contains(echo.report, head));
  // `head` includes its line end, so this is the first character of the units line.
  const std::size_t at = echo.report.find(head) + head.size();
  const std::string units = echo.report.substr(at, echo.report.find('\n', at) - at);
  // Each unit ends in the last column of its heading.
  EXPECT_EQ(units.find("kN-meters") + 9, head.find("Bending Moment") + 14);
  // "kN-m2" cannot be found inside "kN-meters", so this is the unit of the second column.
  // "Computed EI" has 11 characters, so an offset of 14 puts the end of the unit three columns
  // beyond the last letter of that heading.
  EXPECT_EQ(units.find("kN-m2") + 5, head.find("Computed EI") + 14);
  // Both lengths are counted by hand: 13 characters for the unit and 17 for the heading.
  EXPECT_EQ(units.find("radians/meter") + 13, head.find("Bending Curvature") + 17);
}

// Every p-y model's description, and a labelled line of several models.
TEST(InputEcho, EverySoilModelIsDescribed) {
  // `line` may also be a note or several lines of a table. It is therefore searched for as it
  // stands, without an added line end.
  struct Case {
    const char* file;
    const char* description;
    std::string line;
  };
  // Where top and bottom values differ in a file, the label says which end is meant. Number forms
  // follow the size here too: 1000 pci keeps its six decimals, 1100 psf has none. The
  // user-specified curve is checked through its units line, the dashes and its first two points,
  // (0, 0) and (0.002 m, 20 kN/m).
  const Case cases[] = {
      {"soil-softclay-us.dat", "soft clay, p-y criteria by Matlock, 1970",
       Echo_Line("   Undrained cohesion at bottom of layer", "       1100. psf")},
      {"soil-softclayj-si.dat", "soft clay with user-defined J, p-y criteria by Matlock, 1970",
       Echo_Line("   p-y J factor at top of layer", "    0.500000")},
      {"soil-stfclybw-us.dat", "stiff clay with water-induced erosion",
       Echo_Line("   Subgrade k at bottom of layer", " 1000.000000 pci")},
      {"soil-stfclyaw-si.dat", "stiff clay without free water",
       Echo_Line("   Epsilon-50 at bottom of layer", "    0.004000")},
      {"soil-stfclyak-us.dat", "stiff clay with user-defined k-value",
       Echo_Line("   Subgrade k at top of layer", " 1000.000000 pci")},
      {"soil-sand-us.dat", "sand, p-y criteria by Reese et al., 1974",
       Echo_Line("   Friction angle at top of layer", "   32.000000 degrees")},
      {"soil-apisand-si.dat", "sand, p-y criteria by API RP-2A, 1987",
       "   NOTE: Default values for subgrade k will be computed for this layer."},
      {"soil-liqsand-si.dat", "liquefiable sand, by Rollins et al., 2004",
       Echo_Line("   Effective unit weight at top of layer", "    9.000000 kN/m3")},
      {"soil-hyliqsnd-us.dat", "hybrid liquefied sand, by Franke & Rollins, 2013",
       Echo_Line("   SPT (N1)60-cs at top of layer", "    8.000000 blows/ft")},
      {"soil-weakrock-us.dat", "weak rock, p-y criteria by Reese, 1997",
       Echo_Line("   RQD of rock at top of layer", "   50.000000 %")},
      {"soil-vuggyls-us.dat", "strong rock (vuggy limestone)",
       Echo_Line("   Uniaxial compressive strength at top of layer", "       2000. psi")},
      {"soil-piedmont-si.dat", "Piedmont residual soil",
       Echo_Line("   Dilatometer modulus at bottom of layer", "      35000. kPa")},
      {"soil-massrock-si.dat", "massive rock, p-y criteria by Liang et al., 2009",
       "   The rock type is (sedimentary) sandstones, Hoek-Brown Material Constant mi = 17"},
      {"soil-ksloess-us.dat", "loess silt",
       Echo_Line("   Cone tip resistance at bottom of layer", "  450.000000 psi")},
      {"soil-cemsilt-si.dat", "cemented silt with cohesion and friction",
       Echo_Line("   Friction angle at bottom of layer", "   32.000000 degrees")},
      {"soil-elastsg-us.dat", "modelled using an elastic subgrade modulus",
       Echo_Line("   Elastic subgrade at bottom of layer", "  600.000000 pci")},
      {"soil-userpy-si.dat", "modelled using user-specified p-y curves",
       "   y, meters          p, kN/m    \n---------------   ---------------\n"
       "        0.00000           0.00000\n        0.00200          20.00000\n"},
  };
  for (const Case& c : cases) {
    const EchoResult echo = Echo_Only(Example(c.file));
    EXPECT_EQ(echo.status(), 0) << c.file << echo.report;
    // The layer number before " is " is left out of the match. The line end requires the complete
    // description, so a model cannot pass on the beginning of another one's text.
    EXPECT_TRUE(Contains(echo.report, std::string(" is ") + c.description + "\n")) << c.file;
    EXPECT_TRUE(Contains(echo.report, c.line)) << c.file;
  }
}

// Rock type codes: the groups of the Hoek-Brown table at their boundaries,
// user-defined mi = code - 39 for 43 to 71, and no line outside 1 to 71.
TEST(InputEcho, RockTypeLinesCoverTheWholeCodeRange) {
  // A null `line` means that no rock type line may be printed for the code.
  struct Case {
    int code;
    const char* line;
  };
  // The pairs 15 and 16, 25 and 26, and 42 and 43 straddle the changes of group. Codes 0 and 72
  // lie just outside the range. For the user-defined codes the ends give 43 - 39 = 4 and 71 - 39 =
  // 32.
  const Case cases[] = {
      {1, "(sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12\n"},
      {15, "(sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = 10\n"},
      {16, "(metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26\n"},
      {25, "(metamorphic) slates, Hoek-Brown Material Constant mi = 7\n"},
      {26, "(igneous) agglomerate, Hoek-Brown Material Constant mi = 19\n"},
      {35, "(igneous) granite, Hoek-Brown Material Constant mi = 32\n"},
      {42, "(igneous) tuff, Hoek-Brown Material Constant mi = 13\n"},
      {43, "(unclassified) User-defined Hoek-Brown Material Constant mi = 4\n"},
      {71, "(unclassified) User-defined Hoek-Brown Material Constant mi = 32\n"},
      {0, nullptr},
      {72, nullptr},
  };
  for (const Case& c : cases) {
    // Only the code at the top point of layer 1 is replaced, and that is enough to change the
    // line. The lambda may hold `c` by reference because Echo_Only calls it before returning.
    const EchoResult echo = Echo_Only(Example("soil-massrock-si.dat"), [&](RunState& state) {
      state.model.soil.point[Top_Point(1)].rock_type = c.code;
    });
    // The null case has to be taken first, as appending a null pointer to a string is undefined.
    if (c.line == nullptr) {
      EXPECT_FALSE(Contains(echo.report, "The rock type is")) << c.code;
    } else {
      EXPECT_TRUE(Contains(echo.report, std::string("   The rock type is ") + c.line)) << c.code;
    }
  }
}

TEST(InputEcho, SlopeAndBatterInDegreesAndRadiansWithTheDecimalComma) {
  // 5 degrees = 5 x 3.141592653589793 / 180 = 0.0873 radians.
  const std::string input = Pile("", "PILE BATTER AND SLOPE\n5\n0\n");
  // The first value of the input, 5, is echoed as the ground slope and the second as the batter,
  // the reverse of the order in the section title. The radians line has an empty label: Echo_Line
  // then writes 55 blanks before the equals sign.
  const std::string expected = Echo_Line("Ground Slope Angle", "       5.000 degrees") + "\n" +
                               Echo_Line("", "       0.087 radians") + "\n\n" +
                               Echo_Line("Pile Batter Angle", "       0.000 degrees") + "\n";
  EXPECT_TRUE(Contains(Echo_Only(input).report, expected));

  // Changing every point to a comma gives the right text because points occur in this block only
  // inside numbers.
  std::string comma = expected;
  for (char& ch : comma) {
    if (ch == '.') ch = ',';
  }
  // The decimal comma is the last parameter of Echo_Only, so an edit that does nothing has to be
  // passed before it.
  const EchoResult echo = Echo_Only(
      input, [](RunState&) {}, true);
  EXPECT_TRUE(Contains(echo.report, comma));
  EXPECT_TRUE(
      Contains(echo.report, " - Output files use decimal commas to denote decimal symbols.\n"));
  // Integers and the texts of the page keep their form.
  EXPECT_TRUE(Contains(echo.report, Echo_Line(" - Number of pile increments", "         100")));
  // The comma also replaces the point in exponent form.
  EXPECT_TRUE(Contains(echo.report,
                       Echo_Line(" - Deflection tolerance for convergence", "  0,1000E-04 in")));
}

TEST(InputEcho, PileHeadLoadingTableLinesUpUnderItsHeadings) {
  // The three loads differ in type and in the last number, which asks for the pile-length study.
  // Type 1 with 2 gives Yes and type 3 with 1 gives No. Type 5, which prescribes deflection and
  // slope, gives N.A.
  const std::string input = With_Options(
      "", kElasticSection60Ft + Soft_Clay("0.0", "70.0") +
              "LOADING\n3\n1 1 20000.0 0.0 100000.0 2\n2 5 0.5 0.01 0.0 1\n3 3 100 2.0E9 0 1\n");
  const EchoResult echo = Echo_Only(input);
  // Both heading lines are kept as complete strings, since column positions are taken from them
  // later.
  const std::string head1 =
      "Load    Load         Condition               Condition            Axial Thrust      "
      "Compute Top y \n";
  const std::string head2 =
      " No.    Type             1                       2                 Force, lbs      vs. "
      "Pile Length\n";
  ASSERT_TRUE(Contains(echo.report, "Number of loads specified = 3\n\n" + head1 + head2));
  // `head2` ends with its line end, so the first load row begins right here.
  const std::size_t first = echo.report.find(head2) + head2.size();
  // Rows are numbered from 1: row(3) skips two line ends and then takes the text up to the next
  // one, without it.
  const auto row = [&](int n) {
    std::size_t at = first;
    for (int i = 1; i < n; ++i) at = echo.report.find('\n', at) + 1;
    return echo.report.substr(at, echo.report.find('\n', at) - at);
  };
  // "Axial Thrust" has 12 characters, so this is the column just after the heading.
  const std::size_t thrust_end = head1.find("Axial Thrust") + 12;
  const std::size_t study = head1.find("Compute Top y");
  // "100000." has 7 characters. Adding them gives the end of the number, which must coincide with
  // the end of the heading: the thrust is right-aligned.
  EXPECT_EQ(row(1).find("100000.") + 7, thrust_end) << row(1);
  EXPECT_TRUE(Contains(row(1), "V =       20000. lbs    M =       0.0000 in-lb"));
  // The searched text starts with a blank, so the word itself begins four columns after the start
  // of "Compute Top y". The three answers share that column and are thus left-aligned.
  EXPECT_EQ(row(1).find(" Yes"), study + 3) << row(1);
  EXPECT_TRUE(Contains(row(2), "y =     0.500000 in     S =     0.010000 radians"));
  EXPECT_EQ(row(2).find(" N.A."), study + 3) << row(2);
  // The stiffness 2.0E9 is printed with a mantissa below one, as 0.2000E+10.
  EXPECT_TRUE(Contains(row(3), "R =   0.2000E+10 in-lb/rad"));
  EXPECT_EQ(row(3).find(" No"), study + 3) << row(3);
  EXPECT_TRUE(Contains(echo.report,
                       "Thrust force is assumed to be acting axially for all pile "
                       "batter angles.\n\n\n"));

  // Without a pile-length study the last column is left out.
  const EchoResult plain = Echo_Only(Pile(""));
  // The line end directly after "Axial Thrust" shows that neither the study heading nor trailing
  // blanks remain. One load asking for a study is enough to bring the column in, as in the table
  // above.
  EXPECT_TRUE(Contains(plain.report, "Axial Thrust\n No.    Type"));
  EXPECT_TRUE(Contains(plain.report, "Force, lbs\n"));
}

// Distributed-load depths are held in inches in US runs; the echo gives
// them in feet like the other depths of the input.
TEST(InputEcho, ProfileTablesOfMultipliersMovementsAndDistributedLoads) {
  // The order of the blocks matters. The multipliers stand between soil and loading. The
  // distributed load has no title of its own: its count, 2, and its points follow the last load
  // case within LOADING. The soil movements come after that.
  const std::string input =
      With_Options("UsePYModifiers YES\nUseSoilMovement ONE\nUseDistributedLoading ONE\n",
                   kElasticSection60Ft + Soft_Clay("0.0", "70.0") +
                       "GROUPEFF\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.5\n" +
                       "LOADING\n1\n1 1 20000.0 0.0 100000.0 1\n2\n1 0.0 10.0\n2 10.0 5.0\n" +
                       "SOIL MOVEMENTS\n2\n1 0.0 1.5\n2 20.0 0.0\n");
  const EchoResult echo = Echo_Only(input);
  // An error in an earlier block could end the echo before the later tables, so the status is
  // settled first.
  ASSERT_EQ(echo.status(), 0) << echo.report;
  // Depths have three decimals here and multipliers four; the table of soil movements below uses
  // five for both of its columns.
  EXPECT_TRUE(Contains(echo.report,
                       "Distribution of p-y modifiers with depth defined using 2 points\n\n"
                       "Point      Depth X         p-mult         y-mult\n"
                       " No.          ft\n"
                       "-----     ----------     ----------     ----------\n"
                       "  1            0.000         0.8000         1.0000\n"
                       "  2           10.000         0.6000         1.5000\n"));
  EXPECT_TRUE(Contains(echo.report,
                       "Profile of soil movement with depth defined using 2 points\n\n"
                       "Point       Depth X     Soil Movement\n"
                       " No.       ft              in\n"
                       "-----     ----------    -------------\n"
                       "  1          0.00000        1.50000\n"
                       "  2         20.00000        0.00000\n"));
  // The second point is held as 10 x 12 = 120 in, and the depth column must show 10.000 ft again.
  // The load stays per inch.
  EXPECT_TRUE(Contains(echo.report,
                       "Distributed lateral load intensity defined using 2 points\n\n"
                       "Point           Depth X            Dist. Load\n"
                       " No.                ft                  lb/in\n"
                       "-----          ----------          ----------\n"
                       "  1               0.000              10.000\n"
                       "  2              10.000               5.000\n"));
}

TEST(InputEcho, ControlDataOfTheOptionalAnalyses) {
  // The stiffness data are read as method 2, 11 points, distribution 1, then 0.5 in and 0.01
  // radians. The pushover data announce 3 displacements before listing them, so count and list
  // must be changed together.
  const std::string input =
      With_Options("ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n",
                   kElasticSection60Ft + Soft_Clay("0.0", "70.0") + kOneLoadCase +
                       "FOUNDATION STIFFNESS\n2\n11\n1\n0.5\n0.01\n"
                       "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.1\n0.4\n0.9\n2500\n"
                       "PILE BUCKLING ANALYSIS DATA\n1\n11\n100\n200\n0.001\n1e9\n300000\n");
  const EchoResult echo = Echo_Only(input);
  ASSERT_EQ(echo.status(), 0) << echo.report;
  // The report does not follow the order of the input: the two limits of method 2 come before the
  // number of points and their distribution.
  EXPECT_TRUE(Contains(
      echo.report, "  Computation Method 2 - Use user-specified maximum pile-head displacements\n" +
                       Echo_Line("  - Maximum pile-head displacement", "    0.500000 in") + "\n" +
                       Echo_Line("  - Maximum pile-head rotation    ", "    0.010000 radians") +
                       "\n" + Echo_Line("  Number of K-matrix points to generate", "          11") +
                       "\n" + Echo_Line("  Point distribution method", "arithmetic distribution") +
                       "\n"));
  // The displacements are listed in input order, numbered from 1, one row for each of the 3
  // announced values.
  EXPECT_TRUE(
      Contains(echo.report, Echo_Line("Pile-head fixity condition", "fixed head") +
                                "\n  Number of user-defined pushover displacement values = 3\n\n"
                                "     Point          Displacement\n"
                                "                    in\n"
                                "         1              0.100000\n"
                                "         2              0.400000\n"
                                "         3              0.900000\n"));
  EXPECT_TRUE(Contains(echo.report,
                       "Pile-head fixity condition for pile buckling analysis  = shear and slope\n"
                       "Number of axial loads for buckling analysis            =           11\n"));
  // This slope is written with seven decimals, whereas the pile-head rotation of the stiffness
  // data has six.
  EXPECT_TRUE(Contains(echo.report,
                       Echo_Line("Pile-head slope for buckling analysis", "   0.0010000 radians")));
  EXPECT_TRUE(Contains(
      echo.report, "Maximum compression load for buckling analysis         =      300000. lbs\n"));
}

TEST(InputEcho, PrintedPYDepthsBelowThePileHeadAndTheGround) {
  // Both depths lie between the ground at 5 ft and the tip at 60 ft, so they pass the checks on
  // printing depths and the status stays 0.
  const std::string input =
      Pile("PrintPYCurves YES\n", "", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10\n2 25.5\n",
           Soft_Clay("5.0", "70.0"));
  const EchoResult echo = Echo_Only(input);
  ASSERT_EQ(echo.status(), 0) << echo.report;
  EXPECT_TRUE(Contains(
      echo.report, "Lateral load-transfer (p-y) curves are computed and output at 2 depths.\n"));
  // The second depth is counted from the ground surface: 10 - 5 = 5 ft and 25.5 - 5 = 20.5 ft.
  // With the ground at the pile head the two columns would agree, which is why the soil starts at
  // 5 ft here.
  EXPECT_TRUE(Contains(echo.report,
                       "-----      ---------------------      --------------------------\n"
                       "  1                10.000                      5.000\n"
                       "  2                25.500                     20.500\n\n"
                       "Depth of ground surface below top of pile = 5.000 ft\n"));
}

}  // namespace
}  // namespace ravok::test
