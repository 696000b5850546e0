// What each run status means (exit code, the JSON word, the sentence), held
// against the one table that the Python package's tests read too.
#include "run/run_status.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ravok::test {
namespace {

TEST(RunStatus, MeaningsFollowTheSharedTable) {
  std::ifstream table(std::string(RAVOK_SOURCE_DIR) + "/tests/run/run_statuses.tsv");
  ASSERT_TRUE(table) << "tests/run/run_statuses.tsv";
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string status, exit_code, ended, description;
    std::getline(fields, status, '\t');
    std::getline(fields, exit_code, '\t');
    std::getline(fields, ended, '\t');
    std::getline(fields, description);
    const int code = std::stoi(status);
    EXPECT_EQ(Exit_Code_For_Status(code), std::stoi(exit_code)) << code;
    EXPECT_STREQ(Status_Meaning(code).ended, ended.c_str()) << code;
    EXPECT_EQ(Describe_Status(code), description) << code;
    ++rows;
  }
  EXPECT_GE(rows, 10);
}

}  // namespace
}  // namespace ravok::test
