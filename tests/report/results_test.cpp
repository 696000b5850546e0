// The results of a load case: the equilibrium check of the solution and its
// warnings, the table layouts, the summary-only report and the plot records
// of each load case.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "report/results_verification.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

std::vector<std::string> Lines_With(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : Lines_Of(text)) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

// The lines of `text` from the first line holding `first` up to (not
// including) the next empty line.
std::vector<std::string> Block_From(const std::string& text, const std::string& first) {
  std::vector<std::string> block;
  bool inside = false;
  for (const std::string& line : Lines_Of(text)) {
    if (!inside && line.find(first) != std::string::npos) inside = true;
    if (!inside) continue;
    if (line.empty()) break;
    block.push_back(line);
  }
  return block;
}

// A discrete solution of the difference equations of a beam-column on
// springs, built backwards: any deflections y(0..n+1) and stiffnesses R give
// moments M(i) = R(i) [y(i+1) - 2y(i) + y(i-1)] / h^2, central shears
// V(i) = [M(i+1) - M(i-1)] / 2h + Q [y(i+1) - y(i-1)] / 2h, and the net
// lateral load that balances node i,
//   q(i) = [M(i+1) - 2M(i) + M(i-1)] / h^2 + Q [y(i+1) - 2y(i) + y(i-1)] / h^2.
// Such a solution is in exact equilibrium, so the check must find nothing
// beyond round-off.
struct DiscreteSolution {
  static constexpr int n = 40;  // nodes 1..n, with y(0) and y(n+1) as phantoms
  double h = 12.0;              // in
  double Q = 50000.0;           // lbs
  double y[n + 3]{}, R[n + 3]{}, M[n + 3]{}, V[n + 3]{}, q[n + 3]{};

  DiscreteSolution() {
    for (int i = 0; i <= n + 2; ++i) {
      const double x = (i - 1) * h;
      y[i] = 0.8 * std::exp(-x / 90.0) * std::cos(x / 70.0);  // in
      R[i] = (i < 10 ? 6.0e10 : 2.0e10) * (1.0 + 0.01 * i);   // lb-in^2, a step at node 10
    }
    for (int i = 0; i <= n + 1; ++i) {
      const double d2 = i >= 1 ? y[i + 1] - 2.0 * y[i] + y[i - 1] : 0.0;
      M[i] = R[i] * d2 / (h * h);
    }
    for (int i = 1; i <= n; ++i) {
      V[i] = (M[i + 1] - M[i - 1]) / (2.0 * h) + Q * (y[i + 1] - y[i - 1]) / (2.0 * h);
      q[i] = (M[i + 1] - 2.0 * M[i] + M[i - 1]) / (h * h) +
             Q * (y[i + 1] - 2.0 * y[i] + y[i - 1]) / (h * h);
    }
  }

  EquilibriumCheck Check() const {
    EquilibriumCheck check;
    Start_Equilibrium_Check(check, V[1], M[1], q[1], y[1]);
    for (int i = 2; i <= n; ++i) Update_Equilibrium_Check(check, i, h, Q, y[i], q[i], V[i], M[i]);
    return check;
  }
};

TEST(EquilibriumCheck, ExactDifferenceSolutionBalances) {
  const DiscreteSolution s;
  const EquilibriumCheck check = s.Check();
  // Moments reach about 1e7 in-lb; the running sums add 40 terms, so
  // round-off stays near 40 x 1e7 x 2e-16 = 1e-7 in-lb, far below the
  // 1 in-lb limit. A plain trapezoidal rule for the moment would miss by
  // h^2 [q(i) - q(1)] / 4, hundreds of in-lb here.
  EXPECT_LT(std::fabs(check.max_moment_imbalance), 1.0e-5);
  EXPECT_LT(std::fabs(check.max_force_imbalance), 1.0e-6);
}

