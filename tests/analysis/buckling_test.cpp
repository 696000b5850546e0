// The buckling analysis: its thrusts, the hyperbolic fit and its
// degenerate cases, the critical thrust of an elastic pile against the
// buckling of a beam-column on an elastic foundation and of a free-standing
// column, and the report and plot records.
#include "analysis/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_steps.h"
#include "pycurves/py_fixture.h"
#include "ravok_core.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::string Buckling_Data(int option, int n, double shear, double qmax) {
  std::ostringstream text;
  text.precision(12);
  text << "PILE BUCKLING ANALYSIS DATA\n"
       << option << "\n"
       << n << "\n"
       << shear << "\n0.0\n0.0\n0.0\n"
       << qmax << "\n";
  return text.str();
}

// An elastic 24-in pile (EI = 3.6e6 psi x 16286 in^4) whose head stands
// `free_ft` above a uniform elastic subgrade of k = `k_pci` (E_s = 24 k
// lb/in^2), embedded 100 ft, free head (shear 1000 lb, no moment), free tip.
RunOutputWithResults Elastic_Pile(double free_ft, double k_pci, int n, double qmax) {
  std::ostringstream values;
  values << "18 " << k_pci;
  const LayerInput layer{16, free_ft, free_ft + 200.0, values.str(), values.str()};
  const std::string input =
      Pile_Input("NumberPileIncrements\n400\nComputePileBuckling YES\n", {layer}, "",
                 Buckling_Data(0, n, 1000.0, qmax), free_ft + 100.0);
  return Run_Input_With_Results(input);
}

// n = 11 up to 1000 gives 0, 100, ... 1000; the last thrust is qmax exactly
// for every n, also where (n - 1) qmax / (n - 1) rounds away from it.
TEST(Buckling, Thrusts) {
  for (int k = 1; k <= 11; ++k)
    EXPECT_DOUBLE_EQ(fn_Buckling_Thrust(1000.0, k, 11), 100.0 * (k - 1));
  for (double qmax : {0.1, 1234.567, 3.3e6, 7.77e-3}) {
    for (int n = 2; n <= 101; ++n) EXPECT_EQ(fn_Buckling_Thrust(qmax, n, n), qmax) << n;
  }
  BucklingControl control;
  control.i_HeadFixity = 1;
  control.nLoads = 4;
  control.shear = 500.0;
  control.slope = 0.01;
  StepTable trials;
  Build_Buckling_Trials(control, 300.0, trials);
  ASSERT_EQ(trials.count, 4);
  for (int j = 0; j < 4; ++j) {
    const PileHeadCondition& head = trials.head[static_cast<std::size_t>(j)];
    EXPECT_EQ(head.i_Type_BC, 2);
    EXPECT_EQ(head.V, 500.0);
    EXPECT_EQ(head.S, 0.01);
    EXPECT_DOUBLE_EQ(head.Q, 100.0 * j);
  }
}

BucklingResults Points_Of(const std::vector<std::pair<double, double>>& thrust_deflection) {
  BucklingResults results;
  for (const auto& [q, y] : thrust_deflection) results.points.push_back({q, y, 0.0, 0.0});
  return results;
}

