// The finite-difference solution of the pile against closed forms: the
// beam on an elastic foundation (Hetenyi, 1946) with and without axial
// thrust, the cantilever, and the exact cubic solutions that the difference
// equations reproduce; the pile-head condition identities, the tip shear,
// the combined stress and the small-pivot error block.
//
// Units of the fixtures: inches and pounds (EI in lb-in^2, Es in psi).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/fd_solver.h"
#include "records/pile_section.h"
#include "run/run_state.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

constexpr double kEI = 1.0e10;  // lb-in^2: a stiff steel pipe
constexpr double kK = 1000.0;   // psi: subgrade modulus of a medium soil

// beta = (k / 4 EI)^(1/4) = 0.012574 per inch for kEI and kK.
double Beta(double k = kK, double EI = kEI) { return std::pow(k / (4.0 * EI), 0.25); }

class FdSolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = std::make_unique<RunState>();
    Open_Output(state_->report, dir_.File("report.txt"), false);
    Open_Output(state_->messages, dir_.File("messages.txt"), false);
  }
  std::string Report() {
    Close_Output(state_->report);
    return Read_File(dir_.File("report.txt"));
  }
  std::string Messages() {
    Close_Output(state_->messages);
    return Read_File(dir_.File("messages.txt"));
  }

  // A uniform pile of `increments` increments over `length`, at rest, with
  // no distributed load, no thrust and no section table.
  void Uniform_Pile(int increments, double length, double EI = kEI, double Es = kK) {
    RunState& s = *state_;
    s.nodes = NodeTable{};
    s.nodes.nNodes = increments + 1;
    s.nodes.h = length / increments;
    s.nodes.pile_length = length;
    for (int i = 1; i <= increments + 1; ++i) {
      s.nodes.XNode[i] = (i - 1) * s.nodes.h;
      s.nodes.EI_Node[i] = EI;
      s.nodes.EI_Initial[i] = EI;
      s.nodes.Es_Node[i] = Es;
    }
    s.head = PileHeadCondition{};
    s.solver = SolverState{};
    s.results = NodeResults{};
  }

  void Solve_And_Compute_Results(int iteration = 1) {
    Solve_Pile(*state_, iteration);
    ASSERT_EQ(state_->i_Error_Code, 0);
    for (int i = 1; i <= state_->nodes.nNodes; ++i) Compute_Node_Results(*state_, i);
  }

  double Y1() const { return Y(state_->nodes, 1); }

  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

// Semi-infinite beam on an elastic foundation loaded at its end (Hetenyi):
//   free end, shear V and moment M:  y(0) = 2 V beta / k + 2 M beta^2 / k,
//                                    y'(0) = -(2 V beta^2 / k + 4 M beta^3 / k);
//   fixed end (slope 0), shear V:    y(0) = V beta / k, M(0) = -V / (2 beta).
// The pile is 1200 in long (beta L = 15, so the free tip changes the head
// values by about e^-15) with h = 4 in (beta h = 0.05): the O((beta h)^2)
// truncation error is a few parts in 10^4, hence the 0.3 % tolerance.
TEST_F(FdSolverTest, HeadResponseMatchesBeamOnElasticFoundation) {
  const double beta = Beta();
  struct Case {
    int type;
    double V, M;
  };
  const Case cases[] = {{1, 1.0e4, 0.0}, {1, 0.0, 1.0e6}, {1, -2.0e4, 3.0e6}, {2, 1.0e4, 0.0}};
  for (const Case& c : cases) {
    Uniform_Pile(300, 1200.0);
    state_->head.i_Type_BC = c.type;
    state_->head.V = c.V;
    state_->head.M = c.M;
    Solve_And_Compute_Results();
    const NodeResults& r = state_->results;
    SCOPED_TRACE("type " + std::to_string(c.type) + " V " + std::to_string(c.V));
    if (c.type == 1) {
      const double y0 = 2.0 * c.V * beta / kK + 2.0 * c.M * beta * beta / kK;
      const double s0 = -(2.0 * c.V * beta * beta / kK + 4.0 * c.M * beta * beta * beta / kK);
      EXPECT_NEAR(Y1(), y0, 3e-3 * std::fabs(y0));
      EXPECT_NEAR(r.slope[1], s0, 3e-3 * std::fabs(s0));
      EXPECT_DOUBLE_EQ(r.head_shear, c.V);  // prescribed values stand
      EXPECT_DOUBLE_EQ(r.head_moment, c.M);
    } else {
      EXPECT_NEAR(Y1(), c.V * beta / kK, 3e-3 * c.V * beta / kK);
      EXPECT_NEAR(r.head_moment, -c.V / (2.0 * beta), 3e-3 * c.V / (2.0 * beta));
      EXPECT_NEAR(r.slope[1], 0.0, 1e-12);
    }
  }
}