// A moment off by 5 in-lb at node 17 and a shear off by -3 lbs at node 25
// are found with their signs and nodes (imbalance = running - computed).
TEST(EquilibriumCheck, FindsTheLargestImbalanceAndItsNode) {
  DiscreteSolution s;
  s.M[17] += 5.0;
  s.V[25] -= 3.0;
  EquilibriumCheck check;
  Start_Equilibrium_Check(check, s.V[1], s.M[1], s.q[1], s.y[1]);
  for (int i = 2; i <= s.n; ++i) {
    Update_Equilibrium_Check(check, i, s.h, s.Q, s.y[i], s.q[i], s.V[i], s.M[i]);
  }
  EXPECT_NEAR(check.max_moment_imbalance, -5.0, 1e-5);
  EXPECT_EQ(check.moment_node, 17);
  EXPECT_NEAR(check.max_force_imbalance, 3.0, 1e-6);
  EXPECT_EQ(check.force_node, 25);
}

// Nodes 1 and 2 are not compared: an error there shows only through the
// running sums further down.
TEST(EquilibriumCheck, ComparesFromNodeThree) {
  DiscreteSolution s;
  s.M[2] += 100.0;
  s.V[2] += 100.0;
  const EquilibriumCheck check = s.Check();
  EXPECT_LT(std::fabs(check.max_moment_imbalance), 1.0e-5);
  EXPECT_LT(std::fabs(check.max_force_imbalance), 1.0e-6);
}

// Writes the verification of a check with the given moment imbalance in a
// run of the given units and returns report and messages.
struct VerificationOutput {
  std::string report;
  std::string messages;
};

VerificationOutput Verify(double moment_imbalance, bool si, bool kmatrix) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.IUNITS = si ? 2 : 1;
  state->model.options.ib_ComputeKmatrix_1T0F = kmatrix;
  Open_Output(state->report, dir.File("report.txt"), false);
  Open_Output(state->messages, dir.File("messages.txt"), false);
  EquilibriumCheck check;
  check.max_moment_imbalance = moment_imbalance;
  check.moment_node = 12;
  check.max_force_imbalance = -0.25;
  check.force_node = 31;
  Write_Output_Verification(*state, check);
  Close_Output(state->report);
  Close_Output(state->messages);
  return {Read_File(dir.File("report.txt")), Read_File(dir.File("messages.txt"))};
}

constexpr const char* kVerified =
    "\nOutput Verification: Computed forces and moments are within specified convergence "
    "limits.\n\n";

// The SI limit is 1 in-lb = 4.4482216e-3 kN x 0.0254 m = 1.1298e-4 kN-m.
TEST(OutputVerification, LimitIsOneInchPoundInBothUnitSystems) {
  struct Case {
    double imbalance;
    bool si;
    bool warned;
  };
  for (const Case& c : {Case{0.0001, true, false}, Case{-0.0002, true, true},
                        Case{0.99, false, false}, Case{1.5, false, true}}) {
    const VerificationOutput out = Verify(c.imbalance, c.si, false);
    EXPECT_EQ(out.report == kVerified, !c.warned) << c.imbalance << "\n" << out.report;
    EXPECT_EQ(Contains(out.messages, "Solution ERROR 550").operator bool() ||
                  Contains(out.messages, "Solution Error 550").operator bool(),
              c.warned)
        << out.messages;
  }
}

TEST(OutputVerification, NoVerificationLineWhenTheStiffnessMatrixIsRequested) {
  EXPECT_EQ(Verify(0.5, false, true).report, "");
  EXPECT_TRUE(Contains(Verify(2.0, false, true).report, "ERROR 5501"));
}

