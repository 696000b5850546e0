// "ravok batch" as a user runs it: its files equal those of one "ravok run"
// per input, its summary holds every input's outcome, one input's error
// leaves the others alone, and a batch that would write a file twice is
// refused before any analysis.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// A fixed clock, so that two runs of one input write identical files.
const char* const kFixedClock = "SOURCE_DATE_EPOCH=1790000000 ";

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  std::string field;
  while (std::getline(stream, field, ',')) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

struct Input {
  const char* name;
  std::string text;  // empty name of a file never written: a missing input
  int status;        // the run status "ravok run" reports
  int exit_code;
};

std::vector<Input> Mixed_Inputs() {
  Problem no_solution;
  no_solution.max_deflection = 2.0;
  no_solution.load_cases = {"1 20000.0 0.0 100000.0 1", "1 80000.0 0.0 100000.0 1"};
  // An elastic pile carries any thrust; a steel pipe does not.
  const std::string pipe =
      "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n45000.0\n29000000.0\n"
      "SOIL LAYERS\n1\n6 0.0 65.0\n115.0 34.0 0.0\n125.0 36.0 0.0\n";
  return {
      {"normal.dat", Input_Of(Problem{}), 0, 0},
      {"no-solution.dat", Input_Of(no_solution), -500, 1},
      {"input-error.dat", "", 125, 2},
      {"runtime-error.dat", Input_With(pipe + "LOADING\n1\n1 1 1000.0 0.0 1.0E+07 1\n"), 224, 3},
  };
}

TEST(Batch, FilesAndSummaryEqualThoseOfOneRunPerInput) {
  TempDir dir;
  const std::vector<Input> inputs = Mixed_Inputs();
  std::string names;
  std::vector<int> serial_status;
  for (const Input& input : inputs) {
    Write_File(dir.File(input.name), input.text);
    names += std::string(" ") + input.name;
    const Outcome run = Run_Cli(dir, std::string("run ") + input.name, kFixedClock);
    EXPECT_EQ(run.exit_code, input.exit_code) << input.name << "\n" << run.out;
    EXPECT_NE(run.out.find("status " + std::to_string(input.status) + "\n"), std::string::npos)
        << input.name << "\n"
        << run.out;
    for (const char* extension : {".out", ".plt", ".msg"}) {
      const std::string stem = std::filesystem::path(input.name).stem().string();
      std::filesystem::rename(dir.File(stem + extension), dir.File(stem + extension + ".run"));
    }
  }
  const Outcome batch = Run_Cli(dir, "batch -j 3" + names + " missing.dat", kFixedClock);
  // The largest exit code of its analyses: the missing input's 66.
  EXPECT_EQ(batch.exit_code, 66) << batch.out;
  EXPECT_NE(batch.out.find("1 of 5 analyses ended normally"), std::string::npos) << batch.out;
  for (const Input& input : inputs) {
    const std::string stem = std::filesystem::path(input.name).stem().string();
    for (const char* extension : {".out", ".plt", ".msg"}) {
      EXPECT_EQ(Read_File(dir.File(stem + extension)),
                Read_File(dir.File(stem + extension + ".run")))
          << stem << extension;
    }
  }
  EXPECT_FALSE(File_Exists(dir.File("missing.out")));

  const std::vector<std::string> rows = Lines_Of(Read_File(dir.File("batch-summary.csv")));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0],
            "input,status,exit_code,units,load_case,converged,head_deflection,max_moment,"
            "max_moment_depth,seconds");
  // Rows in input order: normal (1 load case), no-solution (2), input-error
  // (none analysed), runtime-error (stopped before its load case), missing.
  const std::vector<std::vector<std::string>> expected = {
      {"normal.dat", "0", "0", "USCS", "1", "1"},
      {"no-solution.dat", "-500", "1", "USCS", "1", "1"},
      {"no-solution.dat", "-500", "1", "USCS", "2", "0"},
      {"input-error.dat", "125", "2"},
      {"runtime-error.dat", "224", "3"},
      {"missing.dat", "", "66", ""},
  };
  ASSERT_EQ(rows.size(), expected.size() + 1) << Read_File(dir.File("batch-summary.csv"));
  for (std::size_t r = 0; r < expected.size(); ++r) {
    const std::vector<std::string> fields = Fields(rows[r + 1]);
    ASSERT_EQ(fields.size(), 10u) << rows[r + 1];
    for (std::size_t f = 0; f < expected[r].size(); ++f) {
      EXPECT_EQ(fields[f], expected[r][f]) << rows[r + 1];
    }
    // With the clock fixed every elapsed time is zero; an input that could
    // not be read has none.
    EXPECT_EQ(fields[9], r + 1 < expected.size() ? "0" : "") << rows[r + 1];
  }
  // The converged load case's values are the run's own, to the last digit:
  // its summary line prints the head deflection to six digits.
  const std::vector<std::string> normal = Fields(rows[1]);
  const Outcome run = Run_Cli(dir, "run normal.dat", kFixedClock);
  std::ostringstream six;
  six.precision(6);
  six << std::stod(normal[6]);
  EXPECT_NE(run.out.find("pile-head deflection " + six.str() + " in"), std::string::npos)
      << run.out << "\n"
      << rows[1];
}

