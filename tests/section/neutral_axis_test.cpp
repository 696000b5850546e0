// Neutral-axis search of the slice method: equilibrium against closed forms
// and the failure of a search on a flat force function.
#include "section/neutral_axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "section/section_setup.h"
#include "section/section_slices.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

// The section of an example file loaded and sliced, ready for the sums.
struct Sliced {
  explicit Sliced(const char* file, int section = 1)
      : result(Read_Input(Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/" + file))) {
    EXPECT_EQ(result.status(), 0) << result.report;
    Open_Output(state().report, dir.File("report.txt"), false);
    Load_Working_Section(state(), section);
    Initialize_EI_Vars(state(), 0.0);
    Prepare_Slice_Sums(state().section_work, sums);
  }
  RunState& state() { return *result.state; }
  double F(double x, double phi) {
    return Compute_Axial_Thrust_Force(state().section_work, sums, x, phi);
  }
  std::string Report() {
    Close_Output(state().report);
    return Read_File(dir.File("report.txt"));
  }
  TempDir dir;
  ReadResult result;
  SliceSums sums;
};

TEST(NeutralAxis, ElasticPipeMatchesTheClosedForm) {
  // 24 x 0.5 in pipe, E = 29000 ksi, elastic at phi = 1e-5 rad/in (extreme
  // strain 2.1e-4 < fy/E = 1.55e-3). For a linear, symmetric section the
  // strain at mid-depth is P / (E A): x = D/2 + P / (E A phi), whatever the
  // start. Tolerance: the Newton step tolerance, 1e-6 in.
  Sliced s("section-steelpipe-us.dat");
  const double D = 24.0;
  const double A = std::numbers::pi * (D * D - 23.0 * 23.0) / 4.0;
  const double phi = 1e-5;
  for (const double P : {0.0, 100.0, -150.0}) {
    for (const double start : {0.5 * D, 5.0 * D, -3.0}) {
      double x = start;
      Find_Neutral_Axis(s.state(), s.sums, phi, P, x);
      ASSERT_EQ(s.state().i_Error_Code, 0);
      EXPECT_NEAR(x, 0.5 * D + P / (29000.0 * A * phi), 1e-6) << P << " from " << start;
    }
  }
}

TEST(NeutralAxis, CrackedConcreteSectionBalancesTheThrust) {
  // Rectangular RC pile (section 2 of the example, 24 in deep) into the cracked
  // range. Whatever the (nonlinear) forces, the depth found must balance
  // the thrust to within what a depth error of 1e-6 in can cause: |F(x) -
  // P| <= 1e-6 |dF/dx|, the slope taken over +-1e-3 in.
  Sliced s("section-rectangular-us.dat", 2);
  for (const double phi : {2e-5, 2e-4}) {
    for (const double P : {0.0, 300.0}) {
      double x = 12.0;
      Find_Neutral_Axis(s.state(), s.sums, phi, P, x);
      ASSERT_EQ(s.state().i_Error_Code, 0);
      const double slope = (s.F(x + 1e-3, phi) - s.F(x - 1e-3, phi)) / 2e-3;
      EXPECT_GT(slope, 0.0);
      EXPECT_LE(std::abs(s.F(x, phi) - P), 1e-6 * slope) << phi << " " << P;
      EXPECT_GT(x, 0.0);
      EXPECT_LT(x, 24.0);
    }
  }
  // Uncracked and symmetric at a small curvature: zero thrust puts the axis
  // at mid-depth (concrete tension mirrors compression, bars symmetric).
  double x = 2.0;
  Find_Neutral_Axis(s.state(), s.sums, 1e-6, 0.0, x);
  EXPECT_NEAR(x, 12.0, 1e-6);
}

TEST(NeutralAxis, FlatForceFunctionIsNeverTakenAsConverged) {
  // At 100 rad/in every slice of the pipe is yielded (elastic band +-1.6e-5
  // in around the axis, slices 0.24 in thick), so F is flat around mid-depth
  // and the derivative is exactly 0. A thrust of 0.3 A fy cannot be met
  // there: the fixed steps of 1e-8 in must not count as convergence, and
  // the search ends with Runtime Error 16 after 1000 iterations.
  Sliced s("section-steelpipe-us.dat");
  const double A = std::numbers::pi * (24.0 * 24.0 - 23.0 * 23.0) / 4.0;
  double x = 12.0;
  Find_Neutral_Axis(s.state(), s.sums, 100.0, 0.3 * A * 45.0, x);
  EXPECT_EQ(s.state().i_Error_Code, 216);
  const std::string report = s.Report();
  EXPECT_TRUE(Contains(report, "**** Runtime Error No. 16 ****"));
  EXPECT_TRUE(Contains(report, "Location of neutral axis was not found within 1,000 iterations."));
  EXPECT_TRUE(Contains(report, "Convergence for location of neutral axis is not possible."));
}

}  // namespace
}  // namespace ravok::test
