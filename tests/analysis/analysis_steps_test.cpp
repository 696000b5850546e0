// The analyses after the load cases leave the load cases' results, and the
// state a later analysis starts from, as they found them.
#include "analysis/analysis_steps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ravok_core.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

RunResults Run_With(const std::string& options, const std::string& control, bool& ok) {
  Problem p;
  p.options_extra = "UseDistributedLoading ONE\n" + options;
  std::string input = Input_Of(p);
  // A distributed load on the top 20 ft (10 to 5 lb/in), then the control data.
  input.insert(input.rfind("END\n"), "2\n1 0.0 10.0\n2 20.0 5.0\n" + control);
  TempDir dir;
  Write_File(dir.File("input.dat"), input);
  RunResults results;
  const int status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, 1,
                                  Fixed_Environment(dir.path()), &results);
  ok = status == 0;
  EXPECT_EQ(status, 0) << Read_File(dir.File("input.out"));
  return results;
}

bool Same_Bytes(const void* a, const void* b, std::size_t size) {
  return std::memcmp(a, b, size) == 0;
}

// Three runs of a pile with a distributed load: without analyses, with the
// stiffness matrix and the push-over, and with the push-over alone. The
// load-case results agree byte for byte between the first two, and the
// push-over after the stiffness matrix agrees byte for byte with the
// push-over alone: its steps start from what the load case left, not from
// what the stiffness steps did.
TEST(AnalysisSteps, LoadCaseResultsAndLaterAnalysesAreUnchanged) {
  const std::string stiffness = "FOUNDATION STIFFNESS\n0\n3\n0\n";
  const std::string pushover = "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n0.1\n1.0\n0.0\n";
  bool ok_plain = false, ok_both = false, ok_pushover = false;
  const RunResults plain = Run_With("", "", ok_plain);
  const RunResults both =
      Run_With("ComputeKmatrix YES\nComputePushover YES\n", stiffness + pushover, ok_both);
  const RunResults alone = Run_With("ComputePushover YES\n", pushover, ok_pushover);
  ASSERT_TRUE(ok_plain && ok_both && ok_pushover);
  ASSERT_EQ(both.stiffness_matrix.computed_steps, 6);

  ASSERT_EQ(plain.cases.size(), 1u);
  ASSERT_EQ(both.cases.size(), 1u);
  const auto& n1 = plain.cases[0].nodes;
  const auto& n2 = both.cases[0].nodes;
  ASSERT_EQ(n1.size(), n2.size());
  ASSERT_FALSE(n1.empty());
  EXPECT_NE(n1[0].distributed_load, 0.0);
  EXPECT_TRUE(Same_Bytes(n1.data(), n2.data(), n1.size() * sizeof(NodeResult)));
  // The summary's eight responses, head shear to depth of the largest shear
  // (its flags leave padding bytes between other fields).
  const LoadCaseSummary& a = plain.cases[0].summary;
  const LoadCaseSummary& b = both.cases[0].summary;
  EXPECT_EQ(a.iterations, b.iterations);
  EXPECT_TRUE(Same_Bytes(&a.head_shear, &b.head_shear, 8 * sizeof(double)));
  EXPECT_EQ(a.zero_deflection_points, b.zero_deflection_points);

  ASSERT_EQ(both.pushover.steps.size(), 6u);
  ASSERT_EQ(alone.pushover.steps.size(), 6u);
  EXPECT_TRUE(Same_Bytes(both.pushover.steps.data(), alone.pushover.steps.data(),
                         6 * sizeof(PushoverStep)));
}

}  // namespace
}  // namespace ravok::test