// Moment and shear along the free-head pile under V alone (Hetenyi):
//   M(x) = (V / beta) e^(-beta x) sin(beta x),
//   V(x) = V e^(-beta x) (cos(beta x) - sin(beta x)),
// the largest moment 0.3224 V / beta at beta x = pi / 4. Checked at every
// node above the tip to 0.5 % of the peak values (truncation O((beta h)^2)).
TEST_F(FdSolverTest, MomentAndShearProfilesMatchBeamOnElasticFoundation) {
  const double beta = Beta();
  const double V = 1.0e4;
  Uniform_Pile(300, 1200.0);
  state_->head.V = V;
  Solve_And_Compute_Results();
  const NodeResults& r = state_->results;
  double largest = 0.0;
  for (int i = 2; i < state_->nodes.nNodes; ++i) {
    const double bx = beta * state_->nodes.XNode[i];
    const double decay = std::exp(-bx);
    ASSERT_NEAR(r.moment[i], V / beta * decay * std::sin(bx), 5e-3 * 0.3224 * V / beta) << i;
    ASSERT_NEAR(r.shear[i], V * decay * (std::cos(bx) - std::sin(bx)), 5e-3 * V) << i;
    largest = std::fmax(largest, r.moment[i]);
  }
  EXPECT_NEAR(largest, 0.3224 * V / beta, 5e-3 * 0.3224 * V / beta);
  EXPECT_DOUBLE_EQ(r.moment[state_->nodes.nNodes], 0.0);
}

// Central differences are second order: halving h must cut the error of
// the head deflection about fourfold (3.6 to 4.4 allows for the next term).
TEST_F(FdSolverTest, HeadDeflectionErrorFallsFourfoldWhenIncrementHalves) {
  const double V = 1.0e4;
  const double exact = 2.0 * V * Beta() / kK;
  std::vector<double> errors;
  for (int increments : {75, 150, 300}) {
    Uniform_Pile(increments, 1200.0);
    state_->head.V = V;
    Solve_Pile(*state_, 1);
    errors.push_back(std::fabs(Y1() - exact));
  }
  EXPECT_GT(errors[0] / errors[1], 3.6);
  EXPECT_LT(errors[0] / errors[1], 4.4);
  EXPECT_GT(errors[1] / errors[2], 3.6);
  EXPECT_LT(errors[1] / errors[2], 4.4);
}

