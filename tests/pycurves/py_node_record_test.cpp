// The node records of the p-y models: a pass that evaluates the records
// kept from earlier passes of the load case gives the moduli, warnings and
// messages of a pass that builds every record anew, for every model, on flat
// and sloping ground, with multipliers, under cyclic loading and in layered
// profiles; a record never outlives the depth rule, the direction class or
// the load case it was built for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "pycurves/py_node_record.h"
#include "run/run_state.h"

namespace ravok::test {
namespace {

// One layer of each model, 0 to 70 ft (US units, the 24-in pile of
// Pile_Input). Strengths and friction angles reach beyond the ranges of
// their warnings in parts of the layers, so that reused records must raise
// those warnings again.
const std::vector<LayerInput> kModels = {
    {1, 0.0, 70.0, "50 600 0.01", "55 1800 0.005"},                // SoftClay, warning 3041 deep
    {2, 0.0, 70.0, "50 600 0.01 0.5", "55 1400 0.005 0.25"},       // SoftClyJ
    {3, 0.0, 70.0, "62 2000 0.007 0", "65 9000 0.005 0"},          // StfClyBW, default k
    {4, 0.0, 70.0, "125 400 0.005", "128 3500 0.004"},             // StfClyAW, warning 3061
    {5, 0.0, 70.0, "125 2500 0.005 1000", "128 3500 0.004 1000"},  // StfClyAK
    {6, 0.0, 70.0, "115 32 90", "120 50 0"},                       // Sand, warning 302 deep
    {7, 0.0, 70.0, "115 33 0", "120 45 0"},                        // API Sand, default k
    {14, 0.0, 70.0, "100 200", "105 450"},                         // KS Loess
    {12, 0.0, 70.0, "115 1 15 700 3000 1500", "120 1 25 900 4000 2000"},            // Piedmont, SPT
    {16, 0.0, 70.0, "120 200", "125 600"},                                          // Elast SG
    {17, 0.0, 70.0, "115 3\n0 0\n0.5 500\n2 1000", "120 3\n0 0\n0.4 800\n2 1500"},  // User p-y
};

// The conditions every model is run under.
struct Condition {
  const char* name;
  std::string options;
  std::string before_loading;
};
const Condition kConditions[] = {
    {"flat ground", "", ""},
    {"ground sloping 10 deg", "", "PILE BATTER AND SLOPE\n10\n0\n"},
    {"ground sloping -10 deg, batter 4 deg", "", "PILE BATTER AND SLOPE\n-10\n4\n"},
    {"p- and y-multipliers", "UsePYModifiers YES\n",
     "GROUP EFFECT FACTORS\n3\n1 0 0.8 1.5\n2 20 0.5 2\n3 100 0.6 1.2\n"},
    {"cyclic loading", "Loading CYCLIC\n10\n", ""},
};

// Deflections of pass `pass`: a line through zero at a depth that moves down
// the pile from pass to pass, so that nodes near it change direction (and
// some deflections fall below the small-deflection limits).
void Deflect_For_Pass(RunState& state, int pass) {
  NodeTable& nodes = state.nodes;
  const double x0 = 60.0 + 70.0 * pass;  // in
  for (int i = -1; i <= nodes.nNodes + 2; ++i) {
    Y(nodes, i) = 0.8 * (x0 - nodes.ZNode[static_cast<std::size_t>(std::max(i, 1))]) / x0;
  }
}

std::vector<double> Moduli(const RunState& state) {
  const NodeTable& nodes = state.nodes;
  return {nodes.Es_Node.begin() + 1, nodes.Es_Node.begin() + nodes.nNodes + 1};
}

// Equal to the last bit, a NaN equal to a NaN.
::testing::AssertionResult Same_Bits(const std::vector<double>& cached,
                                     const std::vector<double>& fresh) {
  if (cached.size() != fresh.size()) return ::testing::AssertionFailure() << "sizes differ";
  for (std::size_t i = 0; i < cached.size(); ++i) {
    if (std::memcmp(&cached[i], &fresh[i], sizeof(double)) != 0) {
      return ::testing::AssertionFailure()
             << "node " << i + 1 << ": cached " << cached[i] << ", built anew " << fresh[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// The moduli of a pass from the records kept so far, then those of the same
// pass with every record built anew (a new cache stamp).
struct PassModuli {
  std::vector<double> cached;
  std::vector<double> fresh;
};
PassModuli Cached_And_Fresh(RunState& state) {
  PassModuli moduli;
  Compute_Soil_Moduli(state);
  moduli.cached = Moduli(state);
  ++state.py_cache.stamp;
  Compute_Soil_Moduli(state);
  moduli.fresh = Moduli(state);
  return moduli;
}

TEST(PYNodeRecordTest, ReusedRecordsGiveTheModuliOfRecordsBuiltAnew) {
  for (const Condition& condition : kConditions) {
    for (const LayerInput& layer : kModels) {
      SCOPED_TRACE(std::string(condition.name) + ", type " + std::to_string(layer.type));
      PYRun run(Pile_Input(condition.options, {layer}, condition.before_loading, ""));
      RunState& state = run.state();
      Set_Up_PY_For_Load_Case(state);
      for (int pass = 1; pass <= 4; ++pass) {
        Deflect_For_Pass(state, pass);
        const PassModuli moduli = Cached_And_Fresh(state);
        ASSERT_EQ(run.status(), 0) << run.Finish().report;
        EXPECT_TRUE(Same_Bits(moduli.cached, moduli.fresh)) << "pass " << pass;
      }
    }
  }
}

// Below layer 1 the free-water stiff clay averages the strengths of a node
// and the node above it; a record built when the node above was reused (its
// direction unchanged) must still use that node's strength.
TEST(PYNodeRecordTest, FreeWaterClayBelowAnotherLayerOnSlopingGround) {
  const std::vector<LayerInput> layers = {{1, 0.0, 12.0, "50 600 0.01", "50 700 0.01"},
                                          {3, 12.0, 70.0, "62 2000 0.007 0", "65 9000 0.005 0"}};
  PYRun run(Pile_Input("", layers, "PILE BATTER AND SLOPE\n10\n0\n", ""));
  RunState& state = run.state();
  Set_Up_PY_For_Load_Case(state);
  for (int pass = 1; pass <= 4; ++pass) {
    Deflect_For_Pass(state, pass);
    const PassModuli moduli = Cached_And_Fresh(state);
    ASSERT_EQ(run.status(), 0) << run.Finish().report;
    EXPECT_TRUE(Same_Bits(moduli.cached, moduli.fresh)) << "pass " << pass;
  }
}

// A record is reused only within its load case: the properties it was built
// from may change before the next set-up (here the strength of the layer),
// and the next load case then sees the new ones.
TEST(PYNodeRecordTest, RecordsAreReusedWithinTheLoadCaseOnly) {
  PYRun run(Pile_Input("", {kModels[0]}, "", ""));
  RunState& state = run.state();
  Set_Up_PY_For_Load_Case(state);
  run.Deflect_All(0.3);
  Compute_Soil_Moduli(state);
  const std::vector<double> before = Moduli(state);
  state.model.soil.point[0].strength *= 2.0;
  state.model.soil.point[1].strength *= 2.0;
  Compute_Soil_Moduli(state);
  EXPECT_TRUE(Same_Bits(Moduli(state), before)) << "the records of the load case are reused";
  Set_Up_PY_For_Load_Case(state);
  Compute_Soil_Moduli(state);
  const std::size_t mid = before.size() / 2;
  EXPECT_GT(Moduli(state)[mid], 1.5 * before[mid]) << "a new load case builds its records anew";
}

// A reused record raises the warnings of its build again: the counts of a
// load case are those of a build in every pass, and the Reese friction-angle
// note is written once.
TEST(PYNodeRecordTest, ReusedRecordsRaiseTheirWarningsAgain) {
  struct Case {
    LayerInput layer;
    std::vector<int> warnings;
  };
  const Case cases[] = {{kModels[0], {3041}},
                        {kModels[3], {3061}},
                        {{6, 0.0, 70.0, "115 32 0", "120 56 0"}, {302, 3020}},
                        {{7, 0.0, 70.0, "115 18 0", "120 50 0"}, {303, 3030}}};
  constexpr int kPasses = 3;
  struct Tally {
    std::vector<int> first_pass;
    std::vector<int> all_passes;
    std::string messages;
  };
  const auto run_passes = [](const Case& c, bool reuse) {
    Tally tally;
    PYRun run(Pile_Input("", {c.layer}, "", ""));
    RunState& state = run.state();
    Set_Up_PY_For_Load_Case(state);
    run.Deflect_All(0.3);
    for (int pass = 1; pass <= kPasses; ++pass) {
      if (!reuse) ++state.py_cache.stamp;
      Compute_Soil_Moduli(state);
      for (int number : c.warnings) {
        const int count = state.warnings.load_case_count[static_cast<std::size_t>(number)];
        if (pass == 1) tally.first_pass.push_back(count);
        if (pass == kPasses) tally.all_passes.push_back(count);
      }
    }
    EXPECT_EQ(run.status(), 0);
    tally.messages = run.Finish().messages;
    return tally;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.layer.type));
    const Tally built = run_passes(c, false);
    const Tally reused = run_passes(c, true);
    EXPECT_EQ(reused.all_passes, built.all_passes);
    EXPECT_EQ(reused.messages, built.messages);
    for (std::size_t w = 0; w < c.warnings.size(); ++w) {
      EXPECT_GT(built.first_pass[w], 0) << "warning " << c.warnings[w] << " is raised at some node";
      EXPECT_EQ(built.all_passes[w], kPasses * built.first_pass[w]) << c.warnings[w];
    }
  }
}

// Below a rock-like layer (elastic subgrade) the sand takes the true depth;
// evaluated with no rock-like layer counted, the same nodes take the
// equivalent depth of the layering correction (here through the clay on
// top). A record of one depth rule is not reused under the other.
TEST(PYNodeRecordTest, DepthRuleOfTheLayeringCorrection) {
  const std::vector<LayerInput> layers = {{1, 0.0, 6.0, "50 600 0.01", "50 600 0.01"},
                                          {16, 6.0, 10.0, "120 200", "125 200"},
                                          {7, 10.0, 70.0, "115 35 0", "120 35 0"}};
  PYRun run(Pile_Input("UseLayeringCorrection YES\n", layers, "", ""));
  RunState& state = run.state();
  ASSERT_GT(std::fabs(state.model.soil.EquivalentDepth[2] - 120.0), 1.0)
      << "the correction moves the sand's top";
  Set_Up_PY_For_Load_Case(state);
  run.Deflect_All(0.3);
  Compute_Soil_Moduli(state);
  ASSERT_EQ(run.status(), 0);
  ASSERT_EQ(state.py.layer_marker[3], -1) << "the sand lies below rock";
  const std::vector<double> true_depth = Moduli(state);

  state.py.pass_counter = 0;
  Update_Layer_Soil_Moduli(state, 3);
  const std::vector<double> equivalent = Moduli(state);
  ++state.py_cache.stamp;
  Update_Layer_Soil_Moduli(state, 3);
  EXPECT_TRUE(Same_Bits(equivalent, Moduli(state)));
  const auto first_sand = static_cast<std::size_t>(state.nodes.i_TopNodeInLayer[3] - 1);
  EXPECT_NE(equivalent[first_sand], true_depth[first_sand]) << "the two rules differ";

  state.py.pass_counter = 1;
  Update_Layer_Soil_Moduli(state, 3);
  EXPECT_TRUE(Same_Bits(Moduli(state), true_depth));
}

// The direction classes separate deflections where the models' sloping-
// ground rules change: at 1e-20 and 1e-14 either side of zero.
TEST(PYNodeRecordTest, DirectionClasses) {
  const struct {
    double d;
    int direction_class;
  } cases[] = {{-1.0, -2},    {-1.01e-14, -2}, {-1.0e-14, -1}, {-1.01e-20, -1},
               {-1.0e-20, 0}, {0.0, 0},        {1.0e-20, 0},   {1.01e-20, 1},
               {1.0e-14, 1},  {1.01e-14, 2},   {3.0, 2},       {std::nan(""), 3}};
  for (const auto& c : cases) EXPECT_EQ(PY_Direction_Class(c.d), c.direction_class) << c.d;
}

// The plot records of the pile's nodes under a load case that follows
// another one in the same run are those of a run of that load case alone.
TEST(PYNodeRecordTest, SecondLoadCaseOfARunEqualsTheLoadCaseAlone) {
  struct Case {
    const char* name;
    LayerInput layer;
    std::string options;
    std::string slope;
  };
  const Case cases[] = {
      {"sand, sloping ground", {6, 0.0, 70.0, "115 32 90", "120 36 90"}, "", "10\n0\n"},
      {"soft clay, cyclic, sloping ground",
       {1, 0.0, 70.0, "50 600 0.01", "55 1400 0.005"},
       "Loading CYCLIC\n50\n",
       "-8\n0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto input = [&c](const std::string& load_cases) {
      std::string text = Pile_Input(c.options, {c.layer}, "PILE BATTER AND SLOPE\n" + c.slope, "");
      const std::string one_case = "LOADING\n1\n1 1 1000.0 0.0 0.0 1\n";
      text.replace(text.find(one_case), one_case.size(), "LOADING\n" + load_cases);
      return text;
    };
    const RunOutput both = Run_Input(input("2\n1 1 20000.0 0.0 0.0 1\n2 1 -15000.0 0.0 0.0 1\n"));
    const RunOutput alone = Run_Input(input("1\n1 1 -15000.0 0.0 0.0 1\n"));
    ASSERT_EQ(both.status, 0) << both.report;
    ASSERT_EQ(alone.status, 0) << alone.report;
    const std::vector<std::string> nodes_both = Plot_Records(both.plot, "Line 10(");
    const std::vector<std::string> nodes_alone = Plot_Records(alone.plot, "Line 10(");
    ASSERT_EQ(nodes_both.size(), 2 * nodes_alone.size());
    const std::vector<std::string> second(nodes_both.begin() + nodes_alone.size(),
                                          nodes_both.end());
    EXPECT_EQ(second, nodes_alone);
    EXPECT_NE(std::vector<std::string>(nodes_both.begin(), nodes_both.begin() + nodes_alone.size()),
              nodes_alone)
        << "the first load case differs";
  }
}

}  // namespace
}  // namespace ravok::test
