// The host with the JSON form of an input: "ravok input to-json / to-text",
// "ravok run IN.json" and "ravok batch" of JSON inputs, run as a user would.
#include <gtest/gtest.h>

#include <string>

#include "support/cli_runner.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// The document printed on standard output is the reference in both directions: the file written
// with -o must match it byte for byte. The text leg starts from the pile.json written two steps
// earlier, so the order of the runs matters.
TEST(InputCommand, ConvertsBothWaysToAFileOrStandardOutput) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  const Outcome json = Run_Cli(dir, "input to-json pile.dat");
  // An ASSERT, because the printed JSON is compared again below. Run_Cli leaves the error stream
  // in stderr.txt of the scratch folder, and that is quoted when a run fails.
  ASSERT_EQ(json.exit_code, 0) << Read_File(dir.File("stderr.txt"));
  EXPECT_TRUE(Contains(json.out, "\"format\": \"RAVOKP10\""));
  EXPECT_EQ(Run_Cli(dir, "input to-json pile.dat -o pile.json").exit_code, 0);
  EXPECT_EQ(Read_File(dir.File("pile.json")), json.out);
  const Outcome text = Run_Cli(dir, "input to-text pile.json");
  ASSERT_EQ(text.exit_code, 0) << Read_File(dir.File("stderr.txt"));
  // Fifteen characters are the two opening lines with their line ends: 8 + 1 for RAVOKP10 and 5 +
  // 1 for TITLE.
  EXPECT_EQ(text.out.substr(0, 15), "RAVOKP10\nTITLE\n");
  EXPECT_EQ(Run_Cli(dir, "input to-text pile.json -o written.dat").exit_code, 0);
  EXPECT_EQ(Read_File(dir.File("written.dat")), text.out);
}

TEST(InputCommand, AnInputErrorIsExplainedAndWritesNothing) {
  TempDir dir;
  // The title is a list, but its element is a number. The path expected below, /title/0, names
  // that element by its zero-based index and not the list as a whole.
  Write_File(dir.File("pile.json"), "{\"format\": \"RAVOKP10\", \"title\": [1]}");
  const Outcome outcome = Run_Cli(dir, "input to-text pile.json -o pile.dat");
  EXPECT_EQ(outcome.exit_code, 2);
  // The output name was given on the command line, so this shows that a refused model leaves no
  // empty or partial file behind.
  EXPECT_FALSE(File_Exists(dir.File("pile.dat")));
  const std::string errors = Read_File(dir.File("stderr.txt"));
  EXPECT_TRUE(Contains(errors, "**** Input Data Error No. 38 ****"));
  EXPECT_TRUE(Contains(errors, "JSON input: /title/0"));
  EXPECT_TRUE(Contains(errors, "docs/guide/errors.md#input-data-error-38"));
}

TEST(InputCommand, UsageErrorsAndUnreadableInputs) {
  TempDir dir;
  const std::string model = "{\"format\": \"RAVOKP10\"}";
  Write_File(dir.File("pile.json"), model);
  // The last forms but one name the input as its own output, once literally and once as
  // ./pile.json, so comparing the two spellings as text would not be enough to refuse both.
  const char* usage[] = {"input",
                         "input to-xml pile.json",
                         "input to-text",
                         "input to-text pile.json -o",
                         "input to-text pile.json -o pile.json",
                         "input to-text pile.json -o ./pile.json",
                         "input to-text a.json b.json"};
  for (const char* arguments : usage) {
    EXPECT_EQ(Run_Cli(dir, arguments).exit_code, 64) << arguments;
    // Checked after each command, since a refusal that came only after the output was opened would
    // already have emptied the model.
    EXPECT_EQ(Read_File(dir.File("pile.json")), model) << arguments;
  }
  // The wrong direction is named as such.
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  EXPECT_EQ(Run_Cli(dir, "input to-json pile.json").exit_code, 64);
  EXPECT_TRUE(Contains(Read_File(dir.File("stderr.txt")), "is a JSON form already"));
  EXPECT_EQ(Run_Cli(dir, "input to-text pile.dat").exit_code, 64);
  EXPECT_TRUE(Contains(Read_File(dir.File("stderr.txt")), "is keyword text"));
  // A missing file and a folder given as input end with 66, apart from the 64 of a wrong command
  // line.
  EXPECT_EQ(Run_Cli(dir, "input to-json missing.dat").exit_code, 66);
  EXPECT_EQ(Run_Cli(dir, "input to-json .").exit_code, 66);
}

// A JSON input is analysed as its keyword text would be; its JSON results
// file is STEM.results.json, never the input itself.
TEST(InputCommand, RunOfAJsonInputWritesItsOutputsBesideIt) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  ASSERT_EQ(Run_Cli(dir, "input to-json pile.dat -o model.json").exit_code, 0);
  // Kept to prove, after each of the two runs below, that the input was not overwritten.
  const std::string model = Read_File(dir.File("model.json"));
  const Outcome run = Run_Cli(dir, "run model.json --json", "SOURCE_DATE_EPOCH=0 ");
  ASSERT_EQ(run.exit_code, 0) << Read_File(dir.File("stderr.txt"));
  EXPECT_TRUE(Contains(run.out, "JSON results file:    model.results.json"));
  for (const char* output : {"model.out", "model.plt", "model.msg", "model.results.json"}) {
    EXPECT_TRUE(File_Exists(dir.File(output))) << output;
  }
  EXPECT_EQ(Read_File(dir.File("model.json")), model);
  EXPECT_TRUE(Contains(Read_File(dir.File("model.out")), "model.json"));
  // Here the results file is named explicitly as the input itself, which is refused as a usage
  // error instead of being redirected to another name.
  EXPECT_EQ(Run_Cli(dir, "run model.json --json model.json").exit_code, 64);
  EXPECT_EQ(Read_File(dir.File("model.json")), model);
}

TEST(InputCommand, BatchTakesJsonInputs) {
  TempDir dir;
  Write_File(dir.File("a.dat"), Input_Of(Problem{}));
  ASSERT_EQ(Run_Cli(dir, "input to-json a.dat -o b.json").exit_code, 0);
  const Outcome batch = Run_Cli(dir, "batch -j 2 a.dat b.json");
  ASSERT_EQ(batch.exit_code, 0) << Read_File(dir.File("stderr.txt"));
  EXPECT_TRUE(File_Exists(dir.File("b.out")));
  const std::vector<std::string> rows = Lines_Of(Read_File(dir.File("batch-summary.csv")));
  // One heading row and one row per input. It must be an ASSERT, as rows[2] is read below.
  ASSERT_EQ(rows.size(), 3u);
  // The two inputs are one problem: their rows differ only by the input's
  // name and the time taken.
  const auto without_name_and_time = [](const std::string& row) {
    // Keeps the part from the first comma up to, but not including, the last: "a.dat,0,0.05"
    // becomes ",0". A row needs at least one comma, or substr would throw.
    const std::size_t first = row.find(',');
    return row.substr(first, row.rfind(',') - first);
  };
  EXPECT_EQ(without_name_and_time(rows[1]), without_name_and_time(rows[2]));
}

}  // namespace
}  // namespace ravok::test
