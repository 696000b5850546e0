// The node table: discretisation of the pile, vertical depths of a battered
// pile, assignment of nodes to sections and soil layers, initial soil
// moduli, and the section properties along the pile for every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "input/input_units.h"
#include "model/node_table.h"
#include "model/pile_fixture.h"
#include "run/units.h"

namespace ravok::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSteel = 29.0e6;  // psi

// Relative closeness for values computed by a handful of floating-point
// operations (rounding error ~1e-15; the tolerance leaves three orders).
::testing::AssertionResult Near(double actual, double expected) {
  const double scale = std::max(std::fabs(expected), 1.0e-300);
  if (std::fabs(actual - expected) <= 1.0e-12 * scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " != " << expected;
}

using NodeTableTest = PileFixture;

TEST_F(NodeTableTest, EqualIncrementsWithTheTipExactlyAtThePileLength) {
  struct Case {
    double length;
    int increments;
  };
  // 25.9 / 100 * 100 is not 25.9 in binary floating point: the tip must be
  // placed, not computed.
  ASSERT_NE(100 * (25.9 / 100), 25.9);
  for (const Case c : {Case{100.0, 100}, Case{25.9, 100}, Case{480.0, 40}}) {
    Reset(c.increments);
    Add_Rectangle(c.length, 12.0, 12.0);
    Set_Layers({{0.0, 2.0 * c.length}});
    Nodes().deflection.fill(1.0);
    Build_Node_Table(State());
    const NodeTable& n = Nodes();
    const double h = c.length / c.increments;
    EXPECT_EQ(n.nNodes, c.increments + 1);
    EXPECT_DOUBLE_EQ(n.h, h);
    EXPECT_DOUBLE_EQ(n.pile_length, c.length);
    EXPECT_EQ(At(n.XNode, 1), 0.0);
    EXPECT_DOUBLE_EQ(At(n.XNode, c.increments / 2 + 1), c.increments / 2 * h);
    EXPECT_EQ(At(n.XNode, n.nNodes), c.length) << c.length;
    EXPECT_EQ(At(n.ZNode, n.nNodes), c.length) << "no batter: depth equals distance";
    for (int i = -1; i <= n.nNodes + 2; ++i) EXPECT_EQ(Y(n, i), 0.0) << i;
  }
}

// Two prismatic rectangles meeting at 60 in (12 x 12 in above, 24 x 24 in
// below), h = 3 in, batter 60 degrees so that depth = distance / 2. The
// ground and the layer interface are at the depths of the nodes at 30 in
// and 60 in along the pile.
TEST_F(NodeTableTest, BatteredPileUsesDepthForSoilAndDistanceForSections) {
  Add_Rectangle(60.0, 12.0, 12.0);
  Add_Rectangle(60.0, 24.0, 24.0);
  const double batter = kPi / 3.0;
  const double c = std::cos(batter);
  State().model.loading.batter_slope.batter = batter;
  Set_Layers({{30.0 * c, 60.0 * c}, {60.0 * c, 500.0}});
  Build_Node_Table(State());
  const NodeTable& n = Nodes();

  for (int i = 2; i <= n.nNodes; ++i) {
    EXPECT_DOUBLE_EQ(At(n.ZNode, i), At(n.XNode, i) * c) << i;
    EXPECT_LT(At(n.ZNode, i), At(n.XNode, i)) << i;
  }
  // Node 10 (27 in) is above the ground, node 11 (30 in) on it.
  EXPECT_EQ(At(n.Es_Node, 10), 0.0);
  EXPECT_EQ(At(n.i_NodeLayer, 10), 0);
  EXPECT_EQ(At(n.Es_Node, 11), 50000.0);
  EXPECT_EQ(At(n.i_NodeLayer, 11), 1);
  // Node 21 (60 in) lies on the layer interface (lower layer) and on the
  // section boundary (upper section: I = 12^4 / 12 = 1728 in^4).
  EXPECT_EQ(At(n.i_NodeLayer, 21), 2);
  EXPECT_EQ(At(n.i_NodeSection, 21), 1);
  EXPECT_TRUE(Near(At(n.EI_Node, 21), kSteel * 1728.0));
  EXPECT_TRUE(Near(At(n.EI_Initial, 21), kSteel * 1728.0));
  // Node 22 (63 in) is in the lower section: I = 24^4 / 12 = 27648 in^4.
  EXPECT_EQ(At(n.i_NodeSection, 22), 2);
  EXPECT_TRUE(Near(At(n.EI_Node, 22), kSteel * 27648.0));

  EXPECT_EQ(n.i_TopNodeInSection[1], 1);
  EXPECT_EQ(n.i_BottomNodeInSection[1], 21);
  EXPECT_EQ(n.i_TopNodeInSection[2], 22);
  EXPECT_EQ(n.i_BottomNodeInSection[2], 41);
  EXPECT_EQ(n.i_TopNodeInLayer[1], 11);
  EXPECT_EQ(n.i_BottomNodeInLayer[1], 20);
  EXPECT_EQ(n.i_TopNodeInLayer[2], 21);
  EXPECT_EQ(n.i_BottomNodeInLayer[2], 41);
}

TEST_F(NodeTableTest, SectionShorterThanAnIncrementHoldsOnlyTheHead) {
  // Section 1 ends at 2 in, above node 2 (3 in): it holds node 1 only; the
  // zero-length section 2 at 2 in holds no node.
  Add_Rectangle(2.0, 12.0, 12.0);
  Add_Rectangle(0.0, 18.0, 18.0);
  Add_Rectangle(118.0, 24.0, 24.0);
  Set_Layers({{0.0, 500.0}});
  Build_Node_Table(State());
  const NodeTable& n = Nodes();
  EXPECT_EQ(At(n.i_NodeSection, 1), 1);
  EXPECT_EQ(At(n.i_NodeSection, 2), 3);
  EXPECT_EQ(n.i_TopNodeInSection[1], 1);
  EXPECT_EQ(n.i_BottomNodeInSection[1], 1);
  EXPECT_EQ(n.i_TopNodeInSection[2], 0);
  EXPECT_EQ(n.i_BottomNodeInSection[2], 0);
  EXPECT_EQ(n.i_TopNodeInSection[3], 2);
  EXPECT_EQ(n.i_BottomNodeInSection[3], 41);
}

// Nodes every 3 in from 0 to 120 in (node i at 3 (i - 1)); each case lists
// the layers and the expected (top, bottom) node of each.
TEST_F(NodeTableTest, NodesToLayers) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> layers;
    std::vector<std::pair<int, int>> expected;
  };
  const std::vector<Case> cases = {
      {"interface on node 4 goes to the lower layer", {{0, 9}, {9, 200}}, {{1, 3}, {4, 41}}},
      {"layer between two nodes holds none",
       {{0, 10}, {10, 11}, {11, 200}},
       {{1, 4}, {0, 0}, {5, 41}}},
      {"layer whose only node is its bottom interface holds none",
       {{0, 10}, {10, 12}, {12, 200}},
       {{1, 4}, {0, 0}, {5, 41}}},
      {"ground below the head", {{4.5, 200}}, {{3, 41}}},
      {"layers below the tip are not scanned", {{0, 150}, {150, 300}}, {{1, 41}, {0, 0}}},
      {"no layer holds a node", {{1, 2}}, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Add_Rectangle(120.0, 12.0, 12.0);
    Build_Node_Table(State());
    // Layer numbers of an earlier assignment must not survive.
    Nodes().i_NodeLayer.fill(7);
    SoilProfile& soil = State().model.soil;
    soil.i_Number_of_Layers = static_cast<int>(c.layers.size());
    for (std::size_t l = 0; l < c.layers.size(); ++l) {
      soil.XLayerTop[l] = c.layers[l].first;
      soil.XLayerBottom[l] = c.layers[l].second;
    }
    Assign_Nodes_To_Layers(State(), Nodes().nNodes);
    const NodeTable& n = Nodes();
    std::vector<int> expected_layer(42, 0);
    for (std::size_t l = 0; l < c.expected.size(); ++l) {
      const auto [top, bottom] = c.expected[l];
      EXPECT_EQ(n.i_TopNodeInLayer[l + 1], top) << "layer " << l + 1;
      EXPECT_EQ(n.i_BottomNodeInLayer[l + 1], bottom) << "layer " << l + 1;
      for (int i = top; top > 0 && i <= bottom; ++i) {
        expected_layer[static_cast<std::size_t>(i)] = static_cast<int>(l) + 1;
      }
    }
    for (int i = 1; i <= 41; ++i) {
      EXPECT_EQ(At(n.i_NodeLayer, i), expected_layer[static_cast<std::size_t>(i)]) << "node " << i;
    }
    EXPECT_EQ(At(n.i_NodeLayer, 0), 0);
  }
}

