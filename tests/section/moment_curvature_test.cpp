// Moment-curvature tables of sliced sections against independent
// mechanics: first yield and plastic moment of steel sections (f_y S and
// f_y Z of the closed-form section moduli), nominal moment capacities of
// reinforced-concrete sections against a strain-compatibility integration
// written out here, the elastic stiffness of the gross or transformed
// section, and the capacity checks of the thrust list.
#include "section/moment_curvature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "input/input_units.h"
#include "run/units.h"
#include "section/moment_curvature_report.h"
#include "section/section_setup.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kKpaPerKsi = 6894.757291;

std::size_t I0(int one_based) { return static_cast<std::size_t>(one_based - 1); }

std::string Example(const char* name) {
  return Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + name);
}

// One section of an input file, read and converted as a run does, whose
// moment-curvature tables are computed with thrusts and capacities set by
// the test.
class CurveRun {
 public:
  explicit CurveRun(const std::string& input) : result_(Read_Input(input)) {
    EXPECT_EQ(result_.status(), 0) << result_.report;
    Convert_To_Internal_Units(state());
    Open_Output(state().report, dir_.File("report.txt"), false);
    Open_Output(state().plot, dir_.File("plot.txt"), false);
    Open_Output(state().messages, dir_.File("messages.txt"), false);
  }
  RunState& state() { return *result_.state; }
  PileSection& Section(int s) { return state().model.sections.section[I0(s)]; }
  void Thrusts(std::initializer_list<double> values) {
    ThrustList& list = state().model.loading.mc_thrusts;
    list.nThrusts = 0;
    for (double v : values) list.thrust[I0(++list.nThrusts)] = v;
  }
  // Capacities generous enough not to interfere unless a test says so.
  void Capacity(int s, double Pn, double Nt, double Pcr = -1e30) {
    SectionCapacity& cap = state().section_capacity[I0(s)];
    cap.computed = true;
    cap.Pn = Pn;
    cap.Nt = Nt;
    cap.Pcr = Pcr;
  }
  void Run(int s) {
    Compute_Moment_Curvature(state(), s);
    Close_Output(state().report);
    Close_Output(state().plot);
    report = Read_File(dir_.File("report.txt"));
    plot = Read_File(dir_.File("plot.txt"));
  }
  int Points(int s, int t) const { return result_.state->mei.NumMEIPoints[I0(s)][I0(t)]; }
  double M(int s, int t, int k) const { return result_.state->mei.MEI_Moment[I0(s)][I0(t)][I0(k)]; }
  double EI(int s, int t, int k) const { return result_.state->mei.MEI_EI[I0(s)][I0(t)][I0(k)]; }
  double Phi(int s, int t, int k) const {
    return result_.state->mei.MEI_Curvature[I0(s)][I0(t)][I0(k)];
  }
  double Mn(int s, int t) const { return result_.state->mei.MEI_MomentCapacity[I0(s)][I0(t)]; }

  std::string report;
  std::string plot;

 private:
  TempDir dir_;
  ReadResult result_;
};

// Largest moment of a curve.
double Peak(const CurveRun& run, int s, int t) {
  double peak = 0.0;
  for (int k = 1; k <= run.Points(s, t); ++k) peak = std::max(peak, run.M(s, t, k));
  return peak;
}

// Rows of the first per-thrust table of a report.
std::vector<std::string> First_Table_Rows(const std::string& report) {
  std::vector<std::string> rows;
  const std::size_t heading = report.find("Axial Thrust Force =");
  if (heading == std::string::npos) return rows;
  std::size_t at = report.find("----------\n", heading);
  if (at == std::string::npos) return rows;
  at = report.find('\n', at) + 1;
  while (at < report.size() && report[at] != '\n') {
    const std::size_t end = report.find('\n', at);
    rows.push_back(report.substr(at, end - at));
    at = end + 1;
  }
  return rows;
}

