// Rows that exist once written: unwritten rows read as default rows, and a
// reference to a row survives the writing of later rows (the readers hold
// one section while they fill the next).
#include <gtest/gtest.h>

#include "records/pile_section.h"
#include "records/rows_on_demand.h"

namespace ravok {
namespace {

TEST(RowsOnDemand, DefaultRowsUntilWrittenAndStableReferences) {
  RowsOnDemand<PileSection, 20> table;
  const auto& read_only = table;
  EXPECT_EQ(read_only[19].SectionKind, PileSection{}.SectionKind);
  EXPECT_EQ(table.rows_written(), 0u);
  PileSection& first = table[0];
  first.length = 120.0;
  table[19].length = 60.0;  // creates the rows up to the last
  EXPECT_EQ(table.rows_written(), 20u);
  EXPECT_EQ(&first, &table[0]);
  EXPECT_EQ(first.length, 120.0);
  EXPECT_EQ(read_only[5].length, PileSection{}.length);
  RowsOnDemand<PileSection, 20> copy = table;
  EXPECT_EQ(copy[19].length, 60.0);
}

}  // namespace
}  // namespace ravok