// Cantilever: no soil over the free length a = 240 in, soil so stiff below
// that the nodes at and below the ground stay at zero (Es h^4 / EI = 1e14).
// The difference equations are exact for cubics, so the solution is the
// cubic y = V x^3 / (6 EI) + c1 x + c0 with zeros at x = a and x = a + h:
//   y(0) = V (2 a^3 + 3 a^2 h + a h^2) / (6 EI),
// which tends to the cantilever's V a^3 / (3 EI) with an error 1.5 h / a.
TEST_F(FdSolverTest, FreeLengthAboveRigidGroundActsAsCantilever) {
  const double V = 1000.0;
  const double a = 240.0;
  for (int increments : {96, 192}) {
    Uniform_Pile(increments, 480.0);
    const double h = state_->nodes.h;
    for (int i = 1; i <= state_->nodes.nNodes; ++i) {
      state_->nodes.Es_Node[i] =
          state_->nodes.XNode[i] < a - 1e-9 ? 0.0 : 1e14 * kEI / std::pow(h, 4);
    }
    state_->head.V = V;
    Solve_Pile(*state_, 1);
    ASSERT_EQ(state_->i_Error_Code, 0);
    const double difference_solution = V * (2 * a * a * a + 3 * a * a * h + a * h * h) / (6 * kEI);
    const double cantilever = V * a * a * a / (3 * kEI);
    EXPECT_NEAR(Y1(), difference_solution, 1e-8 * difference_solution);
    EXPECT_NEAR(Y1(), cantilever, 1.6 * h / a * cantilever);
  }
}

// A stepped cantilever over rigid ground checks how the equations use the
// stiffness of each node. Without soil the equations say that the moment
// M(i) = R(i) [y(i+1) - 2 y(i) + y(i-1)] / h^2 has zero second difference,
// and the head conditions (M = 0, shear V) make it M(i) = V x(i) for nodes
// 0 to g (g the first node in the ground, x = 240 in). The rigid ground
// holds y(g) = y(g+1) = 0, so the deflections follow from the curvatures by
// integrating upwards: y(i-1) = 2 y(i) - y(i+1) + V x(i) h^2 / R(i).
// EI is 1e10 above x = 120 in and 3e10 below; node 2 is given 5e10 but the
// equations use the head's stiffness there (R(2) = R(1)).
TEST_F(FdSolverTest, SteppedCantileverFollowsItsCurvatures) {
  const double V = 1000.0;
  const double a = 240.0;
  Uniform_Pile(96, 480.0);  // h = 5 in, ground at node 49
  NodeTable& nodes = state_->nodes;
  const double h = nodes.h;
  for (int i = 1; i <= nodes.nNodes; ++i) {
    nodes.EI_Node[i] = nodes.XNode[i] < 120.0 ? kEI : 3.0 * kEI;
    nodes.Es_Node[i] = nodes.XNode[i] < a - 1e-9 ? 0.0 : 1e14 * kEI / std::pow(h, 4);
  }
  nodes.EI_Node[2] = 5.0 * kEI;
  state_->head.V = V;
  Solve_Pile(*state_, 1);
  ASSERT_EQ(state_->i_Error_Code, 0);

  const int g = 49;
  std::vector<double> y(static_cast<std::size_t>(g + 2), 0.0);  // y[i], i = 0 .. g + 1
  for (int i = g; i >= 2; --i) {
    const double R = i == 2 ? kEI : (nodes.XNode[i] < 120.0 ? kEI : 3.0 * kEI);
    y[static_cast<std::size_t>(i - 1)] = 2.0 * y[static_cast<std::size_t>(i)] -
                                         y[static_cast<std::size_t>(i + 1)] +
                                         V * nodes.XNode[i] * h * h / R;
  }
  for (int i : {1, 10, 30, 48}) {
    const double expected = y[static_cast<std::size_t>(i)];
    EXPECT_NEAR(Y(nodes, i), expected, 1e-8 * y[1]) << i;
  }
  EXPECT_EQ(nodes.EI_Node[2], kEI);  // the node table carries the stiffness used
}

