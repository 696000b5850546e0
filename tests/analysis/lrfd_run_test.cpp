// LRFD runs from input to report: every combination analysed through the
// load-case iteration, the section checks against factored capacities
// formed by hand from the section's own capacities, and the errors of
// thrusts beyond the axial capacities and of incomplete LRFD input.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace ravok::test {
namespace {

// A 60 ft pile in medium dense sand (US customary), 100 increments.
const char* const kSand = "SOIL LAYERS\n1\n6 0.0 65.0\n115.0 34.0 0.0\n125.0 36.0 0.0\n";

// Section lines of one section of 60 ft.
const char* const kSteelPipe = "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n45000.0\n29000000.0\n";
// Elastic-plastic pipe 16 in x 0.375 in, Mp 5.0e6 in-lb, shear capacity 60 kips.
const char* const kElasticPlastic =
    "SECTIONS\n1\n1\n12\n60.0\n60000.0\n60000.0\n3\n29000000.0\n5.0E+06\n5.0E+06\n16.0\n16.0\n"
    "0.375\n0.375\n18.41\n18.41\n555.0\n555.0\n";
const char* const kElastic =
    "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n16.0\n16.0\n0.375\n0.375\n18.41\n18.41\n555.0\n"
    "555.0\n";
// 36 in drilled shaft, f'c 4000 psi, 12 No. 9 bars, shear capacity 300 kips.
const char* const kDrilledShaft =
    "SECTIONS\n1\n1\n1\n60.0\n300000.0\n36.0\n4000.0\n0.75\nUse default concrete tensile "
    "strength\nUse internal stress-strain curve for concrete\nRebar Arrangement Not Same As "
    "Section Above\nRebar in circle\n60000.0\n29000000.0\n12\n1\n9\n1.128\n1.0\n3.0\n0.0\n"
    "Unconfined Section\n";
// HP 14x73 about its strong axis, 50 ksi.
const char* const kHPile =
    "SECTIONS\n1\n1\n15\n60.0\n0.0\n14.7\n13.8\n0.615\n0.615\n50000.0\n"
    "29000000.0\n";

std::string Lrfd_Input(const std::string& section, const std::string& groups,
                       const std::string& combinations) {
  return With_Options("UseLRFD YES\n", section + kSand + "LRFD LOADS\n" + groups +
                                           "LRFD FACTORS AND CASES\n" + combinations);
}

// A combination line: number, the 13 factors, phi_M and phi_V, then the name.
std::string Combination(int c, const std::vector<double>& factors, double phi_m, double phi_v,
                        const std::string& name) {
  std::ostringstream line;
  line << c;
  for (int k = 0; k < 13; ++k) {
    line << ' '
         << (static_cast<std::size_t>(k) < factors.size() ? factors[static_cast<std::size_t>(k)]
                                                          : 0.0);
  }
  line << ' ' << phi_m << ' ' << phi_v << '\n' << name << '\n';
  return line.str();
}

// The report's block of a load case from its pile-head conditions to the
// number of zero deflection points.
std::string Load_Case_Block(const std::string& report) {
  const std::size_t from = report.find("Pile-head conditions are");
  const std::size_t to = report.find("Number of zero deflection points", from);
  if (from == std::string::npos || to == std::string::npos) return {};
  return report.substr(from, report.find('\n', to) - from);
}

// A combination of factor 1 on a single dead-load group, resistance factors
// 1, is the load case of the same loads: the same solution, to the last
// digit of the report.
TEST(LrfdRun, UnitFactorsOnOneGroupRepeatTheLoadCase) {
  const RunOutput lrfd = Run_Input(Lrfd_Input(
      kSteelPipe, "1\n1 1 30000.0 100000.0 200000.0 0\n",
      "1\n" + Combination(1, std::vector<double>(13, 1.0), 1.0, 1.0, "All factors one")));
  const RunOutput plain = Run_Input(Input_With(std::string(kSteelPipe) + kSand +
                                               "LOADING\n1\n1 1 30000.0 100000.0 200000.0 1\n"));
  ASSERT_EQ(lrfd.status, 0) << lrfd.messages;
  ASSERT_EQ(plain.status, 0) << plain.messages;
  const std::string block = Load_Case_Block(lrfd.report);
  ASSERT_FALSE(block.empty()) << lrfd.report;
  EXPECT_EQ(block, Load_Case_Block(plain.report));
  EXPECT_TRUE(Contains(lrfd.report, "Load Case No. 1:  All factors one\n\n\n"));
}

// Two groups, three combinations, on an untapered elastic-plastic pipe
// (Mp = 5.0e6 in-lb, Vn = 60 kips):
//   1: 1.25 DL + 1.75 LL, phi 0.9 / 0.9: H = 1.25 (4000) + 1.75 (8000) = 19000 lb,
//      M = 1.75 (50000) = 87500 in-lb, P = 1.25 (100000) + 1.75 (40000) = 195000 lb;
//   2: 0.9 DL, phi 1.0 / 0.8: H = 3600 lb, M = 0, P = 90000 lb;
//   3: 1.0 DL + 1.0 LL, phi 0.75 / 0.75: H = 12000 lb, M = 50000 in-lb, P = 140000 lb.
// The capacities are phi_M Mp and phi_V Vn; the fractions those of the
// largest moment and shear of each solution.
TEST(LrfdRun, FactoredLoadsCapacitiesAndFractionsByHand) {
  const RunOutputWithResults out = Run_Input_With_Results(
      Lrfd_Input(kElasticPlastic, "2\n1 1 4000.0 0.0 100000.0 0\n2 2 8000.0 50000.0 40000.0 0\n",
                 "3\n" + Combination(1, {1.25, 1.75}, 0.9, 0.9, "Strength I") +
                     Combination(2, {0.9}, 1.0, 0.8, "Dead only") +
                     Combination(3, {1.0, 1.0}, 0.75, 0.75, "Service")));
  ASSERT_EQ(out.status, 0) << out.messages;
  struct Expected {
    double H, M, P, phi_m, phi_v;
  };
  const Expected expected[] = {{19000.0, 87500.0, 195000.0, 0.9, 0.9},
                               {3600.0, 0.0, 90000.0, 1.0, 0.8},
                               {12000.0, 50000.0, 140000.0, 0.75, 0.75}};
  ASSERT_EQ(out.results.cases.size(), 3u);
  ASSERT_EQ(out.results.lrfd_checks.size(), 3u);
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c + 1);
    const Expected& e = expected[c];
    const LoadCaseResults& record = out.results.cases[static_cast<std::size_t>(c)];
    EXPECT_EQ(record.summary.i_Type_BC, 1);
    EXPECT_DOUBLE_EQ(record.summary.value1, e.H);
    EXPECT_DOUBLE_EQ(record.summary.value2, e.M);
    EXPECT_DOUBLE_EQ(record.summary.axial_thrust, e.P);
    double moment = 0.0;
    double shear = 0.0;
    for (const NodeResult& node : record.nodes) {
      moment = std::fmax(moment, std::fabs(node.moment));
      shear = std::fmax(shear, std::fabs(node.shear));
    }
    const LrfdSectionCheck& row = out.results.lrfd_checks[static_cast<std::size_t>(c)];
    EXPECT_EQ(row.combination, c + 1);
    EXPECT_EQ(row.section, 1);
    EXPECT_DOUBLE_EQ(row.moment_capacity, e.phi_m * 5.0e6);
    EXPECT_DOUBLE_EQ(row.shear_capacity, e.phi_v * 60000.0);
    EXPECT_DOUBLE_EQ(std::fabs(row.developed_moment), moment);
    EXPECT_DOUBLE_EQ(row.moment_fraction, moment / (e.phi_m * 5.0e6));
    EXPECT_DOUBLE_EQ(row.shear_fraction, shear / (e.phi_v * 60000.0));
    EXPECT_DOUBLE_EQ(row.head_deflection, record.summary.head_deflection);
  }
  // Thrusts A_c / phi_M: 90000, 186666.667, 216666.667 lb.
  EXPECT_TRUE(Contains(out.report,
                       "   1       90000.000\n   2      186666.667\n"
                       "   3      216666.667\n"));
  EXPECT_TRUE(
      Contains(out.report, "All LRFD load combinations have passed for all pile sections."));
}