// Steel sections, zero thrust, moments in in-kips (stresses in ksi).
// First yield: the curve is linear until the extreme slice yields. The
// slice stresses act at slice centroids, half a slice (0.5 % of the depth)
// inside the extreme fibre, so the model yields at My' = fy S / 0.99. The
// first point flagged Y (run-message column) must therefore have
// M >= fy S, and the point before it M <= My'. The elastic stiffness at the
// first point matches E I: the slices carry exact areas, but a slice that
// straddles a flange-web junction acts at its mid-depth rather than at its
// own centroid, which moves I by up to 0.1 % (tolerance 0.2 %).
// Plastic moment: the curve stops when the extreme strain reaches 5 fy/E,
// leaving an elastic core of +-c/5. The core withholds (1/3)(1/5)^2 =
// 1.3 % of the plastic moment of a rectangle (the flanges in weak-axis
// bending), less for a pipe (0.7 %) and an H about its strong axis; in
// weak-axis bending it also holds nearly the whole web (hw tw^2 / 4, 1.8 %
// of Z here). Hence the lower bounds 0.98 fy Z, and 0.965 fy Z for the
// weak axis; the peak never exceeds fy Z (0.5 % allowed for the slicing).
void Check_Steel_Section(CurveRun& run, double S, double Z, double EI_gross, double lower,
                         const char* name) {
  const PileSection& rec = run.Section(1);
  const double fy = rec.yield_stress / 1000.0;
  const double My = fy * S;
  run.Capacity(1, 1e9, -1e9);
  run.Thrusts({0.0});
  run.Run(1);
  ASSERT_EQ(run.state().i_Error_Code, 0) << name << run.report;
  EXPECT_NEAR(run.EI(1, 1, 1), EI_gross, 2e-3 * EI_gross) << name;
  // Columns: curvature, moment, stiffness, neutral axis, total stress, run
  // messages (characters 50 to 59).
  const std::vector<std::string> rows = First_Table_Rows(run.report);
  ASSERT_EQ(static_cast<int>(rows.size()), run.Points(1, 1)) << name;
  int first = 0;
  for (std::size_t k = 0; k < rows.size() && first == 0; ++k) {
    if (rows[k].substr(50).find('Y') != std::string::npos) first = static_cast<int>(k) + 1;
  }
  ASSERT_GT(first, 1) << name;
  EXPECT_GE(run.M(1, 1, first), My) << name;
  EXPECT_LE(run.M(1, 1, first - 1), My / 0.99) << name;
  EXPECT_GE(Peak(run, 1, 1), lower * fy * Z) << name;
  EXPECT_LE(Peak(run, 1, 1), 1.005 * fy * Z) << name;
  // Steel sections: Mn is the moment at the last point, stored in in-lb.
  const int n = run.Points(1, 1);
  EXPECT_DOUBLE_EQ(run.Mn(1, 1), 1000.0 * run.M(1, 1, n)) << name;
}

TEST(MomentCurvature, SteelPipeYieldsAtFyS_AndApproachesFyZ) {
  CurveRun run(Example("section-steelpipe-us.dat"));
  const PileSection& rec = run.Section(1);
  const double D = rec.diameter;  // 24 in
  const double d = D - 2.0 * rec.wall_thickness;
  const double I = kPi * (std::pow(D, 4) - std::pow(d, 4)) / 64.0;
  const double S = I / (0.5 * D);
  const double Z = (D * D * D - d * d * d) / 6.0;
  Check_Steel_Section(run, S, Z, rec.elastic_modulus / 1000.0 * I, 0.98, "pipe");
  EXPECT_TRUE(Contains(run.report, "Y = part of pipe section has yielded."));
  EXPECT_TRUE(Contains(run.report, " Max Total"));
}

TEST(MomentCurvature, HPileStrongAndWeakAxis) {
  for (const bool weak : {false, true}) {
    CurveRun run(Example("section-hstrong-us.dat"));
    PileSection& rec = run.Section(1);
    if (weak) rec.SectionKind = kSteelHWeak;
    const double b = rec.flange_width;
    const double d = rec.section_depth;
    const double tf = rec.flange_thickness;
    const double tw = rec.web_thickness;
    const double hw = d - 2.0 * tf;
    double I = 0.0, S = 0.0, Z = 0.0;
    if (!weak) {
      I = (b * d * d * d - (b - tw) * hw * hw * hw) / 12.0;
      S = I / (0.5 * d);
      Z = b * tf * (d - tf) + tw * hw * hw / 4.0;
    } else {
      I = 2.0 * tf * b * b * b / 12.0 + hw * tw * tw * tw / 12.0;
      S = I / (0.5 * b);
      Z = tf * b * b / 2.0 + hw * tw * tw / 4.0;
    }
    Check_Steel_Section(run, S, Z, rec.elastic_modulus / 1000.0 * I, weak ? 0.965 : 0.98,
                        weak ? "weak" : "strong");
  }
}