// The tip shear: off, or fewer than two points, gives 0; otherwise the table
// (0, 0), (0.5, 100), (1.5, 150) lb is interpolated at the magnitude of the
// previous tip deflection, extended below its first point, capped at its
// last, with the sign of the deflection; the first iteration uses 0.
TEST_F(FdSolverTest, TipShearFollowsTheTableAndActsAtTheTip) {
  struct Case {
    bool option;
    int points;
    int iteration;
    double previous_tip_y;
    double Vt;
  };
  const Case cases[] = {
      {false, 3, 2, 1.0, 0.0},    {true, 1, 2, 1.0, 0.0},     {true, 3, 1, 1.0, 0.0},
      {true, 3, 2, 1.0, 125.0},   {true, 3, 2, -0.25, -50.0}, {true, 3, 2, 4.0, 150.0},
      {true, 3, 2, -1.5, -150.0},
  };
  for (const Case& c : cases) {
    Uniform_Pile(40, 400.0);
    state_->head.V = 500.0;
    state_->model.options.b_UseTipShear = c.option;
    TipShearCurve& curve = state_->model.loading.tip_shear;
    curve.nPoints = c.points;
    curve.displacement = {0.0, 0.5, 1.5};
    curve.shear = {0.0, 100.0, 150.0};
    Y(state_->nodes, state_->nodes.nNodes) = c.previous_tip_y;
    Solve_And_Compute_Results(c.iteration);
    EXPECT_DOUBLE_EQ(state_->solver.Vt, c.Vt) << c.previous_tip_y;
    EXPECT_DOUBLE_EQ(state_->results.shear[state_->nodes.nNodes], c.Vt);
  }
}

// A pile held at the head (type 5, Yt = 0, S = 0) with no soil and only the
// tip shear is a cantilever loaded at its free end: y(L) = -Vt L^3 / (3 EI),
// the tip resistance pushing against the deflection. The difference
// equations and the tip conditions (zero moment, shear Vt) are exact for
// cubics; the clamp y(0) = y(2) of the central slope is not: it makes the
// cubic's slope at the head -A h^2 (A = Vt / 6 EI), so the discrete solution
// is y(L) = -(Vt / EI) (L^3 / 3 + h^2 L / 6), met to rounding.
TEST_F(FdSolverTest, TipShearBendsAHeadFixedPileAsACantilever) {
  const double L = 400.0;
  Uniform_Pile(40, L, kEI, 0.0);
  state_->head.i_Type_BC = 5;
  state_->model.options.b_UseTipShear = true;
  TipShearCurve& curve = state_->model.loading.tip_shear;
  curve.nPoints = 2;
  curve.displacement = {0.0, 1.0};
  curve.shear = {0.0, 1000.0};
  Y(state_->nodes, state_->nodes.nNodes) = 0.5;  // previous solution: Vt = 500 lb
  Solve_Pile(*state_, 2);
  ASSERT_EQ(state_->i_Error_Code, 0);
  const double h = state_->nodes.h;
  const double expected = -500.0 / kEI * (L * L * L / 3.0 + h * h * L / 6.0);
  EXPECT_NEAR(Y(state_->nodes, state_->nodes.nNodes), expected, 1e-9 * std::fabs(expected));
}