// The factored moment capacity of a reinforced concrete shaft is phi_M
// times the nominal capacity its moment-curvature table gives at the
// combination's thrust A_c / phi_M, here read back from the plot file's
// table records (kips and in-kips, seven digits).
TEST(LrfdRun, ConcreteShaftCapacityIsPhiTimesTheTableCapacityAtItsThrust) {
  const RunOutputWithResults out = Run_Input_With_Results(
      Lrfd_Input(kDrilledShaft, "2\n1 1 20000.0 0.0 300000.0 0\n2 2 30000.0 0.0 100000.0 0\n",
                 "2\n" + Combination(1, {1.25, 1.75}, 0.9, 0.75, "Strength I") +
                     Combination(2, {0.9}, 0.75, 0.75, "Minimum dead load")));
  ASSERT_EQ(out.status, 0) << out.messages;
  // Table records: thrust (kips) and nominal capacity (in-kips) per thrust.
  std::vector<std::pair<double, double>> table;
  std::istringstream plot(out.plot);
  std::string line;
  while (std::getline(plot, line)) {
    if (line.find("Line 4acd") == std::string::npos) continue;
    table.emplace_back(std::stod(line.substr(15, 15)), std::stod(line.substr(30, 15)));
  }
  ASSERT_EQ(table.size(), 2u) << out.plot;
  // A_1 / 0.9 = (375000 + 175000) / 0.9 = 611.111 kips; A_2 / 0.75 = 270000 / 0.75 = 360 kips.
  const double thrusts[] = {611.111111, 360.0};
  const double phi[] = {0.9, 0.75};
  ASSERT_EQ(out.results.lrfd_checks.size(), 2u);
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c + 1);
    const auto at = c == 0 ? table[1] : table[0];  // ascending thrusts
    EXPECT_NEAR(at.first, thrusts[c], 1e-3);
    const LrfdSectionCheck& row = out.results.lrfd_checks[static_cast<std::size_t>(c)];
    EXPECT_NEAR(row.moment_capacity, phi[c] * at.second * 1000.0, 1e-6 * row.moment_capacity);
    EXPECT_DOUBLE_EQ(row.shear_capacity, 0.75 * 300000.0);
  }
}

