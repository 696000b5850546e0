// Nodal bending stiffness from the moment-curvature tables: the thrust
// column, the secant stiffness on one curve, the interpolation between two
// thrusts, elastic-plastic hinging and elastic sections.
#include "analysis/nodal_stiffness.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/test_support.h"

namespace ravok::test {
namespace {

std::size_t I(int one_based) { return static_cast<std::size_t>(one_based - 1); }
std::size_t N(int node) { return static_cast<std::size_t>(node); }

// One curve of three points (SI: kN-m, kN-m^2, rad/m).
struct Curve {
  double phi[3];
  double M[3];
};

// Thrust 1 of the fixture: EI = M / phi = 1e5, 7.5e4, 4.5e4.
constexpr Curve kCurveLow = {{0.001, 0.002, 0.004}, {100.0, 150.0, 180.0}};
// Thrust 2: EI = 1.2e5, 1e5, 6.5e4.
constexpr Curve kCurveHigh = {{0.001, 0.002, 0.004}, {120.0, 200.0, 260.0}};

// A pile of 7 nodes at h = 1 m: section 1 from 0 to 2 m (nodes 1 to 3),
// section 2 from 2 to 6 m (nodes 4 to 7); thrusts 0 and 100 kN.
class StiffnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = std::make_unique<RunState>();
    RunState& s = *state_;
    s.model.options.IUNITS = 2;
    s.model.options.i_Analysis_Type = 3;
    s.model.nSections = 2;
    s.model.sections.nPropertyPoints = 4;
    const double depths[] = {0.0, 2.0, 2.0, 6.0};
    for (int k = 0; k < 4; ++k)
      s.model.sections.point[static_cast<std::size_t>(k)].distance = depths[k];
    s.model.sections.section[0].top_depth = 0.0;
    s.model.sections.section[0].bottom_depth = 2.0;
    s.model.sections.section[1].top_depth = 2.0;
    s.model.sections.section[1].bottom_depth = 6.0;
    s.nodes.nNodes = 7;
    s.nodes.h = 1.0;
    for (int i = 1; i <= 7; ++i) {
      s.nodes.XNode[N(i)] = i - 1.0;
      s.nodes.i_NodeSection[N(i)] = i <= 3 ? 1 : 2;
    }
    s.mei.nThrusts = 2;
    s.mei.MEI_Thrust[0] = 0.0;
    s.mei.MEI_Thrust[1] = 100.0;
    // Rows of zeros for both thrusts of both sections, as a table builder
    // leaves them before it fills its curves.
    Size_Section_Curves(s.mei, 1, 2);
    Size_Section_Curves(s.mei, 2, 2);
  }
  void Set_Curve(int section, int thrust, const Curve& c, double scale = 1.0) {
    MEITable& mei = state_->mei;
    mei.NumMEIPoints[I(section)][I(thrust)] = 3;
    for (std::size_t k = 0; k < 3; ++k) {
      mei.MEI_Curvature[I(section)][I(thrust)][k] = c.phi[k];
      mei.MEI_Moment[I(section)][I(thrust)][k] = c.M[k] / scale;
      mei.MEI_EI[I(section)][I(thrust)][k] = c.M[k] / c.phi[k] / scale;
    }
  }
  // Deflections y = c x^2 / 2 (phantom nodes included), so that every node
  // but the tip has curvature c; the node moments EI_Node x c, as the
  // finite-difference results give them (0 at the tip).
  void Uniform_Curvature(double c) {
    NodeTable& nodes = state_->nodes;
    for (int i = -1; i <= nodes.nNodes + 2; ++i) {
      const double x = (i - 1) * nodes.h;
      Y(nodes, i) = 0.5 * c * x * x;
    }
    for (int i = 1; i <= nodes.nNodes; ++i) {
      state_->results.moment[N(i)] = i == nodes.nNodes ? 0.0 : nodes.EI_Node[N(i)] * c;
    }
  }
  // Deflections 0 except y(5) = c: curvature exactly c at node 4, so that
  // the cases on a curve point are not blurred by rounding.
  void Kink_At_Node_4(double c) {
    S().nodes.deflection.fill(0.0);
    Y(S().nodes, 5) = c;
  }
  void Kinds(int top, int bottom) {
    state_->model.sections.section[0].SectionKind = top;
    state_->model.sections.section[1].SectionKind = bottom;
  }
  RunState& S() { return *state_; }
  std::unique_ptr<RunState> state_;
};

TEST_F(StiffnessTest, ThrustIndexPicksTheColumnAtOrBelowTheThrust) {
  MEITable& mei = S().mei;
  mei.nThrusts = 3;
  mei.MEI_Thrust[0] = -10.0;
  mei.MEI_Thrust[1] = 0.0;
  mei.MEI_Thrust[2] = 50.0;
  const struct {
    double Q;
    int t;
  } cases[] = {{-20.0, 1}, {-10.0, 1}, {-5.0, 1}, {0.0, 2}, {49.9, 2}, {50.0, 3}, {80.0, 3}};
  for (const auto& c : cases) EXPECT_EQ(fn_Thrust_Index(S(), c.Q), c.t) << c.Q;
  mei.nThrusts = 1;
  EXPECT_EQ(fn_Thrust_Index(S(), 1000.0), 1);
  EXPECT_EQ(fn_Thrust_Index(S(), -1000.0), 1);
}

