// The results record a run hands to its caller agrees with the plot file the
// same run wrote: node by node, and in the summary values a host prints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/run_results.h"
#include "ravok_core.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// A real15 field holds 7 significant digits: its value is within half a
// unit of the 7th digit, 5e-7 of its size at most.
constexpr double kReal15RelTol = 5.0e-7;

void Expect_Printed(double recorded, double printed, const char* what, int node) {
  EXPECT_NEAR(recorded, printed, kReal15RelTol * std::fabs(recorded)) << what << " node " << node;
}

// Two load cases: the first converges; the second diverges (the head passes
// 2 in, the allowable deflection) and has no results.
TEST(RunResults, RecordAgreesWithThePlotFile) {
  Problem p;
  p.max_deflection = 2.0;
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "1 80000.0 0.0 100000.0 1"};
  TempDir dir;
  Write_File(dir.File("input.dat"), Input_Of(p));
  RunResults results;
  const int status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, 1,
                                  Fixed_Environment(dir.path()), &results);
  const std::string plot = Read_File(dir.File("input.plt"));
  ASSERT_EQ(status, -500) << Read_File(dir.File("input.msg"));

  EXPECT_EQ(results.units, 1);
  ASSERT_EQ(results.cases.size(), 2u);
  const LoadCaseResults& converged = results.cases[0];
  const LoadCaseResults& failed = results.cases[1];
  EXPECT_TRUE(converged.summary.analysed);
  EXPECT_TRUE(converged.summary.completed);
  EXPECT_EQ(converged.summary.outcome, IterationOutcome::kConverged);
  EXPECT_TRUE(failed.summary.analysed);
  EXPECT_FALSE(failed.summary.completed);
  EXPECT_EQ(failed.summary.outcome, IterationOutcome::kDeflectionLimit);
  EXPECT_TRUE(failed.nodes.empty());

  // Independent of the plot file: the tip at 60 ft and EI = 3.6e6 x 16286.
  ASSERT_EQ(converged.nodes.size(), 101u);
  EXPECT_DOUBLE_EQ(converged.nodes.back().depth, 720.0);
  EXPECT_DOUBLE_EQ(converged.nodes.front().EI, 5.86296e10);

  const std::vector<std::string> line10 = Lines_With(plot, "Line 10(");
  ASSERT_EQ(line10.size(), 101u);  // the failed load case writes none
  double max_moment = 0.0;
  double max_moment_depth = 0.0;
  for (int i = 0; i < 101; ++i) {
    const NodeResult& node = converged.nodes[static_cast<std::size_t>(i)];
    const std::string& record = line10[static_cast<std::size_t>(i)];
    Expect_Printed(node.depth, Field(record, 0), "depth", i + 1);
    Expect_Printed(node.deflection, Field(record, 1), "deflection", i + 1);
    Expect_Printed(node.moment, Field(record, 2), "moment", i + 1);
    Expect_Printed(node.shear, Field(record, 3), "shear", i + 1);
    Expect_Printed(node.soil_reaction, Field(record, 4), "soil reaction", i + 1);
    Expect_Printed(node.EI, Field(record, 5), "EI", i + 1);
    if (i == 0 || std::fabs(Field(record, 2)) > std::fabs(max_moment)) {
      max_moment = Field(record, 2);
      max_moment_depth = Field(record, 0);
    }
  }
  Expect_Printed(converged.summary.head_deflection, Field(line10[0], 1), "head deflection", 1);
  Expect_Printed(converged.summary.max_moment, max_moment, "maximum moment", 0);
  EXPECT_DOUBLE_EQ(converged.summary.max_moment_depth, max_moment_depth);
  // The head moves the way the 20-kip shear pushes it, and the largest
  // moment lies below the free head, where the moment is zero.
  EXPECT_GT(converged.summary.head_deflection, 0.0);
  EXPECT_GT(converged.summary.max_moment_depth, 0.0);

  const std::vector<std::string> line13 = Lines_With(plot, "Line 13:");
  ASSERT_EQ(line13.size(), 1u);
  Expect_Printed(converged.summary.head_shear, Field(line13[0], 0), "head shear", 1);
  EXPECT_DOUBLE_EQ(converged.summary.head_shear, 20000.0);
  Expect_Printed(converged.summary.max_shear, Field(line13[0], 3), "maximum shear", 0);
  Expect_Printed(converged.summary.head_rotation, Field(line13[0], 4), "head rotation", 1);
}

// A run that stops before its first load case hands back an empty record.
TEST(RunResults, EmptyWhenNoLoadCaseWasReached) {
  TempDir dir;
  Write_File(dir.File("input.dat"), "");
  RunResults results;
  results.cases.resize(3);  // whatever the caller held is replaced
  const int status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, 1,
                                  Fixed_Environment(dir.path()), &results);
  EXPECT_EQ(status, 125);
  EXPECT_TRUE(results.cases.empty());
}

}  // namespace
}  // namespace ravok::test