TEST_F(NodeTableTest, PrintedDepthsFillOnlyTheLayerTable) {
  Add_Rectangle(120.0, 12.0, 12.0);
  Set_Layers({{0.0, 10.0}, {10.0, 30.0}, {30.0, 100.0}});
  Build_Node_Table(State());
  Nodes().i_NodeLayer.fill(9);
  // Entry 0 unused; the last depth stands for the pile tip.
  const double down_to_third[] = {0.0, 5.0, 10.0, 50.0};
  Assign_PY_Output_Depths_To_Layers(State(), down_to_third, 3);
  const NodeTable& n = Nodes();
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(n.i_TopNodeInLayer[static_cast<std::size_t>(l)], l);
    EXPECT_EQ(n.i_BottomNodeInLayer[static_cast<std::size_t>(l)], l);
  }
  const double down_to_second[] = {0.0, 5.0, 20.0};
  Assign_PY_Output_Depths_To_Layers(State(), down_to_second, 2);
  EXPECT_EQ(n.i_TopNodeInLayer[2], 2);
  EXPECT_EQ(n.i_BottomNodeInLayer[2], 2);
  EXPECT_EQ(n.i_TopNodeInLayer[3], 0);
  EXPECT_EQ(n.i_BottomNodeInLayer[3], 0);
  EXPECT_EQ(At(n.i_NodeLayer, 1), 9);
  EXPECT_EQ(At(n.i_NodeLayer, 41), 9);
  EXPECT_EQ(Report(), "");
}