// Secant stiffness on the curve of thrust 1 for node 4, computed by hand.
TEST_F(StiffnessTest, TableStiffnessIsTheSecantOfTheCurveAtTheNodeCurvature) {
  Set_Curve(2, 1, kCurveLow);
  struct Case {
    const char* name;
    double moment, curvature, EI;
    bool beyond;
  };
  const Case cases[] = {
      // |M| <= M(1) = 100: the first stiffness even at a large curvature.
      {"moment below first point", -90.0, 0.003, 1.0e5, false},
      {"curvature below first point", 120.0, 0.0005, 1.0e5, false},
      // phi = 0.003 in (0.002, 0.004]: M = 150 + 30 x 0.5 = 165, EI = 165 / 0.003.
      {"between points 2 and 3", 120.0, 0.003, 55000.0, false},
      // phi = 0.002 closes segment 1: M = 150, EI = 150 / 0.002.
      {"on point 2", 120.0, 0.002, 75000.0, false},
      // At or past the last point: M(3) = 180 held, EI = 180 / phi.
      {"on the last point", 120.0, 0.004, 45000.0, true},
      {"beyond the curve", 120.0, 0.005, 36000.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S().nodes.b_BeyondCurve[4] = false;
    S().nodes.b_AnyBeyondCurve = false;
    Kink_At_Node_4(c.curvature);
    EXPECT_NEAR(fn_Table_Stiffness(S(), 4, 2, 1, c.moment), c.EI, 1e-9 * c.EI);
    EXPECT_EQ(S().nodes.EI_Initial[4], 1.0e5);
    EXPECT_EQ(S().nodes.b_BeyondCurve[4], c.beyond);
    EXPECT_EQ(S().nodes.b_AnyBeyondCurve, c.beyond);
  }
  // The tip has no curvature: the first stiffness whatever its moment.
  Uniform_Curvature(0.003);
  EXPECT_EQ(fn_Table_Stiffness(S(), 7, 2, 1, 170.0), 1.0e5);

  // US customary tables are in kip units; the result is in lb-in^2.
  S().model.options.IUNITS = 1;
  Kink_At_Node_4(0.003);
  Set_Curve(2, 1, kCurveLow, 1000.0);
  EXPECT_NEAR(fn_Table_Stiffness(S(), 4, 2, 1, 0.120), 55000.0, 1e-9 * 55000.0);
  EXPECT_NEAR(S().nodes.EI_Initial[4], 1.0e5, 1e-9);
}

// Section 1 elastic, section 2 on the two curves; curvature 0.003 at every
// node, node moments 1e5 x 0.003 = 300 kN-m (above both first moments).
TEST_F(StiffnessTest, UpdateInterpolatesInThrustAndLeavesElasticSectionsAlone) {
  Kinds(kElastic, kUserDefined);
  Set_Curve(2, 1, kCurveLow);
  Set_Curve(2, 2, kCurveHigh);
  // At phi = 0.003: thrust 1 gives 165 / 0.003 = 55000; thrust 2 gives
  // (200 + 60 x 0.5) / 0.003 = 76666.67. At the tip: 1e5 and 1.2e5.
  const double EI_low = 55000.0, EI_high = 230.0 / 0.003;
  struct Case {
    double Q;
    double interior, tip;
  };
  const Case cases[] = {
      // Below T(1): the curves of thrust 1 alone.
      {-10.0, EI_low, 1.0e5},
      // Q = 25: EI = EI2 - (EI2 - EI1) x (100 - 25) / (100 - 0).
      {25.0, EI_high - (EI_high - EI_low) * 0.75, 1.2e5 - 0.2e5 * 0.75},
      // At or above the last thrust: the last curves alone.
      {100.0, EI_high, 1.2e5},
      {150.0, EI_high, 1.2e5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Q);
    NodeTable& nodes = S().nodes;
    for (int i = 1; i <= 7; ++i) {
      nodes.EI_Node[N(i)] = i <= 3 ? 5.0e4 : 1.0e5;
      nodes.EI_Initial[N(i)] = nodes.EI_Node[N(i)];
      nodes.b_BeyondCurve[N(i)] = true;  // cleared for nodes on their curve
    }
    Uniform_Curvature(0.003);
    Update_Nodal_Stiffness(S(), fn_Thrust_Index(S(), c.Q), c.Q);
    ASSERT_EQ(S().i_Error_Code, 0);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(nodes.EI_Node[N(i)], 5.0e4) << i;
      EXPECT_EQ(nodes.EI_Initial[N(i)], 5.0e4) << i;
      EXPECT_TRUE(nodes.b_BeyondCurve[N(i)]) << i;
    }
    for (int i = 4; i <= 6; ++i) {
      EXPECT_NEAR(nodes.EI_Node[N(i)], c.interior, 1e-9 * c.interior) << i;
      EXPECT_FALSE(nodes.b_BeyondCurve[N(i)]) << i;
    }
    EXPECT_NEAR(nodes.EI_Node[7], c.tip, 1e-9 * c.tip);
  }

  // Bending properties only: no pile, nothing to update.
  S().model.options.i_Analysis_Type = 2;
  S().nodes.EI_Node[5] = 1.0;
  Update_Nodal_Stiffness(S(), 1, 0.0);
  EXPECT_EQ(S().nodes.EI_Node[5], 1.0);
}

