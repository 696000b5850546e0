// The termination routine, the warning tally and summary, and the value a
// run returns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "run/messages.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// A run state whose report goes to a temporary file; Report() closes the file
// and returns what was written.
class MessagesTest : public ::testing::Test {
 protected:
  // Runs before each test, and StopWithErrorWritesTheEndedPrematurelyLines calls it again for each
  // case to get a new state and an empty report.
  void SetUp() override {
    state_ = std::make_unique<RunState>();
    Open_Output(state_->report, dir_.File("report.txt"), false);
  }
  // Call it after the last write, since the report is closed from then on until SetUp opens it
  // again.
  std::string Report() {
    Close_Output(state_->report);
    return Read_File(dir_.File("report.txt"));
  }
  // Declared before state_, so it is destroyed after it: the run state goes first, then the
  // directory object that its report path came from.
  TempDir dir_;
  std::unique_ptr<RunState> state_;
};

// The code text selects the sentence in the report, while the number passed beside it becomes the
// status unchanged. INP00025 also adds its own error block, and RUN00999 sets status 999 but
// writes nothing.
TEST_F(MessagesTest, StopWithErrorWritesTheEndedPrematurelyLines) {
  struct Case {
    const char* code_text;
    int number;
    const char* report;
  };
  const Case cases[] = {
      {"INP00025", 125,
       "\n\nRavok ended prematurely due to input error number INP00025\n\n"
       "**** Input Data Error No. 25 ****\n\n"
       "Length of input file is 0 bytes. No analysis can be performed.\n"},
      {"RUN00010", 210, "\n\nRavok ended prematurely due to runtime error number RUN00010\n"},
      {"INP00099", 199, "\n\nRavok ended prematurely due to input error number INP00099\n"},
      {"RUN00999", 999, ""},
  };
  for (const Case& c : cases) {
    // The premature-end lines are written once per run state, so without a new one the later cases
    // would find them already written.
    SetUp();
    Stop_With_Error(*state_, c.code_text, c.number);
    EXPECT_EQ(state_->i_Error_Code, c.number);
    EXPECT_EQ(Report(), c.report) << c.code_text;
  }
}

// The number is padded with zeros on the left, so 25 becomes 00025. The runtime stop builds the
// same text from the bare number: 30 gives RUN00030 in the report and 200 + 30 = 230 as status.
TEST_F(MessagesTest, ErrorCodeTextsHaveFiveDigits) {
  EXPECT_EQ(Error_Code_Text("INP", 25), "INP00025");
  EXPECT_EQ(Error_Code_Text("RUN", 10), "RUN00010");
  Stop_With_Runtime_Error(*state_, 30);
  EXPECT_EQ(state_->i_Error_Code, 230);
  EXPECT_NE(Report().find("runtime error number RUN00030"), std::string::npos);
}

TEST_F(MessagesTest, SummaryListsEachWarningOnceWithItsCount) {
  for (int i = 0; i < 12; ++i) Record_Warning(*state_, -303);
  Summarize_Warnings(*state_);
  // This counts distinct warning numbers, not warnings: twelve records of 303 give 1, so the run
  // returns that number itself, -303, and not the -300 used for several.
  EXPECT_EQ(state_->warnings.numbers_reported, 1);
  EXPECT_EQ(Run_Return_Value(*state_), -303);
  const std::string report = Report();
  const std::string expected =
      "The following warning was reported 12 times\n\n"
      "**** Warning ****\n\n"
      "An unreasonable value was input for friction angle has been specified for a\n"
      "soil layer defined using the API sand criteria. The input value is either\n"
      "smaller than 20 degrees or higher than 48 degrees. The input data should\n"
      "be checked for correctness.\n";
  EXPECT_NE(report.find("Summary of Warning Messages"), std::string::npos);
  EXPECT_NE(report.find(expected), std::string::npos) << report;
}

// Warnings raised in an earlier load case stay in the summary and in the
// return value, although the per-load-case counters are cleared.
TEST_F(MessagesTest, WarningsOfEarlierLoadCasesAreNotLost) {
  Record_Warning(*state_, -355);
  // Clears 355 from the load case counters only. Had it been lost from the run's tally too, 303
  // would be the sole number left and the run would return -303 instead of -300.
  Clear_Load_Case_Warnings(*state_);
  Record_Warning(*state_, -303);
  EXPECT_EQ(state_->warnings.load_case_count[355], 0);
  Summarize_Warnings(*state_);
  EXPECT_EQ(Run_Return_Value(*state_), -300);
  const std::string report = Report();
  EXPECT_NE(report.find("Possible Design Error"), std::string::npos);
  EXPECT_EQ(report.find("No error or warning messages"), std::string::npos);
}

