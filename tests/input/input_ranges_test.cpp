// Physical quantities are checked against their ranges as they are read:
// values that used to reach the analysis and print "NaN" or overflow (a
// negative width, a zero modulus, 1e308 anywhere) are Input Data Error 92
// naming the value and its line.
#include <gtest/gtest.h>

#include <string>

#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// The elastic pile in soft clay with one line of its input replaced.
std::string With_Line(const std::string& from, const std::string& to) {
  std::string text = Input_Of(Problem{});
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(InputRanges, ValuesOutsideTheirRangeAreError92) {
  struct Case {
    const char* name;
    std::string from, to;
    const char* problem;  // in the error block
  };
  const Case cases[] = {
      {"negative width", "\n24\n24\n", "\n-1\n24\n", "It must be 0 or between"},
      {"modulus of zero", "\n3600000\n", "\n0\n", "It must be between 1.0E-15 and 1.0E+15"},
      {"tiny area", "\n452.389\n452.389\n", "\n1e-308\n452.389\n", "(greater than zero)"},
      {"layer bottom 1e308", "1 0.0 70\n", "1 0.0 1E308\n", "It must be between"},
      {"negative strain", " 400 0.020\n", " 400 -0.02\n", "(a strain)"},
      {"strength of 1e-30", " 400 0.020\n", " 1E-30 0.020\n", "It must be 0 or between 1.0E-15"},
      {"thrust of -1e308", "20000.0 0.0 100000.0 1", "20000.0 0.0 -1E308 1",
       "It must be between -1.0E+15 and 1.0E+15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutput run = Run_Input(With_Line(c.from, c.to));
    EXPECT_EQ(run.status, 192);
    EXPECT_TRUE(Contains(run.report, "**** Input Data Error No. 92 ****"));
    EXPECT_TRUE(Contains(run.report, c.problem));
    EXPECT_FALSE(Contains(run.report, "NaN"));
  }
  // The limits themselves are valid input.
  EXPECT_EQ(Run_Input(With_Line(" 400 0.020\n", " 400 0.999\n")).status, 0);
}

}  // namespace
}  // namespace ravok::test