// Section under test from 40 in to 140 in below a 40 in filler; properties
// at x = 65 in, a quarter of the way down it, worked by hand from the
// shape's dimensions.
TEST_F(NodeTableTest, SectionPropertiesFollowTheShape) {
  constexpr double p4 = kPi / 4.0;
  constexpr double p64 = kPi / 64.0;
  const auto pipe_a = [](double d, double t) {
    return kPi / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t));
  };
  const auto pipe_i = [](double d, double t) {
    return kPi / 64.0 * (std::pow(d, 4) - std::pow(d - 2 * t, 4));
  };
  struct Case {
    const char* name;
    std::function<void(PileFixture&)> add;
    double x, width, second_width, area, inertia, EI;
  };
  const std::vector<Case> cases = {
      // d 12 -> 24 in: d(65) = 15, A = 12 * 15, I = 12 * 15^3 / 12.
      {"tapered rectangle from its dimensions",
       [](PileFixture& f) {
         f.Add_Elastic(100, kShapeRectangular, kSteel, {12, 12, 144, 1728}, {12, 24, 288, 13824});
       },
       65, 12, 0, 180, 3375, kSteel * 3375},
      // Entered A and I disagree with w x d (11 -> 21 in): depths from the
      // areas 120/12 = 10 -> 240/12 = 20 give 12.5, A = 150; depths from the
      // inertias (12 I / 12)^(1/3) = 10 -> 20 give 12.5, I = 12.5^3.
      {"tapered rectangle from entered areas and inertias",
       [](PileFixture& f) {
         f.Add_Elastic(100, kShapeRectangular, kSteel, {12, 11, 120, 1000}, {12, 21, 240, 8000});
       },
       65, 12, 0, 150, 1953.125, kSteel * 1953.125},
      // D 24 -> 48 in: D(65) = 30.
      {"tapered circle from its diameter",
       [=](PileFixture& f) {
         f.Add_Elastic(100, kShapeCircular, kSteel, {24, 0, p4 * 576, p64 * 331776},
                       {48, 0, p4 * 2304, p64 * 5308416});
       },
       65, 30, 0, p4 * 900, p64 * 810000, kSteel * p64 * 810000},
      // A and I of a 20 -> 40 in circle on a 24 -> 48 in diameter: the
      // equivalent diameters give 25 in.
      {"tapered circle from entered areas and inertias",
       [=](PileFixture& f) {
         f.Add_Elastic(100, kShapeCircular, kSteel, {24, 0, p4 * 400, p64 * 160000},
                       {48, 0, p4 * 1600, p64 * 2560000});
       },
       65, 30, 0, p4 * 625, p64 * 390625, kSteel * p64 * 390625},
      // D 24 -> 48, t 0.5 -> 1.0 in: D(65) = 30, t(65) = 0.625.
      {"tapered pipe from its dimensions",
       [=](PileFixture& f) {
         f.Add_Elastic(100, kShapePipe, kSteel, {24, 0.5, pipe_a(24, 0.5), pipe_i(24, 0.5)},
                       {48, 1.0, pipe_a(48, 1.0), pipe_i(48, 1.0)});
       },
       65, 30, 0, pipe_a(30, 0.625), pipe_i(30, 0.625), kSteel * pipe_i(30, 0.625)},
      // D 20 -> 40, t 1 -> 2 (t / D = 0.05, c = 0.9); A and I of pipes of
      // that ratio 24 -> 48 in across: equivalent diameter 30 in, so
      // A = pi/4 30^2 (1 - 0.9^2), I = pi/64 30^4 (1 - 0.9^4).
      {"tapered pipe from entered areas and inertias",
       [=](PileFixture& f) {
         f.Add_Elastic(100, kShapePipe, kSteel, {20, 1, p4 * 576 * 0.19, p64 * 331776 * 0.3439},
                       {40, 2, p4 * 2304 * 0.19, p64 * 5308416 * 0.3439});
       },
       65, 25, 0, p4 * 900 * 0.19, p64 * 810000 * 0.3439, kSteel * p64 * 810000 * 0.3439},
      // No wall at the top (t / D = 0): the entered values vary linearly.
      {"tapered pipe with a solid end",
       [](PileFixture& f) {
         f.Add_Elastic(100, kShapePipe, kSteel, {24, 0, 100, 1000}, {48, 1, 200, 2000});
       },
       65, 30, 0, 125, 1250, kSteel * 1250},
      // Rolled shape about its weak axis: the section depth is the width and
      // the top area and inertia hold throughout.
      {"AISC shape about the weak axis",
       [](PileFixture& f) {
         f.Add_Elastic(100, kShapeAiscWeak, kSteel, {14.2, 0, 20, 500}, {14.2, 0, 40, 900});
       },
       65, 14.2, 0, 20, 500, kSteel * 500},
      // Pole 20 -> 30 in in a 36 in hole: the soil sees the hole, A and I
      // vary linearly (300 -> 700, 8000 -> 40000).
      {"embedded pole",
       [](PileFixture& f) {
         f.Add_Elastic(100, kShapeEmbeddedPole, kSteel, {20, 0, 300, 8000}, {30, 0, 700, 40000},
                       36);
       },
       65, 36, 20, 400, 16000, kSteel * 16000},
      // A section of another kind varies linearly between its points, the
      // stiffness as the product: EI = 3e9 + 0.25 (8e9 - 3e9), not
      // E(65) I(65) = 3.25e6 * 1250.
      {"nonlinear section between its points",
       [](PileFixture& f) {
         f.Add_Points(100, kDrilledShaft, {0, 30, 0, 100, 1000, 3.0e6},
                      {0, 40, 0, 200, 2000, 4.0e6});
       },
       65, 32.5, 0, 125, 1250, 4.25e9},
      // Beyond the last point: the values of the last point.
      {"below the pile tip",
       [=](PileFixture& f) {
         f.Add_Elastic(100, kShapeCircular, kSteel, {24, 0, p4 * 576, p64 * 331776},
                       {48, 0, p4 * 2304, p64 * 5308416});
       },
       200, 48, 0, p4 * 2304, p64 * 5308416, kSteel * p64 * 5308416},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Add_Rectangle(40.0, 10.0, 10.0);
    c.add(*this);
    const SectionAtDepth at = Section_Properties_At(State(), c.x);
    EXPECT_EQ(at.section, 2);
    EXPECT_TRUE(Near(at.width, c.width));
    EXPECT_TRUE(Near(at.second_width, c.second_width));
    EXPECT_TRUE(Near(at.area, c.area));
    EXPECT_TRUE(Near(at.inertia, c.inertia));
    EXPECT_TRUE(Near(at.EI, c.EI));
  }
}