// An elastic section has no capacity: never checked, never failing; an
// H-pile analysed by slices is checked against its own table.
TEST(LrfdRun, ElasticSectionsAreNotCheckedAndHPilesAre) {
  const std::string groups = "1\n1 1 20000.0 0.0 100000.0 0\n";
  const std::string combos = "1\n" + Combination(1, {1.5}, 0.9, 0.9, "1.5 DL");
  const RunOutputWithResults elastic = Run_Input_With_Results(Lrfd_Input(kElastic, groups, combos));
  ASSERT_EQ(elastic.status, 0) << elastic.messages;
  ASSERT_EQ(elastic.results.lrfd_checks.size(), 1u);
  EXPECT_TRUE(elastic.results.lrfd_checks[0].b_Elastic);
  EXPECT_EQ(elastic.results.lrfd_checks[0].moment_fraction, 0.0);
  EXPECT_EQ(elastic.results.lrfd_failures, 0);
  EXPECT_TRUE(Contains(elastic.report, "  Infinite  "));

  const RunOutputWithResults hpile = Run_Input_With_Results(Lrfd_Input(kHPile, groups, combos));
  ASSERT_EQ(hpile.status, 0) << hpile.messages;
  ASSERT_EQ(hpile.results.lrfd_checks.size(), 1u);
  const LrfdSectionCheck& row = hpile.results.lrfd_checks[0];
  EXPECT_FALSE(row.b_Elastic);
  EXPECT_FALSE(row.b_ShearChecked);  // no shear capacity given
  EXPECT_GT(row.moment_capacity, 0.0);
  EXPECT_DOUBLE_EQ(row.moment_fraction, std::fabs(row.developed_moment) / row.moment_capacity);
}