// Identities between the pile-head conditions on the same pile.
TEST_F(FdSolverTest, HeadConditionsAgreeWhereTheyCoincide) {
  const auto solve = [this](int type, double v1, double v2) {
    Uniform_Pile(100, 1200.0);
    PileHeadCondition& head = state_->head;
    head.i_Type_BC = type;
    if (type <= 3) head.V = v1;
    if (type == 1 || type == 4) head.M = v2;
    if (type == 2 || type == 5) head.S = v2;
    if (type == 3) head.Kr = v2;
    if (type >= 4) head.Yt = v1;
    Solve_Pile(*state_, 1);
    EXPECT_EQ(state_->i_Error_Code, 0);
    std::vector<double> y;
    for (int i = -1; i <= state_->nodes.nNodes + 1; ++i) y.push_back(Y(state_->nodes, i));
    return y;
  };
  const auto expect_same = [](const std::vector<double>& y, const std::vector<double>& z,
                              double relative) {
    ASSERT_EQ(y.size(), z.size());
    for (std::size_t i = 0; i < y.size(); ++i) {
      EXPECT_NEAR(y[i], z[i], relative * std::fabs(z[2])) << i;  // z[2] is y(1)
    }
  };

  // Zero loads: every deflection, phantom nodes included, is exactly zero.
  for (double y : solve(1, 0.0, 0.0)) EXPECT_EQ(y, 0.0);

  // A uniform lateral load w on the free pile, with thrust, is carried by
  // the soil alone: the pile translates without bending, y = w / k at every
  // node (the exact solution, which the differences reproduce).
  Uniform_Pile(100, 1200.0);
  state_->head.Q = 1.0e6;
  state_->nodes.distributed_load.fill(25.0);
  Solve_Pile(*state_, 1);
  for (int i = -1; i <= state_->nodes.nNodes + 1; ++i) {
    EXPECT_NEAR(Y(state_->nodes, i), 25.0 / kK, 1e-12) << i;
  }

  // Type 3 with Kr = 0 is type 1 with M = 0; a very large Kr is type 2
  // with S = 0 (the restraint r = h Kr / 2 EI = 1e8 leaves a 1e-8 slope).
  expect_same(solve(3, 1.0e4, 0.0), solve(1, 1.0e4, 0.0), 1e-12);
  expect_same(solve(3, 1.0e4, 1e8 * 2.0 * kEI / 12.0), solve(2, 1.0e4, 0.0), 1e-6);

  // Type 2 with S = 0: y(2) = y(0).
  const std::vector<double> fixed = solve(2, 1.0e4, 0.0);
  EXPECT_NEAR(fixed[3], fixed[1], 1e-12 * fixed[2]);

  // Types 4 and 5 hold the head deflection exactly.
  EXPECT_EQ(solve(4, 0.37, 2.0e5)[2], 0.37);
  EXPECT_EQ(solve(5, 0.37, 0.004)[2], 0.37);
}

// Prescribed head deflection Yt on the semi-infinite beam (Hetenyi):
//   pinned (type 4, M = 0):  V(0) = k Yt / (2 beta);
//   fixed  (type 5, S = 0):  V(0) = k Yt / beta, M(0) = -k Yt / (2 beta^2).
// The acting head shear and moment come from the solution; 0.5 % covers
// the O((beta h)^2) error of the third difference at beta h = 0.05.
TEST_F(FdSolverTest, PrescribedHeadDeflectionGivesBeamOnElasticFoundationForces) {
  const double beta = Beta();
  const double Yt = 0.5;
  for (int type : {4, 5}) {
    Uniform_Pile(300, 1200.0);
    state_->head.i_Type_BC = type;
    state_->head.Yt = Yt;
    Solve_And_Compute_Results();
    const NodeResults& r = state_->results;
    if (type == 4) {
      EXPECT_NEAR(r.head_shear, kK * Yt / (2 * beta), 5e-3 * kK * Yt / (2 * beta));
      EXPECT_NEAR(r.head_moment, 0.0, 1e-6 * kK * Yt / (beta * beta));
    } else {
      EXPECT_NEAR(r.head_shear, kK * Yt / beta, 5e-3 * kK * Yt / beta);
      EXPECT_NEAR(r.head_moment, -kK * Yt / (2 * beta * beta), 5e-3 * kK * Yt / (2 * beta * beta));
      EXPECT_DOUBLE_EQ(r.slope[1], 0.0);
    }
  }
}