// The summary lists the numbers in ascending order, whatever the order in
// which they were raised; numbers beyond the distinct kinds a run can count
// still mark the run as warned.
TEST_F(MessagesTest, SummaryInAscendingOrderOfTheNumber) {
  // Warnings are recorded as negative numbers but counted under the positive ones. 3041 is raised
  // twice, and first, so the list must be sorted rather than kept in the order raised.
  for (int number : {3041, 302, 3041, 355}) Record_Warning(*state_, -number);
  EXPECT_EQ(state_->warnings.run_count[3041], 2);
  EXPECT_EQ(state_->warnings.run_count[303], 0);
  Summarize_Warnings(*state_);
  const std::string report = Report();
  const std::size_t at302 = report.find("Reese sand criteria");
  const std::size_t at355 = report.find("Possible Design Error");
  // Only 3041 occurs twice, so its count line serves as the marker for its place in the summary.
  const std::size_t at3041 = report.find("The following warning was reported 2 times");
  ASSERT_NE(at302, std::string::npos);
  EXPECT_LT(at302, at355);
  EXPECT_LT(at355, at3041);
  WarningCounts counts;
  // Five more distinct numbers than the tally can hold: the size stops at kMaxWarningKinds, the
  // last number that fits is counted once, and the next one reads as 0.
  for (int n = 1; n <= kMaxWarningKinds + 5; ++n) counts.Add(n);
  EXPECT_EQ(counts.size(), kMaxWarningKinds);
  EXPECT_EQ(counts[kMaxWarningKinds], 1);
  EXPECT_EQ(counts[kMaxWarningKinds + 1], 0);
}

// Five records past the limit leave the counter at the limit, which the summary prints as 10000.
// Number 7777 has no text, so its count line appears without a heading.
TEST_F(MessagesTest, CountersSaturateAndUnknownNumbersPrintOnlyTheirCount) {
  for (int i = 0; i < kWarningCounterLimit + 5; ++i) Record_Warning(*state_, -7777);
  EXPECT_EQ(state_->warnings.run_count[7777], kWarningCounterLimit);
  Summarize_Warnings(*state_);
  const std::string report = Report();
  EXPECT_NE(report.find("The following warning was reported 10000 times\n\n"), std::string::npos);
  EXPECT_EQ(report.find("**** Warning"), std::string::npos);
}

TEST_F(MessagesTest, EveryWarningTextStartsWithItsHeading) {
  const int numbers[] = {302,  303,  305,  308,  316,  317,  330,  331,  354,  355,  356,
                         400,  3020, 3030, 3041, 3042, 3051, 3052, 3053, 3054, 3061, 3062,
                         3063, 3064, 3071, 3072, 3073, 3074, 3261, 3262, 3263, 3264};
  for (int number : numbers) {
    const auto text = Warning_Summary_Text(number);
    // The list must be tested for emptiness before its first line is read below.
    ASSERT_FALSE(text.empty()) << number;
    // Some texts open with an empty line; the heading is then the second line.
    const std::string first = text[0][0] == '\0' ? text[1] : text[0];
    // rfind with position 0 can match only at the start of the line, so a heading further along
    // does not count.
    const bool headed = first.rfind("**** Warning", 0) == 0 || first.rfind("WARNING:  ", 0) == 0;
    EXPECT_TRUE(headed) << number << ": " << first;
    for (const char* line : text) EXPECT_LE(std::string(line).size(), 80u) << number;
  }
}

// A nonzero error status wins over everything, then a load case without convergence gives -500,
// then warnings decide: one distinct number returns its negative, several return -300, none
// returns 0.
TEST(RunReturnValue, FollowsTheStatusPrecedence) {
  struct Case {
    int error;
    int converged;
    int cases;
    int numbers;
    int single;
    int expected;
  };
  // With 2 of 3 cases converged the result is -500 despite two warnings; error 125 hides warning
  // 303; and zero cases with zero converged is no failure, so it returns 0.
  const Case cases[] = {
      {0, 3, 3, 0, 0, 0},      {0, 3, 3, 1, 303, -303},  {0, 3, 3, 2, 355, -300},
      {0, 2, 3, 2, 355, -500}, {125, 0, 0, 1, 303, 125}, {999, 0, 0, 0, 0, 999},
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto state = std::make_unique<RunState>();
    state->i_Error_Code = c.error;
    state->converged_case_count = c.converged;
    state->load_case_count = c.cases;
    // The warning fields are set directly, without recording or summarizing, so the result depends
    // on these five values alone.
    state->warnings.numbers_reported = c.numbers;
    state->warnings.single_number = c.single;
    EXPECT_EQ(Run_Return_Value(*state), c.expected);
  }
}

}  // namespace
}  // namespace ravok::test