// ---------------------------------------------------------------------------
// Reinforced concrete: an independent strain-compatibility computation.
//
// At the nominal capacity the compression face is at eps_c = 0.003 and the
// concrete follows the section's concrete law: f'c (2x - x^2), x = eps/eps0,
// eps0 = 1.7 f'c / Ec, Ec = 57000 sqrt(f'c psi) psi, then a straight line to
// 0.85 f'c at 0.0038. Tension in the concrete is neglected (the section is
// cracked through long before 0.003). Bars are elastic-perfectly plastic
// and displace the concrete they occupy. The neutral-axis depth c is found
// by bisection so that the forces equal the thrust; the moment is taken
// about mid-depth. The concrete is integrated over 4000 strips of the
// outline, the bars at their centres.
// ---------------------------------------------------------------------------
struct RcSection {
  double depth = 0.0;                   // in the bending direction
  std::function<double(double)> width;  // width at ordinate y from the centre
  double fc = 0.0, Ec = 0.0, fy = 0.0, Es = 0.0;
  const BarTable* bars = nullptr;
};

double Concrete_Stress(const RcSection& s, double eps) {
  const double eps0 = 1.7 * s.fc / s.Ec;
  if (eps <= 0.0) return 0.0;
  if (eps <= eps0) return s.fc * (2.0 * eps / eps0 - (eps / eps0) * (eps / eps0));
  if (eps <= 0.0038) return s.fc - 0.15 * s.fc * (eps - eps0) / (0.0038 - eps0);
  return 0.0;
}

// Force and moment for neutral-axis depth c at compression-face strain 0.003.
void Strain_Compatibility(const RcSection& s, double c, double& force, double& moment) {
  constexpr int kStrips = 4000;
  const double phi = 0.003 / c;
  const double dy = s.depth / kStrips;
  force = 0.0;
  moment = 0.0;
  for (int i = 0; i < kStrips; ++i) {
    const double depth = (i + 0.5) * dy;
    const double y = 0.5 * s.depth - depth;
    const double f = Concrete_Stress(s, (c - depth) * phi) * s.width(y) * dy;
    force += f;
    moment += f * y;
  }
  for (int b = 0; b < s.bars->NumBars; ++b) {
    const double y = s.bars->y[static_cast<std::size_t>(b)];
    const double eps = (c - (0.5 * s.depth - y)) * phi;
    const double steel = std::clamp(s.Es * eps, -s.fy, s.fy);
    const double f = (steel - Concrete_Stress(s, eps)) * s.bars->area[static_cast<std::size_t>(b)];
    force += f;
    moment += f * y;
  }
}

double Nominal_Moment(const RcSection& s, double P) {
  double low = 1e-3 * s.depth;
  double high = 3.0 * s.depth;
  double force = 0.0;
  double moment = 0.0;
  for (int it = 0; it < 200; ++it) {
    const double c = 0.5 * (low + high);
    Strain_Compatibility(s, c, force, moment);
    (force > P ? high : low) = c;
  }
  return moment;
}

// Elastic bending stiffness of the transformed section at small strain: the
// concrete law's initial tangent is 2 f'c / eps0 = Ec / 0.85 (tension
// mirrors compression), the bars add (Es - Et) A y^2 over the concrete they
// displace. Secant and tangent differ by eps/(2 eps0) at the extreme fibre,
// under 0.5 % at the first curvature point of these sections.
double Transformed_EI(const RcSection& s, double I_gross) {
  const double Et = 2.0 * s.fc / (1.7 * s.fc / s.Ec);
  double bars = 0.0;
  for (int b = 0; b < s.bars->NumBars; ++b) {
    const double y = s.bars->y[static_cast<std::size_t>(b)];
    bars += s.bars->area[static_cast<std::size_t>(b)] * y * y;
  }
  return Et * I_gross + (s.Es - Et) * bars;
}

// Tolerance of Mn: 100 slices integrate the concrete parabola by the
// midpoint rule (error of order (1/100)^2 of the compression block), bars
// spread over the slices they cross act at slice-centroid strains, and the
// engine interpolates M linearly between the two curve points around
// eps_c = 0.003, where the curve is nearly flat (the points are 4 to 6 %
// apart in curvature and M changes by well under 1 % between them). 1 %
// covers all three.
constexpr double kMnTolerance = 0.01;