// Beam-column on an elastic foundation (Hetenyi): EI y'''' + Q y'' + k y = 0
// has the decaying solution y = e^(-a x) (C1 cos bx + C2 sin bx) with
//   a = sqrt(beta^2 - Q / 4EI),  b = sqrt(beta^2 + Q / 4EI),
// for thrusts below 2 sqrt(k EI). The free head gives
//   EI y''(0) = EI [(a^2 - b^2) C1 - 2ab C2] = M,
//   EI y'''(0) + Q y'(0) = EI [(3ab^2 - a^3) C1 + (3a^2 b - b^3) C2] + Q (b C2 - a C1) = V,
// solved here for C1 = y(0). The determinant vanishes at Q = sqrt(k EI),
// the buckling thrust of the free-ended beam, so the thrusts stay below it;
// compression must raise the head deflection. With beta h = 0.05 and
// a L >= 11 the error stays well inside 1 %.
TEST_F(FdSolverTest, AxialThrustMatchesBeamColumnOnElasticFoundation) {
  const double beta = Beta();
  const double Qcr = std::sqrt(kK * kEI);
  const double V = 1.0e4;
  const double M = 2.0e5;
  double previous = 0.0;
  for (double fraction : {-0.6, 0.0, 0.4, 0.8}) {
    const double Q = fraction * Qcr;
    const double a = std::sqrt(beta * beta - Q / (4 * kEI));
    const double b = std::sqrt(beta * beta + Q / (4 * kEI));
    // [p1 p2; r1 r2] [C1; C2] = [M; V]
    const double p1 = kEI * (a * a - b * b), p2 = -kEI * 2 * a * b;
    const double r1 = kEI * (3 * a * b * b - a * a * a) - Q * a;
    const double r2 = kEI * (3 * a * a * b - b * b * b) + Q * b;
    const double y0 = (M * r2 - p2 * V) / (p1 * r2 - p2 * r1);

    Uniform_Pile(300, 1200.0);
    state_->head.V = V;
    state_->head.M = M;
    state_->head.Q = Q;
    Solve_Pile(*state_, 1);
    ASSERT_EQ(state_->i_Error_Code, 0);
    EXPECT_NEAR(Y1(), y0, 1e-2 * y0) << fraction;
    EXPECT_GT(Y1(), previous) << fraction;
    previous = Y1();
  }
}

// The combined stress |Q| / A + |M| c / I takes c as half the section depth
// in the direction of bending: half the diameter of a pipe, half the pole
// diameter for an embedded pole (not half the drilled hole), half the depth
// of an H shape bent about its strong axis (a W24x76: 23.9 / 2 = 11.95 in,
// not half its 8.99 in flange, the p-y width), half the depth of a
// rectangle (30 / 2 = 15 in for a 12 in wide section); 0 where the section
// has no area. One section over the whole pile.
TEST_F(FdSolverTest, CombinedStressUsesTheOuterFibre) {
  struct Case {
    int kind;
    int shape;
    double area;
    double c;            // expected distance to the outer fibre, in
    double point_width;  // the p-y width of the property points, in
  };
  const Case cases[] = {{kSteelPipe, 0, 50.0, 12.0, 24.0},
                        {kElastic, kShapeEmbeddedPole, 50.0, 6.0, 36.0},
                        {kSteelHStrong, 0, 22.4, 11.95, 8.99},
                        {kElastic, kShapeRectangular, 360.0, 15.0, 12.0},
                        {kSteelPipe, 0, 0.0, 0.0, 24.0}};
  const double inertia = 3000.0;
  const double Q = 2.0e5;
  for (const Case& c : cases) {
    Uniform_Pile(40, 400.0);
    SectionTable& table = state_->model.sections;
    PileSection& section = table.section[0];
    section.SectionKind = c.kind;
    section.ElasticShape = c.shape;
    section.hole_diameter = 36.0;  // embedded pole: drilled hole and pole
    section.width_top = section.width_bottom = 12.0;
    section.area_top = section.area_bottom = c.area;
    section.inertia_top = section.inertia_bottom = inertia;
    section.elastic_modulus = kEI / inertia;
    section.section_depth = 23.9;
    section.flange_width = 8.99;
    section.second_top = section.second_bottom = 30.0;  // rectangle depth
    section.top_depth = 0.0;
    section.bottom_depth = 400.0;
    table.nPropertyPoints = 2;
    for (int k = 0; k < 2; ++k) {
      table.point[k] =
          SectionPropertyPoint{k * 400.0, c.point_width, c.shape == kShapeEmbeddedPole ? 12.0 : 0.0,
                               c.area,    inertia,       kEI / inertia};
    }
    state_->head.V = 1.0e4;
    state_->head.Q = Q;
    Solve_And_Compute_Results();
    const NodeResults& r = state_->results;
    double largest = 0.0;
    for (int i = 1; i <= state_->nodes.nNodes; ++i) {
      const double expected =
          c.area == 0.0 ? 0.0 : Q / c.area + std::fabs(r.moment[i]) * c.c / inertia;
      EXPECT_NEAR(r.stress[i], expected, 1e-9 * (expected + 1.0))
          << "kind " << c.kind << " node " << i;
      largest = std::fmax(largest, expected);
    }
    EXPECT_NEAR(r.max_stress, largest, 1e-9 * (largest + 1.0));
  }
}

