// Whole analyses of a nonlinear pile: a 36-in reinforced-concrete shaft in
// soft clay, whose moment-curvature tables the slice analysis computes, is
// loaded laterally; its nodal bending stiffness must follow the tables as
// the moments grow (US customary run: tables in kips, nodes in pounds).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "analysis/nodal_stiffness.h"
#include "api/load_case.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/input_units.h"
#include "model/node_table.h"
#include "pycurves/py_framework.h"
#include "ravok_core.h"
#include "report/input_echo.h"
#include "run/run_state.h"
#include "run/units.h"
#include "section/bending_driver.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// 36-in shaft section (number `number`, `length` ft long), 12 bars of 1.0
// sq in on a circle with 3 in cover, f'c 4000 psi, fy 60 ksi.
std::string Shaft_Section(int number, const std::string& length) {
  return std::to_string(number) + "\n1\n" + length +
         "\n0.0\n36.0\n4000.0\n0.75\n"
         "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n"
         "12\n1\n9\n1.128\n1.0\n3.0\n0.0\nUnconfined Section\n";
}

// A pile of the given sections in soft clay; load cases of head shear V
// (lbs) and thrust Q (lbs).
std::string Pile_Input(const std::string& sections, const std::string& load_cases) {
  return "RAVOKP10\nTITLE\nRC shaft in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\n"
         "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
         "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-05\nEND OPTIONS\n"
         "SECTIONS\n" +
         sections + "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.020\n55.0 1100.0 0.010\nLOADING\n" +
         load_cases + "END\n";
}

// The shaft alone, 50 ft long.
std::string Shaft_Input(const std::string& load_cases) {
  return Pile_Input("1\n" + Shaft_Section(1, "50.0"), load_cases);
}

// The run sequence up to the load cases, with the state kept for
// inspection; Analyze(k) then runs load case k.
class ShaftRun {
 public:
  explicit ShaftRun(const std::string& load_cases, const std::string& input = "")
      : state_(std::make_unique<RunState>()) {
    RunState& s = *state_;
    Open_Output(s.report, dir_.File("r.out"), false);
    Open_Output(s.plot, dir_.File("r.plt"), false);
    Open_Output(s.messages, dir_.File("r.msg"), false);
    Load_Input_Text(s.input, input.empty() ? Shaft_Input(load_cases) : input);
    s.input.next = 1;
    Read_Input_Data(s);
    Set_Unit_Labels(s);
    Write_Input_Echo(s);
    Prepare_Load_Cases(s);
  }
  ~ShaftRun() {
    Close_Output(state_->report);
    Close_Output(state_->plot);
    Close_Output(state_->messages);
  }
  RunState& state() { return *state_; }
  bool Analyze(int k) {
    const int before = state_->converged_case_count;
    Analyze_Load_Case(*state_, k);
    return state_->converged_case_count == before + 1;
  }