TEST(MomentCurvature, RectangularPileMatchesStrainCompatibility) {
  // Section 2 of the example: 24 x 18 in, f'c 4 ksi, bars in a rectangle.
  CurveRun run(Example("section-rectangular-us.dat"));
  const PileSection& rec = run.Section(2);
  RcSection s;
  s.depth = rec.depth;
  const double b = rec.diameter;
  s.width = [b](double) { return b; };
  s.fc = rec.fc / 1000.0;
  s.Ec = 57.0 * std::sqrt(rec.fc);
  s.fy = rec.bar_fy / 1000.0;
  s.Es = rec.bar_Es / 1000.0;
  s.bars = &rec.bars;
  double As = 0.0;
  for (int k = 0; k < rec.bars.NumBars; ++k) As += rec.bars.area[static_cast<std::size_t>(k)];
  const double Pn = 0.85 * s.fc * (b * s.depth - As) + s.fy * As;
  run.Capacity(2, Pn, -s.fy * As);
  const double P = 0.2 * Pn;
  run.Thrusts({0.0, P});
  run.Run(2);
  ASSERT_EQ(run.state().i_Error_Code, 0) << run.report;

  for (int t = 1; t <= 2; ++t) {
    const double expected = Nominal_Moment(s, t == 1 ? 0.0 : P);
    EXPECT_NEAR(run.Mn(2, t) / 1000.0, expected, kMnTolerance * expected) << "thrust " << t;
  }
  // Uncracked elastic stiffness at the first point (24-in depth: d = 1.25e-6).
  EXPECT_DOUBLE_EQ(run.Phi(2, 1, 1), 1.25e-6);
  const double EI = Transformed_EI(s, b * std::pow(s.depth, 3) / 12.0);
  EXPECT_NEAR(run.EI(2, 1, 1), EI, 0.01 * EI);
  EXPECT_TRUE(Contains(run.report,
                       "Summary of Results for Nominal (Unfactored) Moment Capacity "
                       "for Section 2"));
  EXPECT_TRUE(Contains(run.plot, "Line 3a : Number of axial thrusts for conventional analysis"));
  EXPECT_TRUE(Contains(run.plot, "Section 2, Thrust 2"));
  EXPECT_TRUE(
      Contains(run.plot, "for Sect#=2, AxLd#=2, CurvPnt#=" + std::to_string(run.Points(2, 2))));
}

TEST(MomentCurvature, RoundShaftMatchesStrainCompatibility_Si) {
  // The example shaft, 1.2 m, 24 bars of 32 mm, f'c 28 MPa, unconfined.
  CurveRun run(Example("section-drilledshaft-si.dat"));
  PileSection& rec = run.Section(1);
  rec.b_Confined = false;
  RcSection s;
  s.depth = rec.diameter;
  const double R = 0.5 * rec.diameter;
  s.width = [R](double y) { return 2.0 * std::sqrt(std::max(0.0, R * R - y * y)); };
  s.fc = rec.fc;
  s.Ec = 57.0 * std::sqrt(1000.0 * rec.fc / kKpaPerKsi) * kKpaPerKsi;
  s.fy = rec.bar_fy;
  s.Es = rec.bar_Es;
  s.bars = &rec.bars;
  double As = 0.0;
  for (int k = 0; k < rec.bars.NumBars; ++k) As += rec.bars.area[static_cast<std::size_t>(k)];
  const double Ag = kPi * R * R;
  const double Pn = 0.85 * s.fc * (Ag - As) + s.fy * As;
  run.Capacity(1, Pn, -s.fy * As);
  run.Thrusts({0.0, 0.15 * Pn});
  run.Run(1);
  ASSERT_EQ(run.state().i_Error_Code, 0) << run.report;
  for (int t = 1; t <= 2; ++t) {
    const double expected = Nominal_Moment(s, t == 1 ? 0.0 : 0.15 * Pn);
    EXPECT_NEAR(run.Mn(1, t), expected, kMnTolerance * expected) << "thrust " << t;
  }
  // 1.2 m = 47.2 in: n = 2, d = 4.92e-5 / 2 rad/m; the increment doubles
  // from point 40 on.
  const double d = 4.9212598425196856e-5 / 2.0;
  EXPECT_DOUBLE_EQ(run.Phi(1, 1, 1), d);
  ASSERT_GT(run.Points(1, 1), 41);
  EXPECT_NEAR(run.Phi(1, 1, 39), 39.0 * d, 1e-12 * d);
  EXPECT_NEAR(run.Phi(1, 1, 41), 43.0 * d, 1e-12 * d);
  const double EI = Transformed_EI(s, kPi * std::pow(R, 4) / 4.0);
  EXPECT_NEAR(run.EI(1, 1, 1), EI, 0.01 * EI);
  EXPECT_TRUE(Contains(run.report, "   kN-m2  "));
}