// A nonlinear section whose table lacks the curve a node needs ends the run
// with Runtime Error 49 before anything is read or written: no rows at all
// (a table built for no thrust), a row without points, or no row for the
// upper thrust of an interpolation.
TEST_F(StiffnessTest, MissingCurveEndsTheRunBeforeAnyRowIsRead) {
  struct Case {
    const char* name;
    int kind;
    int rows;    // rows of section 2
    int points;  // points of its first row
    double Q;
  };
  const Case cases[] = {
      {"no rows, user-defined", kUserDefined, 0, 0, 0.0},
      {"no rows, elastic-plastic", kElasticPlastic, 0, 0, 0.0},
      {"a row of no points", kUserDefined, 2, 0, 0.0},
      {"no row for the upper thrust", kUserDefined, 1, 3, 50.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S().i_Error_Code = 0;
    Kinds(kElastic, c.kind);
    Size_Section_Curves(S().mei, 2, c.rows);
    if (c.rows > 0) Set_Curve(2, 1, kCurveLow);
    S().mei.NumMEIPoints[1][0] = c.points;
    for (int i = 1; i <= 7; ++i) S().nodes.EI_Node[N(i)] = 7.0;
    Uniform_Curvature(0.003);
    Update_Nodal_Stiffness(S(), fn_Thrust_Index(S(), c.Q), c.Q);
    EXPECT_EQ(S().i_Error_Code, 200 + kRuntimeErrorNoCurve);
    for (int i = 4; i <= 7; ++i) EXPECT_EQ(S().nodes.EI_Node[N(i)], 7.0) << i;
  }
}

// Elastic-plastic section 2 (EI = 2e5 kN-m^2 everywhere, Mp = 250 kN-m at
// every node): a node whose moment reaches Mp hinges, EI = Mp / phi.
TEST_F(StiffnessTest, ElasticPlasticNodesHingeAtThePlasticMoment) {
  Kinds(kElastic, kElasticPlastic);
  PileSection& section = S().model.sections.section[1];
  section.ElasticShape = kShapeHStrong;
  section.elastic_modulus = 2.0e8;
  section.inertia_top = section.inertia_bottom = 1.0e-3;
  section.area_top = section.area_bottom = 0.01;
  for (std::size_t k = 0; k < 4; ++k) {
    SectionPropertyPoint& p = S().model.sections.point[k];
    p.elastic_modulus = 2.0e8;
    p.inertia = 1.0e-3;
    p.area = 0.01;
    p.width = 0.3;
  }
  // Row of the elastic-plastic curve: its first moment is Mp / 100 = 2.5.
  const Curve ep = {{1.25e-5, 1.25e-3, 2.5e-3}, {2.5, 250.0, 250.0}};
  Set_Curve(2, 1, ep);
  Set_Curve(2, 2, ep);
  struct Case {
    double curvature;
    double interior;  // nodes 4 to 6
  };
  const Case cases[] = {
      // M = 2e5 x 0.003 = 600 >= 250: EI = 250 / 0.003.
      {0.003, 250.0 / 0.003},
      // M = 2e5 x 0.001 = 200 < 250: elastic.
      {0.001, 2.0e5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curvature);
    NodeTable& nodes = S().nodes;
    for (int i = 1; i <= 7; ++i) {
      nodes.EI_Node[N(i)] = 2.0e5;
      nodes.EI_Initial[N(i)] = 0.0;
      nodes.plastic_moment[N(i)] = 250.0;
    }
    Uniform_Curvature(c.curvature);
    Update_Nodal_Stiffness(S(), 1, 0.0);
    ASSERT_EQ(S().i_Error_Code, 0);
    for (int i = 4; i <= 6; ++i) EXPECT_NEAR(nodes.EI_Node[N(i)], c.interior, 1e-6) << i;
    // The tip never hinges: its elastic stiffness, also as initial value.
    EXPECT_NEAR(nodes.EI_Node[7], 2.0e5, 1e-6);
    EXPECT_NEAR(nodes.EI_Initial[7], 2.0e5, 1e-6);
  }
}

}  // namespace
}  // namespace ravok::test
