// The writer of numbered error blocks: the heading from the kind and the
// number, the lines and the tail in each file the block goes to, and the
// status it records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "run/error_blocks.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// The callback writes a line naming the file it was called for, so the expected texts show which
// files got the block and the order of its parts: blank lines, heading, given lines, callback's
// tail, then the premature-end lines, which appear only in the report.
TEST(ErrorBlocks, WritesTheNumberedBlockToItsFilesAndRecordsTheStop) {
  struct Case {
    NumberedError error;
    const char* messages;
    const char* report;
    // An input data error gives 100 plus its number (55 gives 155), a runtime error 200 plus its
    // number (16 gives 216); a block that does not stop the run leaves 0.
    int status;
  };
  // The first case sets only kind and number, so it also pins the defaults: both files, no blank
  // line before the heading, run stopped.
  const Case cases[] = {
      {{.kind = ErrorKind::kInputData, .number = 55},
       "**** Input Data Error No. 55 ****\n\nProblem\n\nin messages\n",
       "**** Input Data Error No. 55 ****\n\nProblem\n\nin report\n"
       "\n\nRavok ended prematurely due to input error number INP00055\n",
       155},
      {{.kind = ErrorKind::kRuntime,
        .number = 16,
        .files = BlockFiles::kReport,
        .blank_lines_before = 1},
       "",
       "\n**** Runtime Error No. 16 ****\n\nProblem\n\nin report\n"
       "\n\nRavok ended prematurely due to runtime error number RUN00016\n",
       216},
      {{.kind = ErrorKind::kRuntime,
        .number = 28,
        .files = BlockFiles::kMessages,
        .blank_lines_before = 2,
        .stops_run = false},
       "\n\n**** Runtime Error No. 28 ****\n\nProblem\n\nin messages\n",
       "",
       0},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // A new state for each case, because the status and the once-per-run premature-end lines would
    // otherwise carry over.
    auto state = std::make_unique<RunState>();
    Open_Output(state->report, dir.File("report.txt"), false);
    Open_Output(state->messages, dir.File("messages.txt"), false);
    Write_Error_Block(*state, c.error, {"Problem", ""}, [&](OutputFile& file) {
      Put_Line(file, &file == &state->report ? "in report" : "in messages");
    });
    Close_Output(state->report);
    Close_Output(state->messages);
    EXPECT_EQ(Read_File(dir.File("messages.txt")), c.messages) << c.error.number;
    EXPECT_EQ(Read_File(dir.File("report.txt")), c.report) << c.error.number;
    EXPECT_EQ(state->i_Error_Code, c.status) << c.error.number;
  }
}

}  // namespace
}  // namespace ravok::test
