// The p-y framework: multipliers, dispatch of layers to their models, the
// printed curves' report table and plot records, Input Data Error 23,
// equivalent depths, and the soil-movement load term.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "pycurves/py_model.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// Soft clay, gamma' = 50 pcf, c = 600 psf, eps50 = 0.01 throughout; a 24-in
// pile, 50 ft, 6-in increments. At 10 ft (z = 120 in):
//   N_p = 3 + (50/1728)(120)/(600/144) + 0.5 (120)/24 = 6.33333,
//   p_u = 6.33333 (600/144)(24) = 633.333 lb/in, y50 = 0.6 in.
const LayerInput kClay{1, 0.0, 70.0, "50 600 0.01", "50 600 0.01"};
const double kPu10 = (3.0 + (50.0 / 1728.0) * 120.0 / (600.0 / 144.0) + 2.5) * 600.0 / 144.0 * 24.0;

std::string Padded(const std::string& fields, const std::string& label) {
  return fields + std::string(104 - fields.size(), ' ') + label;
}

TEST(PYMultiplierTest, InterpolatedWithDepthAndStepsTakeTheDeeperRow) {
  auto state = std::make_unique<RunState>();
  MultiplierTable& table = state->model.loading.multipliers;
  // depth, p-multiplier, y-multiplier; a step at 20.
  const double rows[][3] = {{10, 1.0, 1.0}, {20, 0.5, 2.0}, {20, 0.8, 3.0}, {40, 0.6, 1.0}};
  table.nPoints = 4;
  for (std::size_t k = 0; k < 4; ++k) {
    table.depth[k] = rows[k][0];
    table.p_multiplier[k] = rows[k][1];
    table.y_multiplier[k] = rows[k][2];
  }
  struct Case {
    double x, p, y;
  };
  const Case on[] = {{5, 1.0, 1.0},  {10, 1.0, 1.0}, {15, 0.75, 1.5}, {20, 0.8, 3.0},
                     {30, 0.7, 2.0}, {40, 0.6, 1.0}, {41, 1.0, 1.0}};
  state->model.options.b_UsePYModifiers = true;
  for (const Case& c : on) {
    EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(*state, c.x), c.p) << c.x;
    EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(*state, c.x), c.y) << c.x;
  }
  state->model.options.b_UsePYModifiers = false;
  for (const Case& c : on) {
    EXPECT_EQ(fn_p_Multiplier_at_Depth_X(*state, c.x), 1.0) << c.x;
    EXPECT_EQ(fn_y_Multiplier_at_Depth_X(*state, c.x), 1.0) << c.x;
  }
  // A single row is no table.
  state->model.options.b_UsePYModifiers = true;
  table.nPoints = 1;
  EXPECT_EQ(fn_p_Multiplier_at_Depth_X(*state, 10.0), 1.0);
  EXPECT_EQ(fn_y_Multiplier_at_Depth_X(*state, 10.0), 1.0);
}

// Every type code has its row, in code order; the codes without a model
// have none, and the models this build provides are all reachable.
TEST(PYRegistryTest, EveryTypeCodeHasItsRow) {
  constexpr const char* kNames[] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW",  "StfClyAK",
                                    "Sand",     "API Sand", "Liq Sand", "HyLiqSnd",  "WeakRock",
                                    "Vuggy LS", "Piedmont", "MassRock", "KS Loess",  "Cem Silt",
                                    "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
  for (int code = 1; code <= kSoilTypeCodes; ++code) {
    const SoilType* type = Soil_Type(code);
    ASSERT_NE(type, nullptr) << code;
    EXPECT_EQ(type->name, kNames[code - 1]) << code;
    EXPECT_EQ(type->computation.empty(), code > kLastSoilModel) << code;
    EXPECT_EQ(type->property_fields.empty(), code > kLastSoilModel) << code;
    if (code <= kLastSoilModel) {
      EXPECT_EQ(type->property_fields.substr(0, type->name.size()), type->name) << code;
    }
  }
  EXPECT_EQ(Soil_Type(0), nullptr);
  EXPECT_EQ(Soil_Type(kSoilTypeCodes + 1), nullptr);
  for (int code :
       {kSoftClay, kSoftClayWithJ, kStiffClayFreeWater, kStiffClayNoWater, kStiffClayNoWaterK,
        kSandReese, kApiSand, kLiquefiedSand, kHybridLiquefiedSand, kWeakRock, kVuggyLimestone,
        kPiedmont, kMassiveRock, kLoess, kCementedSilt, kElasticSubgrade, kUserPYCurves}) {
    EXPECT_NE(Soil_Type(code)->routine, nullptr) << code;
  }
}