// "--outputs summary" writes the summary alone, with the rows of a batch
// that writes everything (the seconds apart); "--outputs none" writes no
// file at all; both end with the same exit code. Inputs whose outputs would
// share their names are then no conflict.
TEST(Batch, OutputsSummaryOrNoneWriteNoFileOfTheInputs) {
  TempDir dir;
  std::string names;
  for (const Input& input : Mixed_Inputs()) {
    Write_File(dir.File(input.name), input.text);
    names += std::string(" ") + input.name;
  }
  names += " missing.dat";
  const auto rows_without_seconds = [&dir](const std::string& file) {
    std::vector<std::string> rows;
    for (const std::string& row : Lines_Of(Read_File(dir.File(file)))) {
      rows.push_back(row.substr(0, row.rfind(',')));
    }
    return rows;
  };
  const Outcome all = Run_Cli(dir, "batch -j 3 --summary all.csv" + names, kFixedClock);
  EXPECT_EQ(all.exit_code, 66) << all.out;
  for (const char* stem : {"normal", "no-solution", "input-error", "runtime-error"}) {
    for (const char* extension : {".out", ".plt", ".msg"}) {
      ASSERT_TRUE(std::filesystem::remove(dir.File(std::string(stem) + extension)));
    }
  }
  const Outcome summary =
      Run_Cli(dir, "batch -j 3 --outputs summary --summary s.csv" + names, kFixedClock);
  EXPECT_EQ(summary.exit_code, 66) << summary.out;
  EXPECT_EQ(rows_without_seconds("s.csv"), rows_without_seconds("all.csv"));
  const Outcome none = Run_Cli(dir, "batch -j 3 --outputs none --summary n.csv" + names);
  EXPECT_EQ(none.exit_code, 66) << none.out;
  EXPECT_NE(none.out.find("1 of 5 analyses ended normally\n"), std::string::npos) << none.out;
  EXPECT_FALSE(File_Exists(dir.File("n.csv")));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string extension = entry.path().extension().string();
    EXPECT_TRUE(extension != ".out" && extension != ".plt" && extension != ".msg") << entry.path();
  }

  Write_File(dir.File("a.dat"), Input_Of(Problem{}));
  Write_File(dir.File("a.txt"), Input_Of(Problem{}));
  EXPECT_EQ(Run_Cli(dir, "batch --outputs summary --summary a.csv a.dat a.txt").exit_code, 0);
  EXPECT_EQ(Run_Cli(dir, "batch --outputs some a.dat").exit_code, 64);
}