TEST(OutputVerification, WarningsGiveBothImbalancesWithUnitsAndNodes) {
  const VerificationOutput us = Verify(-12.5, false, false);
  EXPECT_TRUE(Contains(us.report,
                       "\n\n**** Warning - POSSIBLE Solution ERROR 5501 ****\n\n"
                       "Problem: The force and moment imbalances may be too large"));
  EXPECT_TRUE(Contains(us.report,
                       "pile increments and repeat the analysis.\n\n"
                       "Maximum internal moment imbalance for pile        =  0.12500E+02"
                       " in-lbs\n"
                       "Maximum internal lateral force imbalance for pile =  0.25000E+00"
                       " lbs\n"));
  EXPECT_TRUE(Contains(us.messages, "**** Warning - POSSIBLE Solution ERROR 550 ****"));
  EXPECT_TRUE(Contains(us.messages,
                       "Maximum internal moment imbalance for pile solution         =  "
                       "0.12500E+02 in-lbs at node 12\n"
                       "Maximum internal lateral force imbalance for pile  solution =  "
                       "0.25000E+00 lbs at node 31\n"));
  const VerificationOutput si = Verify(0.0002, true, false);
  EXPECT_TRUE(Contains(si.report,
                       "**** Warning - Possible Solution Error 5501 ****\n\n"
                       "Force and moment imbalances may be too large"));
  EXPECT_TRUE(Contains(si.report, "within the top three nodal points of the pile\n"));
  EXPECT_TRUE(Contains(si.report, "=  0.20000E-03 kN-m\n"));
  EXPECT_TRUE(Contains(si.messages, "**** Warning - Possible Solution Error 550 ****"));
  EXPECT_TRUE(Contains(si.messages, " kN at node 31\n"));
}

// --- Whole runs -------------------------------------------------------------

// A 24-in elastic pile (E = 3.6e6 psi, I = 16286 in^4), 60 ft long, in soft
// clay, with the given option lines and load cases.
std::string Pile_Input(const std::string& options, const std::vector<std::string>& cases,
                       int increments = 100) {
  std::string text =
      "RAVOKP10\nTITLE\nElastic pile in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\n"
      "ComputeEIOnly NO\nNumberPileIncrements\n" +
      std::to_string(increments) +
      "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-05\n" +
      options +
      "END OPTIONS\nSECTIONS\n1\n1\n11\n60\n2\n3.6E+06\n24\n24\n452.389\n452.389\n16286\n16286\n"
      "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.020\n55.0 1100.0 0.010\nLOADING\n" +
      std::to_string(cases.size()) + "\n";
  for (std::size_t k = 0; k < cases.size(); ++k) {
    text += std::to_string(k + 1) + " " + cases[k] + "\n";
  }
  return text + "END\n";
}

// Rows of the results table: the lines after the dash row up to the next
// empty line.
std::vector<std::string> Table_Rows(const std::string& report) {
  std::vector<std::string> rows;
  bool inside = false;
  for (const std::string& line : Lines_Of(report)) {
    if (!inside) {
      inside = line.rfind("----------", 0) == 0 && line.find("- ") != std::string::npos;
      continue;
    }
    if (line.empty()) break;
    rows.push_back(line);
  }
  return rows;
}

// Printing increment 5 with 101 nodes: rows for nodes 1, 6, ..., 101 (depths
// 0, 3, ..., 60 ft), Line 10 for every node. The solution of the real
// iteration balances: the output verification passes.
TEST(ResultsTable, PrintingIncrementSelectsRowsButEveryNodeIsPlotted) {
  const RunOutput out =
      Run_Input(Pile_Input("PrintSummaryOnly NO\n5\n", {"1 20000.0 0.0 100000.0 1"}));
  ASSERT_EQ(out.status, 0) << out.messages;
  const std::vector<std::string> rows = Table_Rows(out.report);
  ASSERT_EQ(rows.size(), 21u) << out.report;
  EXPECT_DOUBLE_EQ(std::stod(rows[1].substr(0, 10)), 3.0);  // node 6, 5 x 0.6 ft
  EXPECT_DOUBLE_EQ(std::stod(rows[20].substr(0, 10)), 60.0);
  EXPECT_EQ(Lines_With(out.plot, "Line 10(").size(), 101u);
  EXPECT_TRUE(Contains(out.report, kVerified));
  EXPECT_FALSE(Contains(out.messages, "Solution Error 550"));
}

