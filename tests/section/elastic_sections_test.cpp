// Moment-curvature rows, nodal plastic moments, report lines and plot
// records of elastic, elastic-plastic and user-defined pile sections.
#include "section/elastic_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "run/messages.h"
#include "section/bending_driver.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

std::size_t I(int one_based) { return static_cast<std::size_t>(one_based - 1); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A plot record: the fields, then blanks to column 104 and the label.
std::string Record(const std::string& fields, const std::string& label) {
  return fields + std::string(104 - fields.size(), ' ') + label;
}

// Line 4 fields: points (int5), ten blanks, thrust and capacity (real15).
std::string Line4(const std::string& points, const std::string& thrust,
                  const std::string& capacity) {
  return points + std::string(10, ' ') + thrust + capacity;
}

// A run state with its report, plot and message files in a temporary
// directory and one pile section from 0 to 10 (inches or metres).
class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = std::make_unique<RunState>();
    Open_Output(state_->report, dir_.File("report.txt"), false);
    Open_Output(state_->plot, dir_.File("plot.txt"), false);
    Open_Output(state_->messages, dir_.File("messages.txt"), false);
    state_->model.nSections = 1;
    Section().top_depth = 0.0;
    Section().bottom_depth = 10.0;
  }
  void Units(int iunits) { state_->model.options.IUNITS = iunits; }
  void Thrusts(std::initializer_list<double> values) {
    ThrustList& list = state_->model.loading.mc_thrusts;
    list.nThrusts = 0;
    for (double v : values) list.thrust[static_cast<std::size_t>(list.nThrusts++)] = v;
  }
  PileSection& Section() { return state_->model.sections.section[0]; }
  const MEITable& Mei() const { return state_->mei; }
  double M(int t, int k) const { return Mei().MEI_Moment[0][I(t)][I(k)]; }
  double EI(int t, int k) const { return Mei().MEI_EI[0][I(t)][I(k)]; }
  double Phi(int t, int k) const { return Mei().MEI_Curvature[0][I(t)][I(k)]; }
  int Points(int t) const { return Mei().NumMEIPoints[0][I(t)]; }
  void Close() {
    Close_Output(state_->report);
    Close_Output(state_->plot);
    Close_Output(state_->messages);
  }
  std::vector<std::string> Plot() { return Lines(Read_File(dir_.File("plot.txt"))); }
  std::string Report() { return Read_File(dir_.File("report.txt")); }
  std::string Messages() { return Read_File(dir_.File("messages.txt")); }

  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