// The fit and the final capacity. Points on y = y1 / (1 - Q / P) (the
// amplification of a single buckling mode) lie on the hyperbola exactly:
// a = 1 / P, b = y1 / P, R^2 = 1. The capacity is then min(P, qmax) when
// the series reached qmax, the last thrust when it stopped short; a sign
// change of y truncates the fit; fewer than three points give no fit; a
// slope that is not positive gives no asymptote, and qmax stands.
TEST(Buckling, HyperbolicFitAndCapacity) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double qmax;
    int fit_points;
    double fitted, capacity;
    bool structure, thrust;
  };
  const double P = 5000.0;
  const double y1 = 0.2;
  std::vector<std::pair<double, double>> mode;
  for (int k = 0; k < 5; ++k) mode.push_back({1000.0 * k, y1 / (1.0 - 1000.0 * k / P)});
  std::vector<std::pair<double, double>> signs = mode;
  signs[3].second = -0.1;
  const Case cases[] = {
      {"qmax reached below the asymptote", mode, 4000.0, 5, P, 4000.0, true, true},
      {"stopped short", {mode.begin(), mode.begin() + 4}, 4000.0, 4, P, 3000.0, false, true},
      {"sign change", signs, 4000.0, 3, P, 2000.0, false, true},
      {"two points", {mode.begin(), mode.begin() + 2}, 1000.0, 2, 0.0, 1000.0, false, true},
      {"no asymptote",
       {{0.0, 0.2}, {100.0, 0.19}, {200.0, 0.18}},
       200.0,
       3,
       0.0,
       200.0,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BucklingResults results = Points_Of(c.points);
    Fit_Buckling_Curve(results, c.qmax);
    EXPECT_EQ(results.fit_points, c.fit_points);
    EXPECT_NEAR(results.fitted_capacity, c.fitted, 1e-9 * P);
    EXPECT_DOUBLE_EQ(results.capacity, c.capacity);
    EXPECT_EQ(results.limited_by_structure, c.structure);
    EXPECT_EQ(results.limited_by_thrust, c.thrust);
    if (c.fitted > 0.0) {
      EXPECT_NEAR(results.a * c.fitted, 1.0, 1e-12);
      EXPECT_NEAR(results.b * c.fitted, y1, 1e-12);
      EXPECT_NEAR(results.r_squared, 1.0, 1e-12);
    }
    if (c.fit_points < 3) {
      EXPECT_EQ(results.a, 0.0);
      EXPECT_EQ(results.b, 0.0);
      EXPECT_EQ(results.r_squared, 0.0);
    }
  }
}

// A long elastic pile (beta L = 12) with a free head and a free tip in a
// uniform subgrade of modulus E_s = k b per unit length buckles as the
// semi-infinite beam-column EI y'''' + Q y'' + E_s y = 0 whose end carries
// no moment (y'' = 0) and a shear that follows the deflected axis
// (EI y''' + Q y' = V): with r1, r2 the decaying roots of
// EI r^4 + Q r^2 + E_s = 0, the end conditions become singular at
// Q = EI r1 r2 = EI |r1|^2, that is Q_cr = sqrt(E_s EI). In steps of
// 0.05 Q_cr the deflection grows without bound up to the last thrust below
// Q_cr; the next thrust either has no solution or one past the singularity,
// whose deflection has the opposite sign and which the fit leaves out. The
// hyperbola through the points estimates Q_cr within 1 %: exact for the amplification of a single
// mode, which dominates the response near Q_cr; the central differences add (beta h)^2 = 9e-4 (400
// increments).
TEST(Buckling, LongElasticPileBucklesAtTheBeamColumnLoad) {
  const double EI = 3.6e6 * 16286.0;
  const double Es = 100.0 * 24.0;
  const double pcr = std::sqrt(Es * EI);
  const RunOutputWithResults run = Elastic_Pile(0.0, 100.0, 41, 2.0 * pcr);
  ASSERT_EQ(run.status, 0) << run.report;
  const BucklingResults& b = run.results.buckling;
  const double step = 2.0 * pcr / 40.0;
  EXPECT_LT(b.max_thrust, pcr);
  EXPECT_GE(b.max_thrust + step, pcr * (1.0 - 1e-3));
  EXPECT_NEAR(b.fitted_capacity, pcr, 0.01 * pcr);
  EXPECT_EQ(b.capacity, b.max_thrust);  // stopped short of qmax
  EXPECT_TRUE(Contains(run.report, "limited by the peak axial thrust reached"));
  EXPECT_FALSE(Contains(run.report, "limited by the axial structural capacity"));
  ASSERT_GE(b.fit_points, 19);
  EXPECT_LE(b.points.size(), static_cast<std::size_t>(b.fit_points) + 1);
  if (b.points.size() > static_cast<std::size_t>(b.fit_points)) {
    EXPECT_LT(b.points.back().head_deflection * b.points.front().head_deflection, 0.0);
  }
  EXPECT_EQ(Lines_With(run.plot, "Line 18:").size(), static_cast<std::size_t>(b.fit_points));
  const std::vector<std::string> line17a = Lines_With(run.plot, "Line 17a:");
  ASSERT_EQ(line17a.size(), 1u);
  EXPECT_EQ(std::stoi(line17a[0].substr(0, 5)), b.fit_points);
  EXPECT_NEAR(Field(line17a[0].substr(5), 0), b.capacity, 1e-6 * b.capacity);
}