// The convergence measures: the largest change of deflection from the
// previous solution and its node, and the change of that largest change.
// Starting from rest, the first solution's largest change is the largest
// |y|, at the head for a free-head pile under V; re-solving the same system
// changes nothing.
TEST_F(FdSolverTest, ConvergenceMeasuresTrackTheChangeOfDeflection) {
  Uniform_Pile(100, 1200.0);
  state_->head.V = 1.0e4;
  Solve_Pile(*state_, 1);
  const double first = Y1();
  EXPECT_DOUBLE_EQ(state_->solver.dYmax, std::fabs(first));
  EXPECT_EQ(state_->solver.dYmax_node, 2);  // the head pair counts as node 2
  EXPECT_DOUBLE_EQ(state_->solver.delta_dYmax, std::fabs(first));

  // Halve the load: every deflection halves, the largest change is |y(1)| / 2.
  state_->head.V = 0.5e4;
  Solve_Pile(*state_, 2);
  EXPECT_NEAR(state_->solver.dYmax, 0.5 * std::fabs(first), 1e-12 * std::fabs(first));
  EXPECT_NEAR(state_->solver.delta_dYmax, 0.5 * std::fabs(first), 1e-12 * std::fabs(first));

  // A load at node 50 alone, far from both ends: the largest change is under it.
  state_->head.V = 0.5e4;
  state_->nodes.distributed_load[50] = 1.0e4;
  Solve_Pile(*state_, 3);
  EXPECT_EQ(state_->solver.dYmax_node, 50);
}