// Steel pipe treated as elastic: E = 29,000,000 psi, I = 555 in^4, so
// EI = 1.6095e10 lb-in^2 = 1.6095e7 kip-in^2 in the table.
TEST_F(SectionTest, ElasticCurveIsAStraightLineThroughTheOriginWithConstantEI) {
  Units(1);
  Section().SectionKind = kElastic;
  Section().ElasticShape = kShapePipe;
  Section().elastic_modulus = 29.0e6;
  Section().inertia_top = 555.0;
  Section().inertia_bottom = 555.0;
  Thrusts({0.0, 50.0});
  Compute_Bending_Properties(*state_, 1);
  ASSERT_EQ(state_->i_Error_Code, 0);
  Close();

  ASSERT_EQ(Mei().nThrusts, 2);
  EXPECT_EQ(Mei().MEI_Thrust[1], 50.0);
  const double EI_kip = 1.6095e7;
  for (int t = 1; t <= 2; ++t) {
    ASSERT_EQ(Points(t), 150);
    EXPECT_EQ(Mei().MEI_MomentCapacity[0][I(t)], 0.0);
    for (int k = 1; k <= 150; ++k) {
      EXPECT_DOUBLE_EQ(Phi(t, k), 10.0 * k);
      EXPECT_DOUBLE_EQ(EI(t, k), EI_kip);
      // M / phi is the same EI at every point: a line through the origin.
      EXPECT_DOUBLE_EQ(M(t, k), 10.0 * k * EI_kip);
    }
  }
  EXPECT_EQ(Phi(1, 150), 1500.0);
  EXPECT_TRUE(Contains(
      Report(), "Moment-curvature properties were derived from elastic section properties\n"));

  const std::vector<std::string> plot = Plot();
  ASSERT_EQ(plot.size(), 1u + 2u * 151u);
  EXPECT_EQ(plot[0], Record("    2", "Line 3e : Number of axial thrusts for elastic section"));
  EXPECT_EQ(plot[152],
            Record(Line4("  150", "  0.5000000E+02", "  0.0000000E+00"),
                   "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                   "Cap. (in-kips) for linear EI pile at top of section"));
  // Point 1 of thrust 2: phi = 10, M = 10 x 1.6095e7 = 1.6095e8 in-kips.
  EXPECT_EQ(plot[153], Record("  0.1609500E+09  0.1609500E+08  0.1000000E+02",
                              "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature "
                              "(rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1"));
  EXPECT_TRUE(Contains(plot[302], "  0.1500000E+04") && Contains(plot[302], "CurvPnt#=150"));
}

// Elastic-plastic curve: linear to Mp at point 100 (the yield curvature
// Mp / EI), then within 1e-6 of Mp up to 11 times the yield curvature.
TEST_F(SectionTest, ElasticPlasticCurveReachesMpAtPoint100AndStaysFlat) {
  struct Case {
    int iunits;
    double E, inertia, Mp;      // input units
    double EI_table, Mp_table;  // table units: kip or kN
    double phi_yield;           // Mp / EI
  };
  const Case cases[] = {
      // US: EI = 29e6 psi x 100 in^4 = 2.9e9 lb-in^2 = 2.9e6 kip-in^2;
      // Mp = 2.9e6 in-lb = 2900 in-kips; phi_y = 2.9e6 / 2.9e9 = 1e-3 rad/in.
      {1, 29.0e6, 100.0, 2.9e6, 2.9e6, 2900.0, 1.0e-3},
      // SI: EI = 2e8 kPa x 1e-3 m^4 = 2e5 kN-m^2; Mp = 500 kN-m;
      // phi_y = 500 / 2e5 = 2.5e-3 rad/m.
      {2, 2.0e8, 1.0e-3, 500.0, 2.0e5, 500.0, 2.5e-3},
  };
  for (const Case& c : cases) {
    SetUp();
    Units(c.iunits);
    Section().SectionKind = kElasticPlastic;
    Section().ElasticShape = kShapeHStrong;
    Section().elastic_modulus = c.E;
    Section().inertia_top = c.inertia;
    Section().plastic_moment_top = c.Mp;
    Section().plastic_moment_bottom = c.Mp;
    Thrusts({10.0});
    Compute_Bending_Properties(*state_, 1);
    ASSERT_EQ(state_->i_Error_Code, 0);
    SCOPED_TRACE(c.iunits);

    ASSERT_EQ(Points(1), 150);
    // The capacity is kept in in-lb (US) or kN-m like every table capacity.
    EXPECT_DOUBLE_EQ(Mei().MEI_MomentCapacity[0][0], c.Mp);
    for (int k = 1; k <= 100; ++k) {
      EXPECT_NEAR(Phi(1, k), k * c.phi_yield / 100.0, 1e-12 * c.phi_yield);
      EXPECT_DOUBLE_EQ(EI(1, k), c.EI_table);
    }
    // Floating rounding of phi_y / 100 x 100 x EI: a few ulps at most.
    EXPECT_DOUBLE_EQ(M(1, 100), c.Mp_table);
    for (int k = 101; k <= 150; ++k) {
      EXPECT_GT(M(1, k), M(1, k - 1));  // strictly rising, so lookups stay single-valued
      EXPECT_LE(std::fabs(M(1, k) - c.Mp_table), 1e-6 * c.Mp_table);
      EXPECT_NEAR(Phi(1, k), c.phi_yield * (1.0 + 0.2 * (k - 100)), 1e-12 * c.phi_yield);
      EXPECT_DOUBLE_EQ(EI(1, k), M(1, k) / Phi(1, k));
    }
    EXPECT_NEAR(Phi(1, 150), 11.0 * c.phi_yield, 1e-12 * c.phi_yield);
  }
}

// Tapered circular elastic-plastic section from 0 to 10 m: D = 1.0 m at the
// top, 0.8 m at the bottom; Mp = 500 kN-m at the top, 300 kN-m at the
// bottom; nodes at 0, 2.5, 5, 7.5 and 10 m.
TEST_F(SectionTest, ElasticPlasticNodesGetInterpolatedPlasticMomentsAndPlotRecords) {
  Units(2);
  PileSection& s = Section();
  s.SectionKind = kElasticPlastic;
  s.ElasticShape = kShapeCircular;
  s.elastic_modulus = 2.0e8;
  s.width_top = 1.0;
  s.width_bottom = 0.8;
  s.inertia_top = 0.04908738521234052;  // pi / 64 x 1.0^4
  s.inertia_bottom = 0.04908738521234052 * 0.4096;
  s.plastic_moment_top = 500.0;
  s.plastic_moment_bottom = 300.0;
  NodeTable& nodes = state_->nodes;
  nodes.nNodes = 5;
  for (int i = 1; i <= 5; ++i) {
    nodes.XNode[static_cast<std::size_t>(i)] = 2.5 * (i - 1);
    nodes.i_NodeSection[static_cast<std::size_t>(i)] = 1;
  }
  Thrusts({0.0});
  Compute_Bending_Properties(*state_, 1);
  ASSERT_EQ(state_->i_Error_Code, 0);
  Close();

  const double expected[] = {500.0, 450.0, 400.0, 350.0, 300.0};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_DOUBLE_EQ(nodes.plastic_moment[static_cast<std::size_t>(i)], expected[i - 1]);
  }
  // Node 3 at mid-section: D = 0.9 m, EI = 2e8 x pi/64 x 0.9^4 = 6.4412e6 kN-m^2.
  const std::string messages = Messages();
  EXPECT_TRUE(Contains(messages,
                       "Start of computing elastic-plastic stiffness and moment capacity of "
                       "Section 1\nNode    1   Mom. Cap. =  0.5000E+03"));
  EXPECT_TRUE(Contains(messages, "Node    3   Mom. Cap. =  0.4000E+03   EI =   0.6441E+07\n"));
  // Node 5: D = 0.8 m, EI = 2e8 x pi/64 x 0.8^4 = 4.0212e6 kN-m^2.
  EXPECT_TRUE(Contains(messages,
                       "Node    5   Mom. Cap. =  0.3000E+03   EI =   0.4021E+07\n"
                       "Completed computing elastic-plastic stiffness of Section 1\n"));
  EXPECT_TRUE(Contains(
      Report(),
      "Moment-curvature properties were derived from elastic-plastic section properties\n"));

  // Point 1: phi = Mp / EI / 100 = 500 / 9.8175e6 / 100 = 5.0930e-7 rad/m,
  // M = Mp / 100 = 5 kN-m, EI = 2e8 x 0.0490874 = 9.8175e6 kN-m^2.
  const std::vector<std::string> plot = Plot();
  ASSERT_EQ(plot.size(), 152u);
  EXPECT_EQ(plot[0],
            Record("    1", "Line 3f : Number of axial thrusts for elastic-plastic section"));
  EXPECT_EQ(plot[1], Record(Line4("  150", "  0.0000000E+00", "  0.5000000E+03"),
                            "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment "
                            "Cap. (kN-m) at top of section"));
  EXPECT_EQ(plot[2], Record("  0.5000000E+01  0.9817477E+07  0.5092958E-06",
                            "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) "
                            "for Sect#=1, AxLd#=1, Pnt#=1"));
}

// User curves: (M, EI) input pairs refined by linear interpolation, with
// (150 - v) / (N - 1) parts per segment for v input points and N points
// after the origin point is put in front of a curve that starts above M = 0.
TEST_F(SectionTest, UserCurvesAreRefinedBetweenTheInputPoints) {
  struct Case {
    const char* name;
    std::vector<double> M, EI;
    int points;  // table points expected
  };
  std::vector<double> many_M, many_EI;  // 80 points: too many to refine
  for (int i = 1; i <= 80; ++i) {
    many_M.push_back(10.0 * i);
    many_EI.push_back(1000.0 - i);
  }
  const Case cases[] = {
      // First moment 0: no origin point; N = 3, n = 147 / 2 = 73, 2 x 73 + 1.
      {"starts at zero", {0.0, 50.0, 90.0}, {100.0, 80.0, 60.0}, 147},
      // Origin put in front: N = 3, n = 148 / 2 = 74, 2 x 74 + 1.
      {"two points", {10.0, 30.0}, {100.0, 50.0}, 149},
      // n = (150 - 80) / 80 = 0: the input points as given, no origin.
      {"eighty points", many_M, many_EI, 80},
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(c.name);
    Units(2);
    Section().SectionKind = kUserDefined;
    UserBendingCurves& user = Section().user;
    user.nThrusts = 1;
    Size_User_Bending_Curves(user, 1);
    user.nPoints[0] = static_cast<int>(c.M.size());
    for (std::size_t k = 0; k < c.M.size(); ++k) {
      user.moment[0][k] = c.M[k];
      user.stiffness[0][k] = c.EI[k];
    }
    Compute_Bending_Properties(*state_, 1);
    ASSERT_EQ(state_->i_Error_Code, 0);
    ASSERT_EQ(Points(1), c.points);
    for (int k = 1; k <= c.points; ++k) EXPECT_DOUBLE_EQ(Phi(1, k), M(1, k) / EI(1, k));
    EXPECT_EQ(M(1, c.points), c.M.back());
    EXPECT_EQ(EI(1, c.points), c.EI.back());
  }

  // The two-point curve point by point.
  SetUp();
  Units(2);
  Section().SectionKind = kUserDefined;
  UserBendingCurves& user = Section().user;
  user.nThrusts = 1;
  Size_User_Bending_Curves(user, 1);
  user.nPoints[0] = 2;
  user.moment[0][0] = 10.0;
  user.stiffness[0][0] = 100.0;
  user.moment[0][1] = 30.0;
  user.stiffness[0][1] = 50.0;
  Compute_Bending_Properties(*state_, 1);
  // Point 1 is the origin with the first stiffness.
  EXPECT_EQ(M(1, 1), 0.0);
  EXPECT_EQ(EI(1, 1), 100.0);
  EXPECT_EQ(Phi(1, 1), 0.0);
  // Half-way along segment 1 (point 1 + 37): M = 5, EI = 100, phi = 0.05.
  EXPECT_DOUBLE_EQ(M(1, 38), 5.0);
  EXPECT_DOUBLE_EQ(Phi(1, 38), 0.05);
  // The first input point starts segment 2 at point 75.
  EXPECT_DOUBLE_EQ(M(1, 75), 10.0);
  EXPECT_DOUBLE_EQ(EI(1, 75), 100.0);
  // Half-way along segment 2 (point 75 + 37): M = 20, EI = 75.
  EXPECT_DOUBLE_EQ(M(1, 112), 20.0);
  EXPECT_DOUBLE_EQ(EI(1, 112), 75.0);
  EXPECT_DOUBLE_EQ(Phi(1, 112), 20.0 / 75.0);
}

// US customary input: thrusts in pounds, moments in in-lb and stiffnesses
// in lb-in^2 become kips, in-kips and kip-in^2; the section's own thrusts,
// given in descending order, become the ascending thrust list of the tables.
// Each section's curves hold the rows of its own thrusts: a user-defined
// section at the capacities (100 curves of 150 points, kept as given) beside
// an elastic section on the run's single thrust; the other sections hold
// none. Curve t has M = t k kN-m at EI = 1000 kN-m^2 (SI).
TEST_F(SectionTest, CurveRowsFollowEachSectionsThrusts) {
  Units(2);
  state_->model.nSections = 2;
  Section().SectionKind = kUserDefined;
  UserBendingCurves& user = Section().user;
  user.nThrusts = kMaxThrusts;
  Size_User_Bending_Curves(user, kMaxThrusts);
  for (int t = 1; t <= kMaxThrusts; ++t) {
    user.thrust[I(t)] = 10.0 * t;
    user.nPoints[I(t)] = kMaxCurvePoints;
    for (int k = 1; k <= kMaxCurvePoints; ++k) {
      user.moment[I(t)][I(k)] = 1.0 * t * k;
      user.stiffness[I(t)][I(k)] = 1000.0;
    }
  }
  PileSection& elastic = state_->model.sections.section[1];
  elastic.SectionKind = kElastic;
  elastic.top_depth = 10.0;
  elastic.bottom_depth = 20.0;
  elastic.elastic_modulus = 2.0e8;  // kPa
  elastic.inertia_top = 1.0e-3;     // m^4: EI = 2e5 kN-m^2
  Thrusts({50.0});
  Compute_Bending_Properties(*state_, 1);
  Compute_Bending_Properties(*state_, 2);
  ASSERT_EQ(state_->i_Error_Code, 0);

  for (const auto* rows : {&Mei().MEI_Moment, &Mei().MEI_EI, &Mei().MEI_Curvature}) {
    EXPECT_EQ((*rows)[0].size(), static_cast<std::size_t>(kMaxThrusts));
    EXPECT_EQ((*rows)[1].size(), 1U);
    for (int s = 3; s <= kMaxSections; ++s) EXPECT_TRUE((*rows)[I(s)].empty()) << s;
  }
  ASSERT_EQ(Points(kMaxThrusts), kMaxCurvePoints);
  EXPECT_DOUBLE_EQ(M(kMaxThrusts, kMaxCurvePoints), 15000.0);
  EXPECT_DOUBLE_EQ(Phi(kMaxThrusts, kMaxCurvePoints), 15.0);
  EXPECT_DOUBLE_EQ(Mei().MEI_EI[1][0][0], 2.0e5);
  EXPECT_EQ(Mei().NumMEIPoints[1][1], 0);
}

TEST_F(SectionTest, UserSectionTakesItsOwnThrustsAscendingInKipUnits) {
  Units(1);
  Section().SectionKind = kUserDefined;
  UserBendingCurves& user = Section().user;
  user.nThrusts = 2;
  Size_User_Bending_Curves(user, 2);
  user.thrust[0] = 500000.0;  // 500 kips
  user.nPoints[0] = 2;
  user.moment[0] = {0.0, 8.0e6};
  user.stiffness[0] = {4.0e11, 1.0e11};
  user.thrust[1] = 0.0;
  user.nPoints[1] = 2;
  user.moment[1] = {0.0, 6.0e6};
  user.stiffness[1] = {3.0e11, 1.0e11};
  Thrusts({99.0});  // the run's list, which the section's does not replace
  Compute_Bending_Properties(*state_, 1);
  ASSERT_EQ(state_->i_Error_Code, 0);
  Close();

  ASSERT_EQ(Mei().nSectionThrusts[0], 2);
  EXPECT_EQ(Mei().SectionThrust[0][0], 0.0);
  EXPECT_EQ(Mei().SectionThrust[0][1], 500.0);
  EXPECT_EQ(Mei().nThrusts, 0);
  // Thrust 1 is the zero-thrust curve: 6000 in-kips at 1e8 kip-in^2 at its
  // end (n = 148 parts, 149 points), curvature 6e6 / 1e11 = 6e-5 rad/in.
  ASSERT_EQ(Points(1), 149);
  EXPECT_DOUBLE_EQ(M(1, 149), 6000.0);
  EXPECT_DOUBLE_EQ(EI(1, 149), 1.0e8);
  EXPECT_DOUBLE_EQ(Phi(1, 149), 6.0e-5);
  EXPECT_DOUBLE_EQ(EI(2, 1), 4.0e8);
  // Capacity: the largest moment of the curve, kept in in-lb.
  EXPECT_DOUBLE_EQ(Mei().MEI_MomentCapacity[0][0], 6.0e6);
  EXPECT_DOUBLE_EQ(Mei().MEI_MomentCapacity[0][1], 8.0e6);

  EXPECT_TRUE(Contains(Report(),
                       "Moment-Curvature properties for Section 1 were determined from input "
                       "nonlinear\nM-EI properties. Bending stiffness values for computations "
                       "will be determined by\ninterpolation along and in between curves using "
                       "curvature and axial thrust values.\n"));
  const std::vector<std::string> plot = Plot();
  ASSERT_EQ(plot.size(), 1u + 150u + 150u);
  EXPECT_EQ(plot[0], Record("    2", "Line 3b : Number of axial thrusts for input M-EI section"));
  const std::string line4 =
      "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
      "(in-kips), Section 1";
  EXPECT_EQ(plot[1], Record(Line4("  149", "  0.0000000E+00", "  0.6000000E+04"), line4));
  EXPECT_EQ(plot[151], Record(Line4("  149", "  0.5000000E+03", "  0.8000000E+04"), line4));
  // Second thrust, last point: 8000 in-kips, 1e8 kip-in^2, 8e-5 rad/in.
  EXPECT_EQ(plot.back(), Record("  0.8000000E+04  0.1000000E+09  0.8000000E-04",
                                "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature "
                                "(rad/in) for Sect#=1, AxLd#=2, CurvPnt#=149"));
}

// The whole run of the bundled elastic pile (16 in pipe, E = 29,000,000 psi,
// I = 555 in^4) for its bending properties only: the input reaches the
// table as EI = 1.6095e7 kip-in^2.
TEST(ElasticSectionRun, BundledElasticPileGivesItsTableInKipUnits) {
  std::string input = Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/section-elastic-us.dat");
  const std::size_t at = input.find("ComputeEIOnly NO");
  ASSERT_NE(at, std::string::npos);
  input.replace(at, 16, "ComputeEIOnly YES");
  const RunOutput out = Run_Input(input);
  ASSERT_EQ(out.status, 0) << out.messages;
  EXPECT_TRUE(Contains(out.plot, "  0.1609500E+09  0.1609500E+08  0.1000000E+02"));
  EXPECT_TRUE(Contains(out.report,
                       "Pile Section No. 1:\n-------------------\n"
                       "Moment-curvature properties were derived from elastic section "
                       "properties\n"));
}

TEST_F(SectionTest, SlicedSectionKindsGoToTheSliceAnalysis) {
  Units(1);
  Section().SectionKind = kDrilledShaft;
  Compute_Bending_Properties(*state_, 1);
  EXPECT_NE(state_->i_Error_Code, 200 + kRuntimeErrorUnavailable);
  EXPECT_TRUE(state_->section_capacity[0].computed);
}

}  // namespace
}  // namespace ravok::test