TEST_F(NodeTableTest, PrismaticSectionsKeepTheirEnteredValues) {
  // Untapered shapes take the entered values as they are, even where they
  // differ from the nominal dimensions (a rounded catalogue area, say).
  struct Case {
    const char* name;
    int shape;
    ElasticEnd end;
  };
  const Case cases[] = {
      {"rectangle", kShapeRectangular, {12, 18, 216.5, 5833}},
      {"circle", kShapeCircular, {36, 0, 1018, 82448}},
      {"pipe", kShapePipe, {24, 0.5, 36.9, 2549}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Add_Elastic(100, c.shape, kSteel, c.end, c.end);
    for (const double x : {0.0, 37.5, 100.0}) {
      const SectionAtDepth at = Section_Properties_At(State(), x);
      EXPECT_EQ(at.width, c.end.first) << x;
      EXPECT_EQ(at.area, c.end.area) << x;
      EXPECT_EQ(at.inertia, c.end.inertia) << x;
      EXPECT_TRUE(Near(at.EI, kSteel * c.end.inertia)) << x;
    }
  }
}

TEST_F(NodeTableTest, ExampleInputGivesNodesInInches) {
  // 50 ft elastic pipe, E = 29e6 psi, I = 555 in^4, 100 increments, sand
  // from the head down to 55 ft.
  ReadResult read =
      Read_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/section-elastic-us.dat"));
  ASSERT_EQ(read.status(), 0) << read.report;
  RunState& state = *read.state;
  Convert_To_Internal_Units(state);
  Build_Node_Table(state);
  ASSERT_EQ(state.i_Error_Code, 0);
  const NodeTable& n = state.nodes;
  EXPECT_EQ(Pile_Length(state), 600.0);
  EXPECT_EQ(n.nNodes, 101);
  EXPECT_DOUBLE_EQ(n.h, 6.0);
  EXPECT_EQ(At(n.XNode, 101), 600.0);
  for (int i = 1; i <= 101; ++i) {
    EXPECT_TRUE(Near(At(n.EI_Node, i), 29.0e6 * 555.0)) << i;
    EXPECT_EQ(At(n.Es_Node, i), 50000.0) << i;
    EXPECT_EQ(At(n.i_NodeLayer, i), 1) << i;
    EXPECT_EQ(At(n.distributed_load, i), 0.0) << i;
  }
  EXPECT_FALSE(n.b_SoilMovementActive);
}

}  // namespace
}  // namespace ravok::test