// A converged solution balances under every pile-head condition, including
// a prescribed head slope, where the reported head shear is a one-sided
// estimate: the check must not warn about its truncation error.
TEST(OutputVerification, EveryHeadConditionOfARealSolutionBalances) {
  for (const char* load :
       {"1 20000.0 50000.0 100000.0 1", "2 20000.0 0.0 100000.0 1", "3 20000.0 1.0E+09 100000.0 1",
        "4 0.5 0.0 100000.0 1", "5 0.5 -0.002 100000.0 1"}) {
    const RunOutput out = Run_Input(Pile_Input("PrintSummaryOnly YES\n", {load}));
    ASSERT_EQ(out.status, 0) << load << "\n" << out.messages;
    EXPECT_TRUE(Contains(out.report, kVerified)) << load;
    EXPECT_FALSE(Contains(out.report + out.messages, "5501 ****")) << load;
  }
}

TEST(ResultsTable, WideAndNarrowLayouts) {
  struct Case {
    const char* option;
    std::size_t row_length;  // cells times (width + blanks)
    const char* unit_row;
  };
  for (const Case& c :
       {Case{"PrintNarrowReport NO\n", 10u * 11u,
             // the unit texts of the columns, each followed by one blank
             "   feet      inches     in-lbs       lbs      radians     psi*      in-lb^2    "
             "lb/inch    lb/inch    lb/inch  "},
        Case{"PrintNarrowReport YES\n", 6u * 13u,
             // one blank before each 10-character text in its 11-wide cell, two after
             "    feet        inches       in-lbs         lbs        lb/inch      in-lb^2   "}}) {
    const RunOutput out = Run_Input(Pile_Input(std::string("PrintSummaryOnly NO\n50\n") + c.option,
                                               {"1 20000.0 0.0 100000.0 1"}));
    ASSERT_EQ(out.status, 0) << out.messages;
    const std::vector<std::string> rows = Table_Rows(out.report);
    ASSERT_EQ(rows.size(), 3u) << out.report;
    for (const std::string& row : rows) EXPECT_EQ(row.size(), c.row_length) << row;
    EXPECT_TRUE(Contains(out.report, std::string("\n") + c.unit_row + "\n"));
    // The note explains the total-stress column, which only the wide table has.
    EXPECT_EQ(Contains(out.report, "* The above values of total stress"),
              Contains(c.unit_row, "psi*"))
        << c.option;
  }
}

// Pile-head conditions are F12.1 in US customary runs. A rotational
// stiffness of 5e9 in-lb/rad just fills the field; 1e12 in-lb/rad (a head
// practically fixed) does not fit and is printed in exponent form in the
// same 12 columns rather than as asterisks.
TEST(ResultsTable, HeadConditionTooLargeForItsFieldIsStillPrinted) {
  const RunOutput out = Run_Input(
      Pile_Input("PrintSummaryOnly YES\n", {"3 20000.0 5.0E+09 0.0 1", "3 20000.0 1.0E+12 0.0 1"}));
  ASSERT_EQ(out.status, 0) << out.messages;
  const std::string label = "Rotational stiffness" + std::string(35, ' ') + "= ";
  EXPECT_TRUE(Contains(out.report, label + "5000000000.0 in-lb/rad\n"));
  EXPECT_TRUE(Contains(out.report, label + "  0.1000E+13 in-lb/rad\n"));
  EXPECT_FALSE(Contains(out.report, "= ***"));
}