TEST(MomentCurvature, ConfinedShaftStepsFasterAndStopsAtTheConfinedStrain) {
  // The confined example shaft (1.2 m, n = 2): the increment doubles at
  // points 15, 30 and 40, so phi(14) = 14 d, phi(29) = 14 d + 15 (2d) =
  // 44 d, phi(39) = 44 d + 10 (4d) = 84 d, phi(40) = 92 d. The curve ends at
  // the confined ultimate strain (or 2 eps_cc), well before 150 points, and
  // with the "Max Conf" column in place of the concrete stress.
  CurveRun run(Example("section-drilledshaft-si.dat"));
  run.Capacity(1, 1e9, -1e9);
  run.Thrusts({0.0});
  run.Run(1);
  ASSERT_EQ(run.state().i_Error_Code, 0) << run.report;
  const double d = 4.9212598425196856e-5 / 2.0;
  ASSERT_GT(run.Points(1, 1), 40);
  EXPECT_LT(run.Points(1, 1), 150);
  EXPECT_NEAR(run.Phi(1, 1, 14), 14.0 * d, 1e-12 * d);
  EXPECT_NEAR(run.Phi(1, 1, 29), 44.0 * d, 1e-12 * d);
  EXPECT_NEAR(run.Phi(1, 1, 39), 84.0 * d, 1e-12 * d);
  EXPECT_NEAR(run.Phi(1, 1, 40), 92.0 * d, 1e-12 * d);
  EXPECT_TRUE(Contains(run.report, " Max Conf "));
  EXPECT_EQ(run.state().warnings.run_count[305], 0);
  // Column 5 (characters 40 to 49) holds eps_c: the last point is the first
  // to reach the limit (printed values, so 0.1 % of rounding allowed).
  const SectionMaterials& m = run.state().section_work.materials;
  const double limit = std::min(m.eps_cu, 2.0 * m.eps_cc);
  const std::vector<std::string> rows = First_Table_Rows(run.report);
  ASSERT_EQ(static_cast<int>(rows.size()), run.Points(1, 1));
  EXPECT_GE(std::stod(rows.back().substr(40, 10)), limit * 0.999);
  EXPECT_LT(std::stod(rows[rows.size() - 2].substr(40, 10)), limit);
}

TEST(MomentCurvature, TensionBeyondCrackingLeavesOnlyTheBars) {
  // A tension below the cracking load: every concrete slice in tension
  // carries nothing from the first point, which is flagged C. At the first
  // curvature the whole section is in tension and the bars are elastic, so
  // EI = Es sum(A (y^2 + r^2/4)) of the bars about the centre (symmetric
  // layout; r^2/4 is each round bar's own inertia per unit area, 0.17 % of
  // the total here, which the slices resolve since a bar spans six of
  // them). Tolerance 0.2 %: the partial pieces at the top and bottom of each
  // bar act at slice mid-depth, up to half a slice (0.09 in) from their own
  // centroids, which moves sum(A y^2) by about 0.1 %.
  CurveRun run(Example("section-rectangular-us.dat"));
  const PileSection& rec = run.Section(2);
  double As = 0.0, Ay2 = 0.0;
  for (int k = 0; k < rec.bars.NumBars; ++k) {
    const auto i = static_cast<std::size_t>(k);
    As += rec.bars.area[i];
    const double r2 = rec.bars.area[i] / kPi;
    Ay2 += rec.bars.area[i] * (rec.bars.y[i] * rec.bars.y[i] + r2 / 4.0);
  }
  const double Es = rec.bar_Es / 1000.0;
  run.Capacity(2, 1e6, -60.0 * As, -50.0);
  run.Thrusts({-0.5 * 60.0 * As});
  run.Run(2);
  ASSERT_EQ(run.state().i_Error_Code, 0) << run.report;
  EXPECT_NEAR(run.EI(2, 1, 1), Es * Ay2, 2e-3 * Es * Ay2);
  // The first table row carries C in its run-message cell (column 9).
  const std::vector<std::string> rows = First_Table_Rows(run.report);
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(Contains(rows[0].substr(80), "C"));
}