// A type code without a p-y model (codes 18 to 20) is left without a
// modulus update and raises nothing: every soil and rock type of the input
// has its model.
TEST(PYRegistryTest, TypesWithoutAModelAreLeftAlone) {
  const std::vector<LayerInput> layers = {kClay,
                                          {kVuggyLimestone, 70.0, 100.0, "140 1500", "140 1500"}};
  PYRun run(Pile_Input("", layers, "", "", 90.0));
  RunState& state = run.state();
  state.model.soil.i_SoilLayer_py_Type[1] = 18;  // "Frz Soil"
  const int node = state.nodes.i_TopNodeInLayer[2];
  ASSERT_GT(node, 0);
  state.nodes.Es_Node[static_cast<std::size_t>(node)] = 123.0;
  Set_Up_PY_For_Load_Case(state);
  Compute_Soil_Moduli(state);
  EXPECT_EQ(run.status(), 0);
  EXPECT_EQ(state.nodes.Es_Node[static_cast<std::size_t>(node)], 123.0);
}

// Each printed depth is evaluated by the model of the layer that holds it,
// and the layer table of the nodes is the analysis's again afterwards.
TEST(PYPrintTest, PrintedDepthsGoToTheirLayers) {
  const std::vector<LayerInput> layers = {{1, 0.0, 20.0, "50 600 0.01", "50 600 0.01"},
                                          {2, 20.0, 70.0, "50 600 0.01 0.5", "50 600 0.01 0.5"}};
  PYRun run(Pile_Input("PrintPYCurves YES\n", layers, "", Printed_Depths({10.0, 30.0, 40.0})));
  RunState& state = run.state();
  const auto top = state.nodes.i_TopNodeInLayer;
  const auto bottom = state.nodes.i_BottomNodeInLayer;
  Print_PY_Curves_At_Depths(state);
  ASSERT_EQ(run.status(), 0);
  EXPECT_EQ(state.nodes.i_TopNodeInLayer, top);
  EXPECT_EQ(state.nodes.i_BottomNodeInLayer, bottom);
  const PYOutputs& out = run.Finish();
  EXPECT_TRUE(
      Contains(out.messages, "\nComputing p-y curves for output at user-specified depths.\n"));
  EXPECT_TRUE(Contains(out.report, "p-y Curves Reported for Specified Depths\n"));
  const std::vector<std::string> blocks = PY_Blocks(out.report);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_TRUE(Contains(blocks[0], "Soft Clay Criteria for Static Loading"));
  EXPECT_EQ(Labelled(blocks[0], "Soil Layer Number"), 1.0);
  for (std::size_t b = 1; b < 3; ++b) {
    EXPECT_TRUE(Contains(blocks[b], "Soft Clay Criteria with J for Static Loading"));
    EXPECT_EQ(Labelled(blocks[b], "Soil Layer Number"), 2.0);
    EXPECT_NEAR(Labelled(blocks[b], "Depth of top of Layer 2 below pile head"), 20.0, 5.0e-4);
  }
  EXPECT_EQ(Plot_Records(out.plot, "Line 6 :")[0],
            Padded("    3", "Line 6 : number of output p-y curves"));
}

// Plot records of printed curves, column by column: one curve per depth on
// flat ground; a (+) and a (-) curve per depth on sloping ground, with the
// direction index and curve numbers 2k - 1 and 2k.
TEST(PYPrintTest, PlotRecords) {
  {
    PYRun run(Pile_Input("PrintPYCurves YES\n", {kClay}, "", Printed_Depths({10.0, 40.0})));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const std::string& plot = run.Finish().plot;
    EXPECT_EQ(Plot_Records(plot, "Line 6 :"),
              std::vector<std::string>{Padded("    2", "Line 6 : number of output p-y curves")});
    const std::string label7 =
        "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    EXPECT_EQ(Plot_Records(plot, "Line 7:"),
              (std::vector<std::string>{Padded("  0.1200000E+03   17", label7 + "1"),
                                        Padded("  0.4800000E+03   17", label7 + "2")}));
    const std::vector<std::string> first = Plot_Records(plot, "Line 8(1)");
    ASSERT_EQ(first.size(), 17u);
    const std::string label8 = "Line 8(1): y(in), p(lb/in), for soft clay";
    EXPECT_EQ(first[0], Padded("  0.0000000E+00  0.0000000E+00", label8));
    // y = (2/15)^3 (0.6) = 0.00142222 in, p = p_u / 15 = 42.2222 lb/in.
    EXPECT_EQ(first[1], Padded("  0.1422222E-02  0.4222222E+02", label8));
    EXPECT_EQ(Plot_Records(plot, "Line 8(2)").size(), 17u);
  }
  {
    PYRun run(Pile_Input("PrintPYCurves YES\n", {kClay}, "PILE BATTER AND SLOPE\n5\n0\n",
                         Printed_Depths({10.0})));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const std::string& plot = run.Finish().plot;
    EXPECT_EQ(Plot_Records(plot, "Line 6 :")[0],
              Padded("    2", "Line 6 : number of output p-y curves"));
    EXPECT_EQ(
        Plot_Records(plot, "Line 7:"),
        (std::vector<std::string>{
            Padded("  0.1200000E+03   17    1",
                   "Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 1"),
            Padded("  0.1200000E+03   17    2",
                   "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 2")}));
    EXPECT_EQ(Plot_Records(plot, "Line 8(2): y(in), p(lb/in), for soft clay").size(), 17u);
  }
  {
    // SI, API form: its own Line 7 wording without directions.
    const LayerInput layer{2, 0.0, 20.0, "8 30 0 0.25", "8 30 0 0.25"};
    PYRun run(Pile_Input("PrintPYCurves YES\n", {layer}, "", Printed_Depths({3.0}), 15.0, true));
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0);
    const std::string& plot = run.Finish().plot;
    EXPECT_EQ(Plot_Records(plot, "Line 7:")[0],
              Padded("  0.3000000E+01   17",
                     "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. 1"));
    EXPECT_EQ(Plot_Records(plot, "Line 8(1): y(m),  p(kN/m),  for API soft clay").size(), 17u);
  }
}

