// The "did you mean" match of an option text line.
#include "text/closest_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ravok::test {
namespace {

constexpr std::string_view kLayouts[] = {"Rebar in circle", "Rebar in Rectangular Layout",
                                         "Rebar in manual layout", "Rebar in layout manual"};

TEST(ClosestText, MisspellingsAndLetterCaseFindTheirTextAndUnrelatedLinesNone) {
  struct Case {
    std::string_view text;
    std::string_view expected;  // empty: no suggestion
  };
  const Case cases[] = {
      {"Rebar in Circle", "Rebar in circle"},                          // letter case only
      {"REBAR IN RECTANGULAR LAYOUT", "Rebar in Rectangular Layout"},  // letter case only
      {"Rebar in circel", "Rebar in circle"},                          // two letters swapped
      {"Rebar in circles", "Rebar in circle"},                         // one letter more
      {"Rebar in rectangular", "Rebar in Rectangular Layout"},         // 7 edits of 27
      {"Rebar in manual", ""},  // 7 edits from both manual layouts: a tie
      {"60000.0", ""},          // the next value line
      {"Rebar", ""},            // 10 edits of 15
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fn_Closest_Text(c.text, kLayouts), c.expected) << c.text;
  }
}

// Two texts equally close: neither is suggested.
TEST(ClosestText, ATieSuggestsNothing) {
  constexpr std::string_view kTexts[] = {"Pile A", "Pile B"};
  EXPECT_EQ(fn_Closest_Text("Pile C", kTexts), "");
  EXPECT_EQ(fn_Closest_Text("pile b", kTexts), "Pile B");
}

}  // namespace
}  // namespace ravok::test
