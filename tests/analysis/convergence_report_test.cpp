// The report of a load case that fails to converge: the Runtime Error 10
// block and the estimate of the iterations needed,
// E = |limit + (dYmax - tolerance) / Delta dYmax|.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "analysis/convergence_report.h"
#include "run/units.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

struct Failure {
  int iunits;
  int limit;
  double tolerance;
  double dymax;
  double delta;
};

std::string Report_For(const Failure& f, int* status = nullptr) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.IUNITS = f.iunits;
  state->model.options.IterationsLimit = f.limit;
  state->model.options.ConvergenceTolerance = f.tolerance;
  state->solver.dYmax = f.dymax;
  state->solver.delta_dYmax = f.delta;
  state->load_case.min_dYmax = f.dymax;
  Set_Unit_Labels(*state);
  Open_Output(state->report, dir.File("report.txt"), false);
  Report_No_Convergence(*state);
  Close_Output(state->report);
  if (status != nullptr) *status = state->i_Error_Code;
  return Read_File(dir.File("report.txt"));
}

// US customary: limit 100, tolerance 1e-5 in, last dYmax 2e-5 in falling by
// 1e-7 in per iteration: E = 100 + (2e-5 - 1e-5) / 1e-7 = 200.
TEST(ConvergenceReport, EstimateAndRaiseToleranceAdvice) {
  int status = 0;
  const std::string report = Report_For({1, 100, 1.0e-5, 2.0e-5, 1.0e-7}, &status);
  EXPECT_EQ(status, 210);
  EXPECT_TRUE(
      Contains(report,
               "------------------------------------\n"
               "  ****  Runtime Error No. 10  ****  \n"
               "------------------------------------\n\n"
               "The analysis failed to converge within the limit of 100 iterations.\n\n"
               "Maximum change in nodal deflections                      =   0.2000E-04 in\n\n"));
  EXPECT_TRUE(
      Contains(report,
               "tolerance value is 200 iterations.\n\n"
               "A solution may be possible by increasing the maximum number of iterations "
               "to above this value.\n"
               "The current value for convergence tolerance is less than the recommended "
               "upper limit of \n"
               "0.0001 inches, so a solution is possible if the convergence tolerance is "
               "raised to a value \n"
               "greater than   0.2000E-04 in.\n\n"
               "It is recommended that the convergence tolerance not be raised above 0.0001 "
               "inches.\n"));
  EXPECT_TRUE(Contains(report, "Ravok ended prematurely due to runtime error number RUN00010"));
}

TEST(ConvergenceReport, EstimateThatCannotBeComputed) {
  const std::string report = Report_For({1, 100, 1.0e-5, 2.0e-5, 0.0});
  EXPECT_TRUE(Contains(report,
                       "The estimated number of iterations needed to obtain a solution cannot be "
                       "computed.\nfor the current convergence limit values.\n\n"));
  EXPECT_TRUE(Contains(report, "greater than   0.2000E-04 in."));
}

// A large change of deflection that falls slowly: E = 100 + 0.5 / 1e-4, far
// beyond 1000, and the change is above 0.0001 in: the pile is overloaded.
TEST(ConvergenceReport, OverloadedPile) {
  const std::string report = Report_For({1, 100, 1.0e-5, 0.5, 1.0e-4});
  EXPECT_TRUE(Contains(report, "tolerance value is 5099 iterations.\n"));
  EXPECT_TRUE(Contains(report, "greater than 1000, so a \n"));
  EXPECT_TRUE(Contains(report,
                       "solution by changing the solution criteria for this problem. This "
                       "indicates that  \nthe pile is loaded above its structural and/or "
                       "geotechnical capacity.\n"));
  EXPECT_FALSE(Contains(report, "raised to a value"));
}

// A change that hardly falls makes the estimate overflow an integer; it is
// held at the largest one and read as "greater than 1000".
TEST(ConvergenceReport, HugeEstimate) {
  const std::string report = Report_For({1, 100, 1.0e-5, 2.0e-5, 1.0e-300});
  EXPECT_TRUE(Contains(report, "tolerance value is 2147483647 iterations.\n"));
  EXPECT_TRUE(Contains(report, "greater than 1000, so a \n"));
}

// SI: E = 500 + (0.001 - 1e-6) / 0.00001 = 599.9, truncated to 599; the
// change is above 2.54e-6 m and the limit below 1000.
TEST(ConvergenceReport, SiLimitBelow1000) {
  const std::string report = Report_For({2, 500, 1.0e-6, 0.001, 0.00001});
  EXPECT_TRUE(Contains(report, "tolerance value is 599 iterations.\n"));
  EXPECT_TRUE(Contains(report,
                       "may be obtained by raising the maximum number of iterations to "
                       "1000.\n"));
  EXPECT_TRUE(Contains(report, "=   0.1000E-05 m\n"));
}

}  // namespace
}  // namespace ravok::test