// Rows of a printed curve: each value zeroed below 1e-12 in magnitude, then
// written in a 12-column cell whose layout depends on its magnitude, the two
// cells ending under their 15-column headings.
TEST(PYPrintTest, RowLayout) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.IUNITS = 1;
  Open_Output(state->report, dir.File("report.txt"), false);
  Print_PY_Heading(*state);
  const struct {
    double y, p;
  } rows[] = {
      {0.0, 0.0}, {1.0e-13, -1.0e-13}, {0.0005, 123456.7}, {2.0e8, std::nan("")}, {1.0e-6, -5.5}};
  for (const auto& row : rows) Print_PY_Row(*state, row.y, row.p);
  Close_Output(state->report);
  EXPECT_EQ(Read_File(dir.File("report.txt")),
            "\n"
            "   y, inches         p, lbs/in   \n"
            "---------------   ---------------\n"
            "        0.00000           0.00000\n"
            "        0.00000           0.00000\n"
            "     0.00050000           123457.\n"
            "    0.20000E+09      Not-a-Number\n"
            "    0.10000E-05          -5.50000\n");
}

// A printed depth above the ground surface: Input Data Error 23 in both
// files, a Line 7 record with no points, and the run status 123.
TEST(PYPrintTest, DepthAboveTheGroundSurface) {
  PYRun run(Pile_Input("PrintPYCurves YES\n", {{1, 5.0, 70.0, "50 600 0.01", "50 600 0.01"}}, "",
                       Printed_Depths({2.0, 10.0})));
  Print_PY_Curves_At_Depths(run.state());
  // The error is non-fatal: the depth is left out, the next one is printed
  // and the run status is unchanged.
  EXPECT_EQ(run.status(), 0);
  const PYOutputs& out = run.Finish();
  const std::string block =
      "**** Input Data Error No. 23 (This error is non-fatal) ****\n\n"
      "p-y curves cannot be generated at depth number 1\n"
      "The specified depth for the generated p-y curve is 2.000 ft\n"
      "This depth is above the ground surface for this soil profile.\n\n"
      "The elevation of the ground surface is 5.000 ft below the top of the pile.\n\n";
  EXPECT_TRUE(Contains(out.report, block));
  EXPECT_TRUE(Contains(out.messages, block));
  EXPECT_EQ(PY_Blocks(out.report).size(), 1u);
  const auto line7 = Plot_Records(out.plot, "Line 7:");
  ASSERT_EQ(line7.size(), 1u);
  EXPECT_EQ(line7[0].substr(0, 15), "  0.1200000E+03");  // the second depth, 10 ft
}