// A free-floating pile (no soil, no thrust) has no lateral support: the head
// system is singular and the elimination meets a zero pivot at step 2. The
// block, with the dump of the system as it stands, goes to the report and
// (with the shorter problem line) to the message file; the run status is
// 211 and the head deflections of the previous solution are kept.
//
// The dump is derived by hand: with Es = 0 and uniform EI every recurrence
// has a = 1, b = 2 and the loads vanish, so the rows (unknowns y(3), y(2),
// y(1), y(0), y(-1)) are shear [1 -2 0 2 -1 | 2 V h^3 / EI = 2e-5], node 3
// [1 -2 1 0 0 | 0], node 2 [0 1 -2 1 0 | 0], moment [0 1 -2 1 0 | 0],
// node 1 [0 0 1 -2 1 | 0]. Step 1 subtracts row 1 from row 2 to the right
// of column 1, leaving [1 0 1 -2 1 | -2e-5] and the pivot A(2,2) = 0.
TEST_F(FdSolverTest, ZeroPivotRaisesRuntimeError11WithTheSystemDump) {
  Uniform_Pile(40, 400.0, kEI, 0.0);  // h = 10 in
  state_->head.V = 100.0;
  Y(state_->nodes, 1) = 0.25;
  Y(state_->nodes, 0) = 0.125;
  Solve_Pile(*state_, 1);
  EXPECT_EQ(state_->i_Error_Code, 211);
  EXPECT_EQ(Y(state_->nodes, 1), 0.25);
  EXPECT_EQ(Y(state_->nodes, 0), 0.125);

  const auto row = [](int i, const char* const(&v)[5]) {
    std::string line;
    for (int j = 0; j < 5; ++j) {
      line += "A[" + std::to_string(i) + "," + std::to_string(j + 1) + "] = " + v[j] + "     ";
    }
    return line + "\n";
  };
  const char* const one = "  0.1000E+01";
  const char* const zero = "  0.0000E+00";
  const char* const m2 = " -0.2000E+01";
  const char* const m1 = " -0.1000E+01";
  const char* const two = "  0.2000E+01";
  const std::string dump = "\n\n[A] matrix \n\n\n" + row(1, {one, m2, zero, two, m1}) +
                           row(2, {one, zero, one, m2, one}) + row(3, {zero, one, m2, one, zero}) +
                           row(4, {zero, one, m2, one, zero}) + row(5, {zero, zero, one, m2, one}) +
                           "\n\n{b} vector \n\n\n"
                           "b{1} =   0.2000E-04\nb{2} =  -0.2000E-04\nb{3} =   0.0000E+00\n"
                           "b{4} =   0.0000E+00\nb{5} =   0.0000E+00\n"
                           "\n\n{x} vector \n\n\n"
                           "x{1} =   0.0000E+00\nx{2} =   0.0000E+00\nx{3} =   0.0000E+00\n"
                           "x{4} =   0.0000E+00\nx{5} =   0.0000E+00\n";
  const auto block = [&dump](const std::string& problem) {
    return "\n\n**** Runtime Error No. 11 ****\n\n" + problem +
           "\n"
           "          Node number = 2\n"
           "          Pivot value =  0.00000E+00\n\n"
           "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
           "          Reduce the load on the pile and repeat the analysis.\n"
           "          You may also consider increasing pile diameter or pile length.\n" +
           dump;
  };
  const std::string report = Report();
  EXPECT_TRUE(Contains(
      report, block("Problem:  Solution failed due to small pivot value in Gauss solver.") +
                  "\n\nRavok ended prematurely due to runtime error number RUN00011\n"));
  EXPECT_EQ(Messages(), block("Problem:  Solution failed due to small pivot value."));
}

// The elimination's pivots stay positive while the thrust is below the
// critical load of the pile and turn negative beyond it. Without soil the
// pile, held at the two nodes above its head, is a cantilever whose Euler
// load is pi^2 EI / (4 L_e^2) with L_e between L and L + h (16,797 to 17,134
// lb here); in soil of modulus k a long pile buckles at about 2 sqrt(k EI)
// (Hetenyi), 6.3e6 lb. The loads tested lie a factor of two or more away,
// far beyond the discretisation error of the critical load (below 1 %).
TEST_F(FdSolverTest, NonPositivePivotMarksAThrustBeyondBuckling) {
  const double euler = 3.14159265358979 * 3.14159265358979 * kEI / (4.0 * 1212.0 * 1212.0);
  const double foundation = 2.0 * std::sqrt(kK * kEI);
  struct Case {
    const char* name;
    double Es;
    double Q;
    bool unstable;
  };
  const Case cases[] = {
      {"no soil, half the Euler load", 0.0, 0.5 * euler, false},
      {"no soil, twice the Euler load", 0.0, 2.0 * euler, true},
      {"in soil, half the critical load", kK, 0.5 * foundation, false},
      {"in soil, twice the critical load", kK, 2.0 * foundation, true},
      {"in soil, tension", kK, -2.0 * foundation, false},
  };
  for (const Case& c : cases) {
    Uniform_Pile(100, 1200.0, kEI, c.Es);
    state_->head.V = 1000.0;
    state_->head.Q = c.Q;
    Solve_Pile(*state_, 1);
    EXPECT_EQ(state_->solver.non_positive_pivot_node > 0, c.unstable) << c.name;
  }
}

}  // namespace
}  // namespace ravok::test
