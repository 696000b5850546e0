#include <gtest/gtest.h>

#include "support/test_support.h"

namespace ravok::test {
namespace {

TEST(OptionsReader, MinimalFileReadsWithoutError) {
  const ReadResult result = Read_Input(Input_With(""));
  EXPECT_EQ(result.status(), 0) << result.report;
  EXPECT_EQ(result.state->model.options.IUNITS, 1);
  EXPECT_EQ(result.state->model.options.NumberPileIncrements, 100);
}

}  // namespace
}  // namespace ravok::test