// Summary-only: no table and no notes; head conditions, verification and
// output summary remain.
TEST(ResultsTable, SummaryOnlyKeepsHeadConditionsVerificationAndSummary) {
  const RunOutput out = Run_Input(Pile_Input("PrintSummaryOnly YES\n", {"2 20000.0 0.0 0.0 1"}));
  ASSERT_EQ(out.status, 0) << out.messages;
  EXPECT_TRUE(Table_Rows(out.report).empty());
  EXPECT_FALSE(Contains(out.report, "Deflect."));
  EXPECT_FALSE(Contains(out.report, "* The above values of total stress"));
  EXPECT_TRUE(Contains(out.report, "(Zero slope for this load indicates fixed-head conditions)"));
  EXPECT_TRUE(Contains(out.report, kVerified));
  EXPECT_TRUE(Contains(out.report, "Output Summary for Load Case No. 1:"));
  EXPECT_EQ(Lines_With(out.plot, "Line 10(").size(), 101u);
}

// The output summary agrees with the plot records of the same load case:
// the extremes are the signed values of largest magnitude among the Line 10
// records, at the depth of the first node holding them.
TEST(OutputSummary, ExtremesAreTheLargestMagnitudesAlongThePile) {
  const RunOutput out =
      Run_Input(Pile_Input("PrintSummaryOnly YES\n", {"1 20000.0 0.0 100000.0 1"}));
  ASSERT_EQ(out.status, 0) << out.messages;
  double max_moment = 0.0, moment_depth = 0.0;
  int sign_changes = 0;
  double previous_y = 0.0;
  for (const std::string& record : Lines_With(out.plot, "Line 10(")) {
    const double depth = std::stod(record.substr(0, 15));
    const double y = std::stod(record.substr(15, 15));
    const double moment = std::stod(record.substr(30, 15));
    if (std::fabs(moment) > std::fabs(max_moment)) {
      max_moment = moment;
      moment_depth = depth;
    }
    if (y * previous_y < 0.0) ++sign_changes;
    if (y != 0.0) previous_y = y;
  }
  const std::vector<std::string> summary = Block_From(out.report, "Pile-head deflection  ");
  ASSERT_EQ(summary.size(), 8u) << out.report;
  // Seven significant digits in the plot record, about nine in the cell.
  EXPECT_NEAR(std::stod(summary[2].substr(35, 12)) / max_moment, 1.0, 1e-6) << summary[2];
  EXPECT_NEAR(std::stod(summary[4].substr(35, 12)), moment_depth / 12.0, 1e-6) << summary[4];
  EXPECT_EQ(summary[7], "Number of zero deflection points = " +
                            std::string(12 - std::to_string(sign_changes).size(), ' ') +
                            std::to_string(sign_changes));
  EXPECT_GE(sign_changes, 1);  // a 60-ft pile in soft clay bends back
}

// A displacement-and-moment load case that does not converge writes no
// report block, but the plot file still starts its load-case records with
// Line 9 and gives the case Line 9a with code 0.
TEST(PlotRecords, LineNineSurvivesAFirstLoadCaseWithoutResults) {
  std::string input = Pile_Input("", {"4 0.8 0.0 0.0 1", "1 100.0 0.0 0.0 1"});
  input.replace(input.find("IterationsLimit\n100"), 19, "IterationsLimit\n30");
  input.replace(input.find("1.0E-05"), 7, "1.0E-10");
  const RunOutput out = Run_Input(input);
  const std::vector<std::string> line9 = Lines_With(out.plot, "Line 9:");
  ASSERT_EQ(line9.size(), 1u) << out.plot;
  EXPECT_EQ(line9[0].substr(0, 15), "    2  101    1");
  const std::vector<std::string> line9a = Lines_With(out.plot, "Line 9a:");
  ASSERT_GE(line9a.size(), 1u);
  EXPECT_EQ(line9a[0].substr(0, 10), "    1    0");
  EXPECT_LT(out.plot.find("Line 9:"), out.plot.find("Line 9a:"));
}

}  // namespace
}  // namespace ravok::test