// A tapered elastic-plastic section (SI: 400 mm square at the top to 300 mm
// at the bottom of 12 m, Mp 120 to 50 kN-m, Vn 150 to 90 kN) is checked
// node by node: the node of largest |M / (phi Mp(x))|, Mp linear along the
// section, gives both the capacity and the developed moment; likewise for
// shear.
TEST(LrfdRun, TaperedSectionIsCheckedAtItsMostHeavilyLoadedNode) {
  const std::string section =
      "SECTIONS\n1\n1\n12\n12.0\n150.0\n90.0\n1\n11000000.0\n120.0\n50.0\n400.0\n300.0\n"
      "400.0\n300.0\n160000.0\n90000.0\n2.1333E+09\n6.75E+08\n";
  const std::string soil = "SOIL LAYERS\n1\n6 0.0 14.0\n9.5 32.0 0.0\n10.0 35.0 0.0\n";
  const RunOutputWithResults out = Run_Input_With_Results(With_Options(
      "UseLRFD YES\n",
      section + soil + "LRFD LOADS\n1\n1 1 20.0 10.0 100.0 0\nLRFD FACTORS AND CASES\n1\n" +
          Combination(1, {1.5}, 0.9, 0.8, "1.5 DL"),
      /*si=*/true));
  ASSERT_EQ(out.status, 0) << out.messages;
  ASSERT_EQ(out.results.lrfd_checks.size(), 1u);
  const LrfdSectionCheck& row = out.results.lrfd_checks[0];
  EXPECT_TRUE(row.b_Tapered);
  double best_moment = -1.0;
  double best_shear = -1.0;
  double moment_capacity = 0.0;
  double shear_capacity = 0.0;
  for (const NodeResult& node : out.results.cases[0].nodes) {
    const double f = node.depth / 12.0;
    const double mp = 0.9 * (120.0 + (50.0 - 120.0) * f);
    const double vn = 0.8 * (150.0 + (90.0 - 150.0) * f);
    if (std::fabs(node.moment / mp) > best_moment) {
      best_moment = std::fabs(node.moment / mp);
      moment_capacity = mp;
    }
    if (std::fabs(node.shear / vn) > best_shear) {
      best_shear = std::fabs(node.shear / vn);
      shear_capacity = vn;
    }
  }
  EXPECT_NEAR(row.moment_capacity, moment_capacity, 1e-9);
  EXPECT_NEAR(row.moment_fraction, best_moment, 1e-12);
  EXPECT_NEAR(row.shear_capacity, shear_capacity, 1e-9);
  EXPECT_NEAR(row.shear_fraction, best_shear, 1e-12);
  EXPECT_TRUE(Contains(out.report, "  (Note this section is tapered)"));
}

// A negative load factor acts as given (1.2 (10000) - 0.5 (4000) = 10000 lb)
// though the factor table and the factored-load line show only the
// positive ones; a note under the table says so.
TEST(LrfdRun, NegativeFactorActsAsGivenWithANote) {
  const RunOutputWithResults out = Run_Input_With_Results(
      Lrfd_Input(kSteelPipe, "2\n1 1 10000.0 0.0 0.0 0\n2 5 4000.0 0.0 0.0 0\n",
                 "1\n" + Combination(1, {1.2, 0, 0, 0, -0.5}, 0.9, 0.9, "Counteracting wind")));
  ASSERT_EQ(out.status, 0) << out.messages;
  EXPECT_DOUBLE_EQ(out.results.cases[0].summary.value1, 10000.0);
  EXPECT_TRUE(Contains(out.report, "Factored Load =  1.20*DL \n"));
  EXPECT_TRUE(Contains(out.report,
                       "    --     --     --     --     --     --     --     --     --"
                       "     --     --     --    0.90   0.90   Counteracting wind\n"));
  EXPECT_TRUE(Contains(out.report,
                       "Note: a negative load factor is shown as \"--\" but is "
                       "applied as input to the factored loads.\n"));
}

