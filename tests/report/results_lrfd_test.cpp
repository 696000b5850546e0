// The LRFD performance page: table layouts, verdicts and their warnings, and
// the blocks of the combination and section closest to their capacity.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "report/results_lrfd.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

const char* const kName = "1.2 D + 1.6 L + 0.5 S, with a name longer than forty-five characters";

struct Page {
  std::string report;
  int failures = 0;
  int warnings_400 = 0;
};

Page Write_Page(const std::vector<LrfdSectionCheck>& rows, bool with_shear, bool si = false,
                bool narrow = false) {
  TempDir dir;
  auto state = std::make_unique<RunState>();
  state->model.options.IUNITS = si ? 2 : 1;
  state->model.options.b_NarrowReport = narrow;
  LrfdData& lrfd = state->model.loading.lrfd;
  lrfd.nCombinations = 3;
  for (LrfdCombination& combination : lrfd.combinations) combination.name = kName;
  Open_Output(state->report, dir.File("report.txt"), false);
  Page page;
  page.failures = Write_LRFD_Performance(*state, rows, with_shear);
  Close_Output(state->report);
  page.report = Read_File(dir.File("report.txt"));
  page.warnings_400 = state->warnings.run_count[400];
  return page;
}

// The rows after the hyphen row of the first table.
std::vector<std::string> Table_Rows(const std::string& report) {
  const std::vector<std::string> lines = Lines_Of(report);
  std::vector<std::string> rows;
  std::size_t k = 0;
  while (k < lines.size() && lines[k].rfind("------- ", 0) != 0) ++k;
  for (++k; k < lines.size() && !lines[k].empty(); ++k) rows.push_back(lines[k]);
  return rows;
}

LrfdSectionCheck Row(int c, int s, double moment_fraction, double shear_fraction) {
  LrfdSectionCheck row;
  row.combination = c;
  row.section = s;
  row.b_ShearChecked = true;
  row.phi_moment = 0.9;
  row.phi_shear = 0.75;
  row.moment_capacity = 2.0e6;
  row.shear_capacity = 8.0e4;
  row.moment_fraction = moment_fraction;
  row.shear_fraction = shear_fraction;
  row.developed_moment = moment_fraction * 2.0e6;
  row.developed_shear = shear_fraction * 8.0e4;
  row.moment_node = 10 + c;
  row.moment_depth = 120.0 * c;  // in
  row.moment_capacity_at_node = 2.0e6;
  row.shear_node = 2;
  row.shear_depth = 6.0;
  row.shear_capacity_at_node = 8.0e4;
  return row;
}

// Eleven columns of widths 7, 10, 10, 12, 12, 12, 13, 12, 12, 12 and 45 with
// one blank between them: 157 + 10 = 167 characters.
TEST(LrfdPerformance, NormalTableVerdictsAndFailureCount) {
  LrfdSectionCheck elastic = Row(3, 2, 0.0, 0.0);
  elastic.b_Elastic = true;
  const Page page = Write_Page({Row(1, 1, 0.5, 0.2), Row(2, 1, 1.25, 0.3), elastic}, false);
  EXPECT_TRUE(Contains(page.report, "LRFD Performance by Load Case Combination"));
  const std::vector<std::string> rows = Table_Rows(page.report);
  ASSERT_EQ(rows.size(), 3u) << page.report;
  for (const std::string& row : rows) EXPECT_EQ(row.size(), 167u) << row;
  // I4 and three blanks, a blank, I7 and three blanks, a blank, F7.2 and three blanks.
  EXPECT_EQ(rows[0].substr(0, 7 + 1 + 10 + 1 + 10), "   1          1       0.90   ");
  // Column 7 starts after 7+10+10+12+12+12 and six blanks: column 70.
  EXPECT_EQ(rows[0].substr(69, 13), "   Pass      ");
  EXPECT_EQ(rows[1].substr(69, 13), "   FAIL      ");
  EXPECT_EQ(rows[2].substr(69, 13), "    N/A      ");
  EXPECT_EQ(rows[2].substr(30, 12), "  Infinite  ");
  EXPECT_EQ(rows[2].substr(56, 12), "     N/A    ");
  // The name is cut to its first 45 characters.
  EXPECT_EQ(rows[0].substr(122), "1.2 D + 1.6 L + 0.5 S, with a name longer tha");
  EXPECT_EQ(page.failures, 1);
  EXPECT_EQ(page.warnings_400, 1);
  EXPECT_TRUE(Contains(page.report, "\n1 LRFD load combinations have failed.\n"));
  EXPECT_FALSE(Contains(page.report, "greatest level of developed shear"));
}