// The same pile standing H above a stiff subgrade (k = 10000 pci,
// 1 / beta = 2.6 ft) is a column fixed near the ground and free at its
// head: its critical thrust lies below the Euler load of the flagpole of
// height H, P_E = pi^2 EI / (4 H^2) (the ground is never stiffer than a
// fixed base), and approaches it as H grows: the equivalent length
// L_e = pi sqrt(EI / (4 Q_cr)) exceeds H by a depth of fixity that does not
// depend on H and is of the order of 1 / beta. Q_cr is the fitted capacity,
// between the last thrust solved and the next (1.5 % of P_E apart).
TEST(Buckling, FreeStandingPileApproachesTheEulerLoad) {
  const double EI = 3.6e6 * 16286.0;
  const double beta = std::pow(10000.0 * 24.0 / (4.0 * EI), 0.25);
  double previous_ratio = 0.0;
  for (double H : {10.0, 20.0, 40.0}) {
    SCOPED_TRACE("free length " + std::to_string(H) + " ft");
    const double L = H * 12.0;
    const double euler = std::numbers::pi * std::numbers::pi * EI / (4.0 * L * L);
    const RunOutputWithResults run = Elastic_Pile(H, 10000.0, 101, 1.5 * euler);
    ASSERT_EQ(run.status, 0) << run.report;
    const BucklingResults& b = run.results.buckling;
    const double qcr = b.fitted_capacity;
    EXPECT_GE(qcr, b.max_thrust);
    EXPECT_LE(qcr, b.max_thrust + 1.5 * euler / 100.0);
    const double ratio = qcr / euler;
    EXPECT_LT(ratio, 1.0);
    EXPECT_GT(ratio, previous_ratio);
    previous_ratio = ratio;
    const double fixity = std::numbers::pi * std::sqrt(EI / (4.0 * qcr)) - L;
    EXPECT_GT(fixity * beta, 0.8);
    EXPECT_LT(fixity * beta, 1.5);
  }
  EXPECT_GT(previous_ratio, 0.85);
}

// Soft clay under a head shear far beyond its capacity: the first trial
// already diverges, no point is recorded, and the run ends with Runtime
// Error 47 (status 247) after the page's head condition and the Line 18
// without points.
TEST(Buckling, NoPointIsRuntimeError47) {
  Problem p;
  p.options_extra = "ComputePileBuckling YES\n";
  std::string input = Input_Of(p);
  input.insert(input.rfind("END\n"), Buckling_Data(0, 5, 500000.0, 100000.0));
  const RunOutputWithResults run = Run_Input_With_Results(input);
  EXPECT_EQ(run.status, 247) << run.report;
  EXPECT_TRUE(run.results.buckling.points.empty());
  EXPECT_TRUE(Contains(run.report,
                       "Shear      =         500000. lbs\nMoment     =              0. in-lbs\n\n\n"
                       "**** Runtime Error No. 47 ****\n\nProblem: No computations for pile "
                       "buckling were successful.\n"));
  const std::vector<std::string> line18 = Lines_With(run.plot, "Line 18:");
  ASSERT_EQ(line18.size(), 1u);
  EXPECT_EQ(line18[0].substr(0, 5), "    0");
  EXPECT_TRUE(Lines_With(run.plot, "Line 17a:").empty());
}