// The pile-head stiffness matrix of an LRFD run takes the loads of load
// case 1, which is combination 1: its series of shears rises to the
// factored shear 1.25 (8000) + 1.75 (4000) = 17000 lb, its moments to
// 1.75 (100000) = 175000 in-lb.
TEST(LrfdRun, StiffnessMatrixTakesTheFactoredLoadsOfCombinationOne) {
  const RunOutputWithResults out = Run_Input_With_Results(
      With_Options("UseLRFD YES\nComputeKmatrix YES\n",
                   std::string(kSteelPipe) + kSand +
                       "LRFD LOADS\n2\n1 1 8000.0 0.0 100000.0 0\n2 2 4000.0 100000.0 0.0 0\n"
                       "LRFD FACTORS AND CASES\n1\n" +
                       Combination(1, {1.25, 1.75}, 0.9, 0.9, "Strength I") +
                       "FOUNDATION STIFFNESS\n0\n10\n0\n"));
  ASSERT_EQ(out.status, 0) << out.messages;
  const StiffnessMatrixResults& matrix = out.results.stiffness_matrix;
  ASSERT_EQ(matrix.steps.size(), 20u) << out.report;
  EXPECT_DOUBLE_EQ(matrix.steps[9].value1, 17000.0);
  EXPECT_DOUBLE_EQ(matrix.steps[19].value2, 175000.0);
}

// A combination that overloads the section fails its check: Warning 400,
// the run ends normally with that warning as its status.
TEST(LrfdRun, OverloadedSectionFailsWithWarning400) {
  const RunOutputWithResults out =
      Run_Input_With_Results(Lrfd_Input(kElasticPlastic, "1\n1 1 10000.0 2.0E+06 0.0 0\n",
                                        "2\n" + Combination(1, {1.0}, 1.0, 1.0, "Service") +
                                            Combination(2, {2.0}, 0.9, 0.9, "Overload")));
  ASSERT_EQ(out.results.lrfd_checks.size(), 2u) << out.report;
  EXPECT_LT(out.results.lrfd_checks[0].moment_fraction, 1.0);
  EXPECT_GE(out.results.lrfd_checks[1].moment_fraction, 1.0);
  EXPECT_GE(out.results.lrfd_failures, 1);
  EXPECT_EQ(out.status, -400);
  EXPECT_TRUE(Contains(out.report, "   FAIL      "));
  EXPECT_TRUE(Contains(out.report, " LRFD load combinations have failed."));
  EXPECT_TRUE(Contains(out.report, "**** Warning - Failure for One or More LRFD Load Cases ****"));
}

// Thrusts beyond the axial capacities of a section stop the run before the
// first combination; the block names the combination of that thrust.
TEST(LrfdRun, ThrustsBeyondTheAxialCapacitiesAreRuntimeErrors) {
  struct Case {
    const char* name;
    double axial;
    int status;
    const char* problem;
  };
  const Case cases[] = {
      {"compression", 3.0e6, 226,
       "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial "
       "compression capacity."},
      {"tension", -3.0e6, 227,
       "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial "
       "tension capacity."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput out = Run_Input(Lrfd_Input(
        kSteelPipe, "2\n1 1 1000.0 0.0 0.0 0\n2 2 0.0 0.0 " + std::to_string(c.axial) + " 0\n",
        "2\n" + Combination(1, {1.0}, 0.9, 0.9, "Dead") +
            Combination(2, {1.0, 1.0}, 0.9, 0.9, "Dead and live")));
    EXPECT_EQ(out.status, c.status);
    EXPECT_TRUE(Contains(out.report, c.problem));
    EXPECT_FALSE(Contains(out.report, "for Lateral Loading for LRFD Load Case Number"));
  }
}

// An LRFD analysis without combinations has nothing to analyse: an input
// error, not a normal end.
TEST(LrfdRun, MissingCombinationsAreAnInputError) {
  const RunOutput out = Run_Input(With_Options(
      "UseLRFD YES\n", std::string(kSteelPipe) + kSand + "LRFD LOADS\n1\n1 1 100.0 0.0 0.0 0\n"));
  EXPECT_EQ(out.status, 194);
  EXPECT_TRUE(Contains(out.report, "Number of LRFD load combinations input is 0\n"));
}

}  // namespace
}  // namespace ravok::test