TEST(PYEquivalentDepthTest, TrueDepthsWithoutTheLayeringCorrection) {
  const std::vector<LayerInput> layers = {{1, 5.0, 20.0, "50 600 0.01", "50 600 0.01"},
                                          {1, 20.0, 70.0, "50 600 0.01", "50 600 0.01"}};
  {
    PYRun run(Pile_Input("", layers, "", ""));
    EXPECT_EQ(run.status(), 0);
    EXPECT_EQ(run.state().model.soil.EquivalentDepth[0], 0.0);
    EXPECT_EQ(run.state().model.soil.EquivalentDepth[1], 180.0);  // (20 - 5) ft in inches
    EXPECT_TRUE(
        Contains(run.Finish().messages, "Starting computations of layering depth corrections\n\n"));
  }
  {
    PYRun run(Pile_Input("UseLayeringCorrection YES\n", layers, "", ""));
    EXPECT_EQ(run.status(), 0);
    EXPECT_TRUE(Contains(run.Finish().report, "Layering Correction Equivalent Depths"));
  }
  {
    PYRun run(Pile_Input("UseLayeringCorrection YES\n", {layers[0]}, "", ""));
    EXPECT_EQ(run.status(), 0) << "one layer needs no correction";
  }
}

// A deeper clay layer takes z = x + equivalent depth - layer top into N_p,
// except when the top layers reach above the pile head. Two clay layers of
// c = 600 psf split at 20 ft, curve at 30 ft, equivalent depth of layer 2 set
// to 10 ft: z = 30 + 10 - 20 = 20 ft = 240 in,
//   N_p = 3 + (50/1728)(240)/(600/144) + 0.5 (240)/24 = 9.66667 -> p_u capped,
//   pu_s = 9.66667 (600/144)(24) = 966.667 lb/in.
TEST(PYEquivalentDepthTest, DeeperLayersUseTheEquivalentDepth) {
  const double c = 600.0 / 144.0;
  const double gamma = 50.0 / 1728.0;
  struct Case {
    const char* name;
    double top1, split;
    double z_in;
  };
  const Case cases[] = {
      {"equivalent depth", 0.0, 20.0, 240.0},
      // Layer 1 from -10 to -2 ft lies above the pile head: the true depth
      // below the ground surface, 30 + 10 = 40 ft, is used.
      {"layers above the pile head", -10.0, -2.0, 480.0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const std::vector<LayerInput> layers = {{1, t.top1, t.split, "50 600 0.01", "50 600 0.01"},
                                            {1, t.split, 70.0, "50 600 0.01", "50 600 0.01"}};
    PYRun run(Pile_Input("PrintPYCurves YES\n", layers, "", Printed_Depths({30.0})));
    run.state().model.soil.EquivalentDepth[1] = 120.0;
    Print_PY_Curves_At_Depths(run.state());
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    const std::vector<std::string> blocks = PY_Blocks(run.Finish().report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_NEAR(Labelled(blocks[0], "Equiv. depth of p-y curve below ground surface"),
                t.z_in / 12.0, 5.0e-4);
    EXPECT_NEAR(Labelled(blocks[0], "Static pu_s for flat ground"),
                (3.0 + gamma * t.z_in / c + 0.5 * t.z_in / 24.0) * c * 24.0, 5.0e-4);
  }
}

// With soil movements the spring acts on the relative deflection y - y_s,
// and the node's load becomes y_s Es + w.
TEST(PYSoilMovementTest, RelativeDeflectionAndLoadTerm) {
  PYRun run(Pile_Input("", {kClay}, "", ""));
  RunState& state = run.state();
  NodeTable& nodes = state.nodes;
  Set_Up_PY_For_Load_Case(state);
  nodes.b_SoilMovementActive = true;
  nodes.soil_movement[21] = 0.1;
  nodes.distributed_load_report[21] = 2.0;
  run.Deflect_All(0.4);
  Compute_Soil_Moduli(state);
  ASSERT_EQ(run.status(), 0);
  // y' = 0.3 = 0.5 y50: p = 0.5 p_u 0.5^(1/3).
  const double Es = 0.5 * kPu10 * std::cbrt(0.5) / 0.3;
  EXPECT_NEAR(nodes.Es_Node[21], Es, 1.0e-12 * Es);
  EXPECT_NEAR(nodes.distributed_load[21], 0.1 * Es + 2.0, 1.0e-12 * Es);
}

// The whole run prints the curves of a soft clay example between the
// bending properties and the load cases.
TEST(PYPrintTest, CurvesInACompleteRun) {
  std::string input = Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/soil-softclay-us.dat");
  const std::string off = "PrintPYCurves NO";
  input.replace(input.find(off), off.size(), "PrintPYCurves YES");
  input.replace(input.find("END\n", input.find("LOADING")), 4, Printed_Depths({10.0}) + "END\n");
  const RunOutput out = Run_Input(input);
  EXPECT_EQ(PY_Blocks(out.report).size(), 1u) << out.report;
  EXPECT_EQ(Plot_Records(out.plot, "Line 6 :")[0],
            Padded("    1", "Line 6 : number of output p-y curves"));
  EXPECT_EQ(Plot_Records(out.plot, "Line 8(1)").size(), 17u);
}

}  // namespace
}  // namespace ravok::test