// Thrusts beyond the axial capacities end the run before any curve, with
// the numbered block naming the first load case of that thrust.
TEST(MomentCurvature, ThrustsBeyondCapacitiesRaiseRuntimeErrors) {
  struct Case {
    double thrust_kips;
    int status;
    const char* lines[3];
  };
  const Case cases[] = {
      {500.0,
       224,
       {"Problem:  The axial thrust load for load case no. 1 exceeds the axial structural "
        "capacity in compression.",
        "          Axial thrust load                  =         500.000 kips",
        "          Nominal axial compressive capacity =         400.000 kips"}},
      {-300.0,
       225,
       {"Problem:  The axial thrust load for LRFD load case no. 1 exceeds the axial structural "
        "capacity in tension.",
        "          Axial thrust load              =        -300.000 kips",
        "          Nominal axial tensile capacity =        -200.000 kips"}},
  };
  for (const Case& c : cases) {
    CurveRun run(Example("section-steelpipe-us.dat"));
    run.state().model.loading.load_cases[0].axial_thrust = 1000.0 * c.thrust_kips;
    run.Thrusts({c.thrust_kips});
    run.Capacity(1, 400.0, -200.0);
    run.Run(1);
    EXPECT_EQ(run.state().i_Error_Code, c.status);
    EXPECT_TRUE(Contains(run.report, "**** Runtime Error No. " + std::to_string(c.status - 200)));
    for (const char* line : c.lines) EXPECT_TRUE(Contains(run.report, line));
    EXPECT_TRUE(Contains(run.report,
                         "Solution: Change the properties of the section to increase "
                         "the axial structural capacity."));
    EXPECT_EQ(run.state().mei.NumMEIPoints[0][0], 0);
  }
}

TEST(MomentCurvature, BendingOnlyRatiosBecomeForcesWithinTheCapacities) {
  // Ratios: -0.5 of Nt, 0.25 and 1.2 of Pn; 1.2 Pn lies outside and is
  // dropped with the note.
  CurveRun run(Example("section-steelpipe-us.dat"));
  run.state().model.options.i_Analysis_Type = 2;
  run.state().model.loading.thrust_input.i_ThrustUnitSelector = 1;
  run.Thrusts({-0.5, 0.25, 1.2});
  run.Capacity(1, 1000.0, -800.0);
  run.Run(1);
  ASSERT_EQ(run.state().i_Error_Code, 0) << run.report;
  EXPECT_EQ(run.state().mei.nThrusts, 2);
  EXPECT_DOUBLE_EQ(run.state().mei.MEI_Thrust[0], -400.0);
  EXPECT_DOUBLE_EQ(run.state().mei.MEI_Thrust[1], 250.0);
  EXPECT_TRUE(Contains(run.report,
                       "The following computations were performed only for the "
                       "axial thrust values in the valid range."));
  EXPECT_TRUE(
      Contains(run.report, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
  EXPECT_TRUE(Contains(run.plot, "Line 3d : Number of axial thrusts for EI-only computations"));
}

TEST(MomentCurvature, FactoredStiffnessLookup) {
  // A hand-made curve: M = 0, 100, 100, 200 at EI = 50, 40, 30, 20.
  MEITable mei;
  Size_Section_Curves(mei, 1, 1);
  mei.NumMEIPoints[0][0] = 4;
  const double M[] = {0.0, 100.0, 100.0, 200.0};
  const double EI[] = {50.0, 40.0, 30.0, 20.0};
  for (std::size_t k = 0; k < 4; ++k) {
    mei.MEI_Moment[0][0][k] = M[k];
    mei.MEI_EI[0][0][k] = EI[k];
  }
  EXPECT_DOUBLE_EQ(fn_Factored_Stiffness(mei, 1, 1, 50.0), 45.0);   // between points 1 and 2
  EXPECT_DOUBLE_EQ(fn_Factored_Stiffness(mei, 1, 1, 150.0), 25.0);  // between points 3 and 4
  EXPECT_DOUBLE_EQ(fn_Factored_Stiffness(mei, 1, 1, 250.0), 20.0);  // beyond the curve
  // A target on the plateau M(2) = M(3) is reached first at point 2.
  EXPECT_DOUBLE_EQ(fn_Factored_Stiffness(mei, 1, 1, 100.0), 40.0);
  // A plateau at the start: M(1) = M(2) gives EI(1), not 0/0.
  mei.MEI_Moment[0][0][0] = 100.0;
  EXPECT_DOUBLE_EQ(fn_Factored_Stiffness(mei, 1, 1, 60.0), 50.0);
}

}  // namespace
}  // namespace ravok::test