// The moment block names the row with the largest moment fraction (1.25 of
// combination 2, node 12 at 240 in = 20 ft), the shear block the row with
// the largest shear fraction (combination 1).
TEST(LrfdPerformance, GreatestLevelBlocks) {
  LrfdSectionCheck first = Row(1, 1, 0.5, 0.9);
  first.b_Tapered = true;
  const Page page = Write_Page({first, Row(2, 1, 1.25, 0.3)}, true);
  EXPECT_EQ(page.failures, 1);
  EXPECT_TRUE(Contains(page.report,
                       "The load case and pile section with the greatest level of developed "
                       "moment \ncapacity:\n\n"
                       "LRFD Load Case No.                    =            2\n"
                       "Pile Section No.                      =            1\n"
                       "Node Number of Max. Developed Moment  =           12\n"
                       "Depth of Maximum Developed Moment     = "));
  EXPECT_TRUE(Contains(page.report,
                       "Pile Section No.                      =            1"
                       "  (Note this section is tapered)\n"
                       "Node Number of Maximum Shear Force    =            2\n"));
  const std::vector<std::string> lines = Lines_Of(page.report);
  for (const std::string& line : lines) {
    if (line.rfind("Depth of Maximum Developed Moment", 0) == 0) {
      EXPECT_DOUBLE_EQ(std::stod(line.substr(40, 12)), 20.0) << line;
      EXPECT_EQ(line.substr(52), " ft");
    }
  }
  // Fifteen columns with the shear capacity: the eleven (157) plus columns
  // 12 to 15 (10 + 12 + 12 + 13) and fourteen single blanks.
  for (const std::string& row : Table_Rows(page.report)) EXPECT_EQ(row.size(), 218u) << row;
}

// Narrow report: six columns separated by four blanks, and a second table
// for shear when pile section 1 has a shear capacity; SI unit row.
TEST(LrfdPerformance, NarrowTablesInSi) {
  const Page page = Write_Page({Row(1, 1, 0.5, 0.2)}, true, true, true);
  const std::vector<std::string> lines = Lines_Of(page.report);
  std::vector<std::string> dashes;
  for (const std::string& line : lines) {
    if (line.rfind("-------    ", 0) == 0) dashes.push_back(line);
  }
  ASSERT_EQ(dashes.size(), 2u) << page.report;
  // 7 + 10 + 10 + 12 + 12 + 13 and five gaps of four blanks.
  EXPECT_EQ(dashes[0],
            "-------    ----------    ----------    ------------    ------------    "
            "-------------");
  EXPECT_EQ(dashes[1], dashes[0]);
  EXPECT_TRUE(Contains(page.report, "   kN-m   "));
  EXPECT_TRUE(
      Contains(page.report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
  EXPECT_TRUE(Contains(page.report, "Maximum Developed Shear Force         = "));
  EXPECT_TRUE(Contains(page.report, " kN \n"));
}

// A section without a shear capacity has nothing to check in shear: "N/A"
// in the capacity, fraction and verdict cells, no failure and no part in
// the shear block, whatever its developed shear.
TEST(LrfdPerformance, SectionWithoutShearCapacityIsNotCheckedInShear) {
  LrfdSectionCheck none = Row(2, 2, 0.4, 3.0);
  none.b_ShearChecked = false;
  none.shear_capacity = 0.0;
  const Page page = Write_Page({Row(1, 1, 0.5, 0.6), none}, true);
  EXPECT_EQ(page.failures, 0);
  EXPECT_EQ(page.warnings_400, 0);
  const std::vector<std::string> rows = Table_Rows(page.report);
  ASSERT_EQ(rows.size(), 2u) << page.report;
  // Columns 12, 13, 8, 14, 15 follow column 7 (ending at 82) and a blank:
  // 12 at 83, 13 at 94, 8 at 107, 14 at 120, 15 at 133.
  EXPECT_EQ(rows[1].substr(94, 12), "     N/A    ");
  EXPECT_EQ(rows[1].substr(120, 12), "     N/A    ");
  EXPECT_EQ(rows[1].substr(133, 13), "    N/A      ");
  EXPECT_EQ(rows[0].substr(133, 13), "   Pass      ");
  EXPECT_TRUE(
      Contains(page.report,
               "The load case and pile section with the greatest level of developed "
               "shear \ncapacity:\n\nLRFD Load Case No.                    =            1\n"));
}

}  // namespace
}  // namespace ravok::test