// Fewer than two trials and a maximum compression that is not positive are
// input errors.
TEST(Buckling, InputErrors) {
  for (const auto& [n, qmax] : {std::pair{1, 1000.0}, std::pair{5, 0.0}, std::pair{5, -10.0}}) {
    Problem p;
    p.options_extra = "ComputePileBuckling YES\n";
    std::string input = Input_Of(p);
    input.insert(input.rfind("END\n"), Buckling_Data(0, n, 1000.0, qmax));
    const RunOutputWithResults run = Run_Input_With_Results(input);
    EXPECT_GT(run.status, 100) << n << " " << qmax;
    EXPECT_LT(run.status, 200) << n << " " << qmax;
  }
}

// A steel pipe (section kind 4) of nominal axial capacity Fy As = 1661.117
// kips asked to carry 1e8 lb: the maximum compression is reduced to the
// capacity (Warning 356, the run's only warning: status -356), the last
// trial carries exactly that load, and the moment is set against the
// plastic moment of the section.
TEST(Buckling, CompressionBeyondTheStructuralCapacityIsReduced) {
  std::string input = Read_File(RAVOK_SOURCE_DIR "/examples/section-steelpipe-us.dat");
  const std::string option = "ComputePileBuckling NO";
  input.replace(input.find(option), option.size(), "ComputePileBuckling YES");
  input.insert(input.rfind("END\n"), Buckling_Data(0, 6, 30000.0, 1.0e8));
  const RunOutputWithResults run = Run_Input_With_Results(input);
  ASSERT_EQ(run.status, -356) << run.report;
  const BucklingResults& b = run.results.buckling;
  EXPECT_TRUE(b.reduced_to_structure);
  EXPECT_NEAR(b.max_compression, 1661117.0, 1.0);
  ASSERT_EQ(b.points.size(), 6u);
  EXPECT_EQ(b.points.back().thrust, b.max_compression);
  EXPECT_TRUE(Contains(run.report,
                       "\n\n\nWARNING:  The maximum compression loading specified for the pile "
                       "buckling \n          analysis exceeds the structural capacity of the "
                       "pile."));
  EXPECT_TRUE(Contains(run.report, "% of the plastic moment capacity of pile section 1\n"));
  EXPECT_TRUE(Contains(run.report, "limited by the axial structural capacity of the"));
}

// The load case's results are the same, byte for byte, with and without
// the buckling analysis after it.
TEST(Buckling, LoadCaseResultsAreUnchanged) {
  Problem p;
  p.options_extra = "UseDistributedLoading ONE\n";
  std::string plain = Input_Of(p);
  plain.insert(plain.rfind("END\n"), "2\n1 0.0 10.0\n2 20.0 5.0\n");
  p.options_extra += "ComputePileBuckling YES\n";
  std::string with = Input_Of(p);
  with.insert(with.rfind("END\n"),
              "2\n1 0.0 10.0\n2 20.0 5.0\n" + Buckling_Data(0, 5, 10000.0, 400000.0));
  const RunOutputWithResults a = Run_Input_With_Results(plain);
  const RunOutputWithResults b = Run_Input_With_Results(with);
  ASSERT_EQ(a.status, 0) << a.report;
  ASSERT_EQ(b.status, 0) << b.report;
  EXPECT_EQ(b.results.buckling.points.size(), 5u);
  const auto& n1 = a.results.cases[0].nodes;
  const auto& n2 = b.results.cases[0].nodes;
  ASSERT_EQ(n1.size(), n2.size());
  ASSERT_FALSE(n1.empty());
  EXPECT_NE(n1[0].distributed_load, 0.0);
  EXPECT_EQ(std::memcmp(n1.data(), n2.data(), n1.size() * sizeof(NodeResult)), 0);
  EXPECT_EQ(std::memcmp(&a.results.cases[0].summary.head_shear,
                        &b.results.cases[0].summary.head_shear, 8 * sizeof(double)),
            0);
}

}  // namespace
}  // namespace ravok::test
