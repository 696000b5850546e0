// Distributed lateral loads and soil movements at the nodes, checked against
// hand integration and interpolation of the profiles.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/distributed_loads.h"
#include "model/node_table.h"
#include "model/pile_fixture.h"

namespace ravok::test {
namespace {

using Points = std::vector<std::pair<double, double>>;

template <int Capacity>
void Fill(DepthProfile<Capacity>& profile, const Points& points) {
  profile = DepthProfile<Capacity>{};
  profile.nPoints = static_cast<int>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    profile.depth[k] = points[k].first;
    profile.value[k] = points[k].second;
  }
}

// Sums of a few products of short decimals: 1e-12 relative is far above
// their rounding error.
constexpr double kTolerance = 1.0e-12;

TEST(DistributedLoadTest, MeanIntensityOverTheTributaryLength) {
  struct Case {
    const char* name;
    Points profile;
    double x, h, length, expected;
  };
  const std::vector<Case> cases = {
      // Uniform 10 lb/in over the whole pile: the half intervals at the head
      // and tip are divided by h/2, so every node carries 10.
      {"uniform at the head", {{0, 10}, {120, 10}}, 0, 3, 120, 10},
      {"uniform inside", {{0, 10}, {120, 10}}, 60, 3, 120, 10},
      {"uniform at the tip", {{0, 10}, {120, 10}}, 120, 3, 120, 10},
      // 10 lb/in from 0 to 60 in, h = 12 in: the node at 60 in has half its
      // interval [54, 66] loaded, 10 * 6 / 12 = 5.
      {"fully loaded node", {{0, 10}, {60, 10}}, 48, 12, 480, 10},
      {"half loaded node", {{0, 10}, {60, 10}}, 60, 12, 480, 5},
      {"unloaded node", {{0, 10}, {60, 10}}, 72, 12, 480, 0},
      // w = x lb/in: the mean of a linear load over a symmetric interval is
      // its value at the node; at the head (1.5^2 / 2) / 1.5 = 0.75 = h/4, at
      // the tip ((120^2 - 118.5^2) / 2) / 1.5 = 119.25 = L - h/4.
      {"linear at the head", {{0, 0}, {120, 120}}, 0, 3, 120, 0.75},
      {"linear inside", {{0, 0}, {120, 120}}, 45, 3, 120, 45},
      {"linear at the tip", {{0, 0}, {120, 120}}, 120, 3, 120, 119.25},
      // Profile from 14 in: the interval [13.5, 16.5] is loaded over 2.5 in,
      // 10 * 2.5 / 3; the interval [10.5, 13.5] not at all.
      {"profile starting inside the interval", {{14, 10}, {120, 10}}, 15, 3, 120, 25.0 / 3.0},
      {"profile starting below the interval", {{13.5, 10}, {120, 10}}, 12, 3, 120, 0},
      // A step from 10 to 20 lb/in at 60 in: (1.5 * 10 + 1.5 * 20) / 3.
      {"step at the node", {{0, 10}, {60, 10}, {60, 20}, {120, 20}}, 60, 3, 120, 15},
      // A profile running past the tip is cut at the tip.
      {"profile past the tip", {{0, 10}, {200, 10}}, 120, 3, 120, 10},
      {"empty profile", {}, 60, 3, 120, 0},
      {"single point", {{60, 10}}, 60, 3, 120, 0},
  };
  for (const Case& c : cases) {
    DistributedLoadProfile profile;
    Fill(profile, c.profile);
    EXPECT_NEAR(fn_Mean_Distributed_Load(profile, c.x, c.h, c.length), c.expected, kTolerance * 120)
        << c.name;
  }
}

using NodeLoadTest = PileFixture;

// Pile of 120 in in 40 increments of 3 in.
TEST_F(NodeLoadTest, LoadCaseSelectsItsProfile) {
  struct Case {
    const char* name;
    ProfileUse use;
    bool lrfd;
    double expected;
  };
  const Case cases[] = {
      {"one profile for all load cases", ProfileUse::kOneForAll, false, 10.0},
      {"a profile per load case", ProfileUse::kOnePerCase, false, 7.0},
      {"LRFD forms its own loads", ProfileUse::kOnePerCase, true, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Add_Rectangle(120.0, 12.0, 12.0);
    Set_Layers({{0.0, 200.0}});
    LoadingData& loading = State().model.loading;
    Fill(loading.distributed[0], {{0, 10}, {120, 10}});
    Fill(loading.distributed[2], {{0, 7}, {120, 7}});
    State().model.options.DistributedLoading = c.use;
    State().model.options.b_UseLRFD = c.lrfd;
    State().load_case.load_case = 2;
    Nodes().distributed_load.fill(99.0);
    Build_Node_Table(State());
    for (int i = 1; i <= Nodes().nNodes; ++i) {
      EXPECT_NEAR(At(Nodes().distributed_load, i), c.expected, kTolerance * 10) << i;
      EXPECT_EQ(At(Nodes().distributed_load_report, i), At(Nodes().distributed_load, i)) << i;
    }
  }
}

// Pile of 480 in in 40 increments of 12 in; node i at 12 (i - 1) in.
TEST_F(NodeLoadTest, SoilMovementInterpolatesTheProfile) {
  struct Case {
    const char* name;
    Points profile;
    std::vector<std::pair<int, double>> node_movement;
  };
  const std::vector<Case> cases = {
      // 1.0 in at the head to 0 at 240 in: 0.5 in at 120 in; none below.
      {"linear", {{0, 1.0}, {240, 0.0}}, {{1, 1.0}, {11, 0.5}, {21, 0.0}, {22, 0.0}, {41, 0.0}}},
      {"starting below the head",
       {{24, 2.0}, {120, 1.0}},
       {{2, 0.0}, {3, 2.0}, {7, 1.5}, {12, 0.0}}},
      // A node on a step takes the first of the two movements; the next node
      // is past the step.
      {"step", {{0, 1.0}, {120, 1.0}, {120, 3.0}, {240, 3.0}}, {{11, 1.0}, {12, 3.0}, {21, 3.0}}},
      // A step at the first depth: the node on it takes the mean.
      {"step at the first depth", {{0, 2.0}, {0, 4.0}, {240, 0.0}}, {{1, 3.0}, {11, 2.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Add_Rectangle(480.0, 12.0, 12.0);
    Set_Layers({{0.0, 600.0}});
    Fill(State().model.loading.soil_movement[0], c.profile);
    State().model.options.SoilMovement = ProfileUse::kOneForAll;
    Build_Node_Table(State());
    EXPECT_TRUE(Nodes().b_SoilMovementActive);
    for (const auto& [node, movement] : c.node_movement) {
      EXPECT_NEAR(At(Nodes().soil_movement, node), movement, 1.0e-12) << "node " << node;
    }
  }
}

TEST_F(NodeLoadTest, SoilMovementFollowsTheOptions) {
  Add_Rectangle(480.0, 12.0, 12.0);
  Set_Layers({{0.0, 600.0}});
  LoadingData& loading = State().model.loading;
  Options& options = State().model.options;
  Fill(loading.soil_movement[0], {{0, 1.0}, {240, 0.0}});
  Fill(loading.soil_movement[1], {{0, 2.0}, {480, 2.0}});

  // Profile per load case: load case 1 has one, load case 2 none.
  options.SoilMovement = ProfileUse::kOnePerCase;
  State().load_case.load_case = 1;
  Build_Node_Table(State());
  EXPECT_TRUE(Nodes().b_SoilMovementActive);
  EXPECT_NEAR(At(Nodes().soil_movement, 41), 2.0, 1.0e-12);

  State().load_case.load_case = 2;
  Build_Node_Table(State());
  EXPECT_FALSE(Nodes().b_SoilMovementActive);
  for (int i = 1; i <= 41; ++i) EXPECT_EQ(At(Nodes().soil_movement, i), 0.0) << i;

  // Not used at all: the common profile is ignored.
  options.SoilMovement = ProfileUse::kNone;
  Build_Node_Table(State());
  EXPECT_FALSE(Nodes().b_SoilMovementActive);
  EXPECT_EQ(At(Nodes().soil_movement, 1), 0.0);
}

}  // namespace
}  // namespace ravok::test