// A manifest names its inputs relative to its own folder; comments and
// blank lines are skipped.
TEST(Batch, ManifestNamesInputsRelativeToItsFolder) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("cases"));
  Write_File(dir.File("cases/a.dat"), Input_Of(Problem{}));
  Write_File(dir.File("cases/b.dat"), Input_Of(Problem{}));
  Write_File(dir.File("cases/list.txt"), "# two piles\n a.dat \n\nb.dat\n");
  const Outcome batch = Run_Cli(dir, "batch --manifest cases/list.txt --summary s.csv");
  EXPECT_EQ(batch.exit_code, 0) << batch.out;
  EXPECT_TRUE(File_Exists(dir.File("cases/a.out")));
  EXPECT_TRUE(File_Exists(dir.File("cases/b.msg")));
  EXPECT_EQ(Lines_Of(Read_File(dir.File("s.csv"))).size(), 3u);
}

// Two inputs whose outputs would be the same files, an input named twice,
// a bad job count: refused, nothing analysed.
TEST(Batch, BatchesThatWouldWriteAFileTwiceAreRefused) {
  TempDir dir;
  Write_File(dir.File("a.dat"), Input_Of(Problem{}));
  Write_File(dir.File("a.txt"), Input_Of(Problem{}));
  for (const char* arguments :
       {"batch a.dat a.txt", "batch a.dat ./a.dat", "batch -j 0 a.dat", "batch"}) {
    const Outcome batch = Run_Cli(dir, arguments);
    EXPECT_EQ(batch.exit_code, 64) << arguments;
    EXPECT_FALSE(File_Exists(dir.File("a.out"))) << arguments;
    EXPECT_FALSE(File_Exists(dir.File("batch-summary.csv"))) << arguments;
  }
}

// The summary may neither replace an input, an output nor the manifest, and
// no output may replace the manifest: refused, every file left as it was.
TEST(Batch, TheSummaryAndTheManifestAreNeverWrittenOver) {
  TempDir dir;
  const std::string input = Input_Of(Problem{});
  for (const char* name : {"a.dat", "b.dat", "m.dat"}) Write_File(dir.File(name), input);
  Write_File(dir.File("list.txt"), "a.dat\nb.dat\n");
  Write_File(dir.File("m.out"), "m.dat\n");
  const char* cases[] = {
      "batch a.dat b.dat --summary a.dat",
      "batch a.dat b.dat --summary ./b.dat",
      "batch a.dat b.dat --summary a.out",
      "batch a.dat b.dat --summary b.msg",
      "batch --manifest list.txt --summary list.txt",
      "batch --manifest m.out",
      "batch --manifest list.txt list.txt",
  };
  for (const char* arguments : cases) {
    const Outcome batch = Run_Cli(dir, arguments);
    EXPECT_EQ(batch.exit_code, 64) << arguments;
    EXPECT_NE(Read_File(dir.File("stderr.txt")).find("ravok batch: "), std::string::npos);
    for (const char* name : {"a.dat", "b.dat", "m.dat"}) {
      EXPECT_EQ(Read_File(dir.File(name)), input) << arguments << ": " << name;
    }
    EXPECT_EQ(Read_File(dir.File("list.txt")), "a.dat\nb.dat\n") << arguments;
    EXPECT_EQ(Read_File(dir.File("m.out")), "m.dat\n") << arguments;
    for (const char* name : {"a.out", "a.plt", "b.msg", "m.plt", "batch-summary.csv"}) {
      EXPECT_FALSE(File_Exists(dir.File(name))) << arguments << ": " << name;
    }
  }
}