 private:
  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Moment of curve t (0-based) of section index `si` (0-based) at curvature
// phi, by linear interpolation between its points (the curve is held at its
// last moment beyond its end).
double Table_Moment(const MEITable& mei, int si, int t, double phi) {
  const auto& M = mei.MEI_Moment[Ix(si)][Ix(t)];
  const auto& c = mei.MEI_Curvature[Ix(si)][Ix(t)];
  const int n = mei.NumMEIPoints[Ix(si)][Ix(t)];
  for (int k = 0; k + 1 < n; ++k) {
    const auto a = Ix(k);
    if (phi > c[a] && phi <= c[a + 1]) {
      return M[a] + (M[a + 1] - M[a]) * (phi - c[a]) / (c[a + 1] - c[a]);
    }
  }
  return M[Ix(n - 1)];
}

// At convergence every node of the shaft sits on its M-phi curve: a node
// whose moment is at most the first moment of the curve keeps the first
// (uncracked) stiffness exactly; every other node has EI phi = M(phi), the
// table moment at its own curvature phi = |y''|. The stiffness of the
// converged iteration comes from the deflections of the iteration before,
// which differ from the final ones by less than the convergence tolerance
// (1e-5 in); on this pile that moves EI phi off the curve by less than 1e-4
// of the moment, so 1e-3 holds with margin, while a stiffness taken from a
// wrong segment, a wrong thrust or without the factor 1000 between the kip
// tables and the pound nodes is off by tens of percent or more.
TEST(NonlinearPile, NodalStiffnessFollowsTheMomentCurvatureTable) {
  ShaftRun run("1\n1 1 40000.0 0.0 100000.0 1\n");
  RunState& s = run.state();
  ASSERT_EQ(s.i_Error_Code, 0);
  const MEITable& mei = s.mei;
  // The thrust list of the tables is in kips: 100000 lbs is 100 kips.
  ASSERT_EQ(mei.nThrusts, 1);
  EXPECT_DOUBLE_EQ(mei.MEI_Thrust[0], 100.0);
  ASSERT_TRUE(run.Analyze(1));

  const NodeTable& nodes = s.nodes;
  const double EI1 = mei.MEI_EI[0][0][0];  // kip-in^2
  const double M1 = mei.MEI_Moment[0][0][0];
  int cracked = 0;
  for (int i = 1; i < nodes.nNodes; ++i) {
    const double EI = nodes.EI_Node[Ix(i)] / 1000.0;  // lb-in^2 to kip-in^2
    const double M = std::fabs(s.results.moment[Ix(i)]) / 1000.0;
    const double phi = fn_Node_Curvature(s, i);
    EXPECT_FALSE(nodes.b_BeyondCurve[Ix(i)]) << i;
    if (EI == EI1) continue;
    ++cracked;
    EXPECT_GT(M, M1) << "node " << i;
    EXPECT_LT(EI, EI1) << "node " << i;
    EXPECT_NEAR(EI * phi, Table_Moment(mei, 0, 0, phi), 1e-3 * M) << "node " << i;
  }
  // The moments of this load case crack a good length of the shaft, and
  // the tip keeps the initial stiffness of the curve, in lb-in^2.
  EXPECT_GT(cracked, 10);
  EXPECT_DOUBLE_EQ(nodes.EI_Node[Ix(nodes.nNodes)], 1000.0 * EI1);
}

// A thrust between the thrusts of the tables: every node's stiffness is the
// linear interpolation in thrust of the stiffnesses the two neighbouring
// curves give at the node's moment and curvature (tables at 50 and 150
// kips, load case analysed at 100 kips: halfway).
TEST(NonlinearPile, ThrustBetweenTablesInterpolatesTheStiffness) {
  ShaftRun run("2\n1 1 40000.0 0.0 50000.0 1\n2 1 40000.0 0.0 150000.0 1\n");
  RunState& s = run.state();
  ASSERT_EQ(s.i_Error_Code, 0);
  const MEITable& mei = s.mei;
  ASSERT_EQ(mei.nThrusts, 2);
  s.model.loading.load_cases[0].axial_thrust = 100000.0;
  ASSERT_TRUE(run.Analyze(1));
  // Re-apply the update to the converged deflections, so that the nodal
  // values below are exactly those of the deflections they are checked at.
  Update_Nodal_Stiffness(s, 1, 100.0);

  const NodeTable& nodes = s.nodes;
  int between = 0;
  for (int i = 1; i < nodes.nNodes; ++i) {
    const double M = std::fabs(s.results.moment[Ix(i)]) / 1000.0;
    const double phi = fn_Node_Curvature(s, i);
    double EI_t[2] = {0.0, 0.0};
    for (int t = 0; t < 2; ++t) {
      const bool initial =
          M <= mei.MEI_Moment[0][Ix(t)][0] || phi <= mei.MEI_Curvature[0][Ix(t)][0];
      EI_t[t] = initial ? mei.MEI_EI[0][Ix(t)][0] : Table_Moment(mei, 0, t, phi) / phi;
    }
    const double expected = 0.5 * (EI_t[0] + EI_t[1]);
    if (EI_t[0] != EI_t[1]) ++between;
    EXPECT_NEAR(nodes.EI_Node[Ix(i)] / 1000.0, expected, 1e-9 * expected) << "node " << i;
  }
  EXPECT_GT(between, 10);
}

// A head shear of 100 kips exceeds what the shaft can carry (its moment
// capacity is about 10900 in-kips): the most bent nodes pass the end of
// their curve, a hinge forms and the iteration stops at the deflection
// limit without a solution. The nodes past the end of the curve (and only
// they) are flagged, and their stiffness is the last moment of the curve
// over their curvature.
TEST(NonlinearPile, CurvatureBeyondTheCurveIsFlagged) {
  ShaftRun run("1\n1 1 100000.0 0.0 100000.0 1\n");
  RunState& s = run.state();
  ASSERT_EQ(s.i_Error_Code, 0);
  EXPECT_FALSE(run.Analyze(1));
  Update_Nodal_Stiffness(s, 1, 100.0);
  const MEITable& mei = s.mei;
  const int n = mei.NumMEIPoints[0][0];
  const double phi_end = mei.MEI_Curvature[0][0][Ix(n - 1)];
  const double M_end = mei.MEI_Moment[0][0][Ix(n - 1)];
  const NodeTable& nodes = s.nodes;
  int beyond = 0;
  for (int i = 1; i < nodes.nNodes; ++i) {
    const double phi = fn_Node_Curvature(s, i);
    const double M = std::fabs(s.results.moment[Ix(i)]) / 1000.0;
    const bool past = M > mei.MEI_Moment[0][0][0] && phi >= phi_end;
    EXPECT_EQ(nodes.b_BeyondCurve[Ix(i)], past) << "node " << i;
    if (!past) continue;
    ++beyond;
    EXPECT_NEAR(nodes.EI_Node[Ix(i)], 1000.0 * M_end / phi, 1e-9 * nodes.EI_Node[Ix(i)]);
  }
  EXPECT_GT(beyond, 0);
  EXPECT_EQ(nodes.b_AnyBeyondCurve, beyond > 0);
}

// A user-defined section below the shaft brings its own thrusts (0 and 500
// kips); they must not replace the thrust list by which the shaft's rows
// are looked up. The shaft (top 25 ft) follows its single curve at 100
// kips; the user section interpolates between its curves at 0 and 500 kips
// (weight 100/500 on the second).
TEST(NonlinearPile, UserSectionKeepsItsOwnThrusts) {
  const std::string user =
      "2\n13\n25.0\n0.0\n30.0\n2\n0.0\n4\n0.0\n3.2E+11\n4.0E+06\n3.2E+11\n8.0E+06\n"
      "1.2E+11\n1.0E+07\n4.0E+10\n500000.0\n4\n0.0\n3.6E+11\n6.0E+06\n3.6E+11\n1.1E+07\n"
      "1.5E+11\n1.35E+07\n5.0E+10\n";
  const std::string input =
      Pile_Input("2\n" + Shaft_Section(1, "25.0") + user, "1\n1 1 40000.0 0.0 100000.0 1\n");
  ShaftRun run("", input);
  RunState& s = run.state();
  ASSERT_EQ(s.i_Error_Code, 0);
  const MEITable& mei = s.mei;
  ASSERT_EQ(mei.nThrusts, 1);
  EXPECT_DOUBLE_EQ(mei.MEI_Thrust[0], 100.0);
  ASSERT_EQ(mei.nSectionThrusts[1], 2);
  EXPECT_DOUBLE_EQ(mei.SectionThrust[1][1], 500.0);
  ASSERT_TRUE(run.Analyze(1));
  Update_Nodal_Stiffness(s, fn_Thrust_Index(s, 100.0), 100.0);

  const NodeTable& nodes = s.nodes;
  int shaft_nodes = 0;
  int user_nodes = 0;
  for (int i = 1; i < nodes.nNodes; ++i) {
    const int section = fn_Node_Section(s, nodes.XNode[Ix(i)]);
    const double EI = nodes.EI_Node[Ix(i)] / 1000.0;
    const double M = std::fabs(s.results.moment[Ix(i)]) / 1000.0;
    const double phi = fn_Node_Curvature(s, i);
    double expected = 0.0;
    if (section == 1) {
      ++shaft_nodes;
      const bool initial = M <= mei.MEI_Moment[0][0][0] || phi <= mei.MEI_Curvature[0][0][0];
      expected = initial ? mei.MEI_EI[0][0][0] : Table_Moment(mei, 0, 0, phi) / phi;
    } else {
      ++user_nodes;
      double EI_t[2] = {0.0, 0.0};
      for (int t = 0; t < 2; ++t) {
        const bool initial =
            M <= mei.MEI_Moment[1][Ix(t)][0] || phi <= mei.MEI_Curvature[1][Ix(t)][0];
        EI_t[t] = initial ? mei.MEI_EI[1][Ix(t)][0] : Table_Moment(mei, 1, t, phi) / phi;
      }
      expected = EI_t[0] + 0.2 * (EI_t[1] - EI_t[0]);
    }
    EXPECT_NEAR(EI, expected, 1e-9 * expected) << "node " << i << ", section " << section;
  }
  EXPECT_GT(shaft_nodes, 10);
  EXPECT_GT(user_nodes, 10);
}

}  // namespace
}  // namespace ravok::test