// A manifest is read only from a regular file (a device or a FIFO may never
// end, and one endless line would fill the memory), line by line with a
// bound on the line's length; the message names the manifest and the line.
TEST(Batch, AManifestThatCannotBeReadOrIsNoListOfNames) {
  TempDir dir;
  Write_File(dir.File("a.dat"), Input_Of(Problem{}));
  std::filesystem::create_directory(dir.File("folder"));
  ASSERT_EQ(mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
  Write_File(dir.File("long.txt"), "a.dat\n" + std::string(5000, 'x') + "\n");
  Write_File(dir.File("nul.txt"), "# inputs\na.dat\nb.dat" + std::string(1, '\0') + ".txt\n");
  const struct {
    const char* manifest;
    int exit_code;
    const char* message;
  } cases[] = {
      {"none.txt", 66, "cannot read the manifest none.txt: No such file or directory"},
      {"folder", 66, "cannot read the manifest folder: Is a directory"},
      {"pipe.txt", 66, "cannot read the manifest pipe.txt: not a regular file"},
      {"/dev/zero", 66, "cannot read the manifest /dev/zero: not a regular file"},
      {"long.txt", 64, "long.txt, line 2: longer than 4096 characters"},
      {"nul.txt", 64, "nul.txt, line 3: holds a NUL byte"},
  };
  for (const auto& c : cases) {
    const Outcome batch =
        Run_Cli(dir, std::string("batch --manifest ") + c.manifest, "timeout 20 ");
    EXPECT_EQ(batch.exit_code, c.exit_code) << c.manifest;
    EXPECT_NE(Read_File(dir.File("stderr.txt")).find(std::string("ravok batch: ") + c.message),
              std::string::npos)
        << c.manifest << ": " << Read_File(dir.File("stderr.txt"));
    EXPECT_FALSE(File_Exists(dir.File("a.out"))) << c.manifest;
    EXPECT_FALSE(File_Exists(dir.File("batch-summary.csv"))) << c.manifest;
  }
  // A line of exactly the limit is a name like any other (here of a file
  // that does not exist, which the summary records).
  Write_File(dir.File("limit.txt"), std::string(4096, 'y') + "\n");
  const Outcome limit = Run_Cli(dir, "batch --manifest limit.txt");
  EXPECT_EQ(limit.exit_code, 66) << Read_File(dir.File("stderr.txt"));
  EXPECT_EQ(Lines_Of(Read_File(dir.File("batch-summary.csv"))).size(), 2u);
}

// A thousand analyses on four threads, each with its own files. Under the
// sanitizer builds this is the test that finds a leak or a data race in
// concurrent runs (the program then exits with an error).
TEST(Batch, AThousandAnalysesOnFourThreads) {
  TempDir dir;
  Problem small;
  small.load_cases = {"1 10000.0 0.0 0.0 1"};
  std::string input = Input_Of(small);
  const std::string increments = "NumberPileIncrements\n100\n";
  if (const std::size_t at = input.find(increments); at != std::string::npos) {
    input.replace(at, increments.size(), "NumberPileIncrements\n40\n");
  }
  std::string manifest;
  for (int k = 0; k < 1000; ++k) {
    // Built by appending: g++ 12 at -O3 takes "p" + std::to_string(k) for an
    // overlapping copy (a false -Wrestrict).
    std::string name = "p";
    name += std::to_string(k) + ".dat";
    Write_File(dir.File(name), input);
    manifest += name + "\n";
  }
  Write_File(dir.File("all.txt"), manifest);
  const Outcome batch = Run_Cli(dir, "batch -j 4 --manifest all.txt", "timeout 600 ");
  EXPECT_EQ(batch.exit_code, 0) << batch.out << Read_File(dir.File("stderr.txt"));
  EXPECT_NE(batch.out.find("1000 of 1000 analyses ended normally"), std::string::npos);
  const std::vector<std::string> rows = Lines_Of(Read_File(dir.File("batch-summary.csv")));
  ASSERT_EQ(rows.size(), 1001u);
  // Every analysis gives the same answer as the first.
  const std::string first = Fields(rows[1])[6];
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string> fields = Fields(rows[r]);
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[1], "0");
    EXPECT_EQ(fields[6], first) << rows[r];
  }
}

}  // namespace
}  // namespace ravok::test
