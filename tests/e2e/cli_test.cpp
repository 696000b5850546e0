// The built `ravok` program, run in a temporary directory as a user would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host.h"
#include "support/cli_runner.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Trailing newlines are dropped first, otherwise the last line would be empty: "a\nstatus 125\n"
// gives "status 125". Text without a line break is returned whole.
std::string Last_Line(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  const std::size_t start = trimmed.rfind('\n');
  return start == std::string::npos ? trimmed : trimmed.substr(start + 1);
}

// The guide of a host run from its build tree: the one in the sources.
const std::string kSourceGuide = std::string(RAVOK_SOURCE_DIR) + "/docs/guide";

std::size_t Count_Of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The release of the file VERSION (year.release.correction) and the form
// the engine prints it in, YYYY-NN.NNN.
struct Release {
  std::string dotted;
  std::string printed;
};

Release Release_Of_Sources() {
  std::string dotted = Read_File(std::string(RAVOK_SOURCE_DIR) + "/VERSION");
  dotted.erase(dotted.find_last_not_of(" \n") + 1);
  int year = 0, release = 0, correction = 0;
  EXPECT_EQ(std::sscanf(dotted.c_str(), "%d.%d.%d", &year, &release, &correction), 3) << dotted;
  char printed[32];
  std::snprintf(printed, sizeof printed, "%04d-%02d.%03d", year, release, correction);
  return {dotted, printed};
}

// --version names the release of the sources in both its forms.
TEST(Cli, HelpAndVersion) {
  TempDir dir;
  const Outcome version = Run_Cli(dir, "--version");
  EXPECT_EQ(version.exit_code, 0);
  const Release release = Release_Of_Sources();
  EXPECT_EQ(version.out, "ravok " + release.printed + " (release " + release.dotted + ")\n");
  const Outcome help = Run_Cli(dir, "--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("ravok run [--decimal-comma] INPUT"), std::string::npos);
  EXPECT_NE(help.out.find("  " + kSourceGuide + "/README.md\n"), std::string::npos) << help.out;
}

// Every command takes --help (or -h, anywhere among its arguments): its own
// usage on the standard output, exit 0, nothing analysed.
TEST(Cli, EveryCommandTakesHelp) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  const struct {
    const char* arguments;
    const char* usage;
  } cases[] = {{"run --help", "  ravok run [--decimal-comma] INPUT"},
               {"run pile.dat -h", "  ravok run [--decimal-comma] INPUT"},
               {"batch --help", "  ravok batch [-j N]"},
               {"batch -j 2 pile.dat --help", "  ravok batch [-j N]"},
               {"rgo -h", "  ravok rgo [MODE]"}};
  for (const auto& c : cases) {
    const Outcome help = Run_Cli(dir, c.arguments);
    EXPECT_EQ(help.exit_code, 0) << c.arguments;
    EXPECT_EQ(help.out.rfind(std::string("Usage:\n") + c.usage, 0), 0u) << help.out;
    EXPECT_EQ(Count_Of(help.out, "  ravok "), 1u) << c.arguments << ": its own usage alone";
    EXPECT_NE(help.out.find("Exit codes: "), std::string::npos) << c.arguments;
    EXPECT_NE(help.out.find(kSourceGuide + "/README.md"), std::string::npos) << c.arguments;
    EXPECT_FALSE(File_Exists(dir.File("pile.out"))) << c.arguments;
    EXPECT_FALSE(File_Exists(dir.File("batch-summary.csv"))) << c.arguments;
  }
}

// An error that stops the analysis is told on the standard error stream:
// its numbered block as the message file holds it (the report, for a block
// written to the report alone), once, and the heading of the user's guide
// that explains it. The standard output keeps its lines and ends with the
// status. A block the engine wrote to the standard error stream itself is
// not repeated.
TEST(Cli, AnErrorIsToldOnTheStandardErrorStream) {
  Problem bad_type;
  bad_type.load_cases = {"7 20000.0 0.0 100000.0 1"};
  const std::string pipe =
      "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n45000.0\n29000000.0\n"
      "SOIL LAYERS\n1\n6 0.0 65.0\n115.0 34.0 0.0\n125.0 36.0 0.0\n"
      "LOADING\n1\n1 1 1000.0 0.0 1.0E+07 1\n";
  const struct {
    const char* what;
    std::string input;
    const char* options;
    int status;
    std::vector<std::string> block;  // lines in order, the heading first
  } cases[] = {
      {"a block in the message file",
       Input_Of(bad_type),
       "",
       191,
       {"**** Input Data Error No. 91 ****", "",
        "Problem:  The pile-head load type of load case 1 is 7, which is not recognized.",
        "          Line 42: 1 7 20000.0 0.0 100000.0 1",
        "Solution: Correct the code in the input data file."}},
      {"a block in the report alone",
       "",
       "",
       125,
       {"**** Input Data Error No. 25 ****", "",
        "Length of input file is 0 bytes. No analysis can be performed."}},
      {"a runtime error",
       Input_With(pipe),
       "--decimal-comma",
       224,
       {"**** Runtime Error No. 24 ****"}},
      {"a block the engine wrote itself",
       Input_Of(Problem{}),
       "--report no/such/folder.out",
       207,
       {"**** Runtime Error No. 7 ****", "",
        "Problem:  the output report file cannot be created."}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    Write_File(dir.File("pile.dat"), c.input);
    const Outcome run = Run_Cli(dir, std::string("run pile.dat ") + c.options);
    EXPECT_EQ(Last_Line(run.out), "status " + std::to_string(c.status)) << c.what;
    EXPECT_EQ(run.out.find("****"), std::string::npos) << c.what << ": " << run.out;
    const std::string errors = Read_File(dir.File("stderr.txt"));
    std::size_t at = 0;
    for (const std::string& line : c.block) {
      at = errors.find(line + "\n", at);
      ASSERT_NE(at, std::string::npos) << c.what << ": no line \"" << line << "\" in order in\n"
                                       << errors;
    }
    EXPECT_EQ(Count_Of(errors, c.block[0]), 1u) << c.what << ":\n" << errors;
    const std::string kind = c.status < 200 ? "input-data" : "runtime";
    const std::string pointer = "\nUser's guide: " + kSourceGuide + "/errors.md#" + kind +
                                "-error-" + std::to_string(c.status % 100) + "\n";
    EXPECT_EQ(Count_Of(errors, pointer), 1u) << c.what << ":\n" << errors;
    EXPECT_EQ(errors.substr(errors.size() - pointer.size() + 1), pointer.substr(1)) << c.what;
  }
  // A normal end and a load case without solution leave the stream empty.
  Problem no_solution;
  no_solution.max_deflection = 2.0;
  no_solution.load_cases = {"1 80000.0 0.0 100000.0 1"};
  for (const Problem& p : {Problem{}, no_solution}) {
    TempDir dir;
    Write_File(dir.File("pile.dat"), Input_Of(p));
    const Outcome run = Run_Cli(dir, "run pile.dat");
    EXPECT_LE(run.exit_code, 1) << run.out;
    EXPECT_EQ(Read_File(dir.File("stderr.txt")), "") << run.out;
  }
}

// Installed, the host finds the guide beside its own folder under any
// prefix; from the build tree, the sources' guide; else the configured
// installation folder.
TEST(Cli, TheGuideIsFoundWhereTheHostLies) {
  TempDir dir;
  const std::string guide = dir.File("prefix/share/doc/ravok/docs/guide");
  std::filesystem::create_directories(guide);
  std::filesystem::create_directories(dir.File("prefix/bin"));
  Write_File(guide + "/errors.md", "# Errors\n");
  const host::GuidePlaces places{"../share/doc/ravok/docs/guide", kSourceGuide,
                                 "/opt/ravok/share/doc/ravok/docs/guide"};
  EXPECT_EQ(host::Guide_Folder(dir.File("prefix/bin/ravok"), places), guide);
  EXPECT_EQ(host::Guide_Folder(dir.File("elsewhere/ravok"), places), kSourceGuide);
  EXPECT_EQ(host::Guide_Folder("", places), kSourceGuide);
  const host::GuidePlaces no_sources{places.from_executable, dir.File("gone"), places.installed};
  EXPECT_EQ(host::Guide_Folder(dir.File("elsewhere/ravok"), no_sources), places.installed);
  EXPECT_EQ(host::Guide_Pointer(999, "/g"), "User's guide: /g/errors.md#internal-error");
  EXPECT_EQ(host::Guide_Pointer(-500, "/g"), "");
}

TEST(Cli, UsageErrorsWriteNothing) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), "RAVOKP10\nEND\n");
  const char* cases[] = {
      "",
      "frobnicate",
      "run",
      "run pile.dat --report pile.dat",
      "run pile.dat --plot ./pile.dat",
      "run pile.dat --plot same.txt --messages same.txt",
      "run pile.dat --report",
      "run pile.dat other.dat",
      "run pile.dat --json pile.dat",
      "run pile.dat --json=./pile.dat",
      "run pile.dat --json pile.out",
      "run pile.dat --plot same.txt --json same.txt",
      "run pile.dat --json=",
      "rgo two",
  };
  for (const char* arguments : cases) {
    const Outcome outcome = Run_Cli(dir, arguments);
    EXPECT_EQ(outcome.exit_code, 64) << arguments;
    EXPECT_EQ(Read_File(dir.File("pile.dat")), "RAVOKP10\nEND\n") << arguments;
    EXPECT_FALSE(File_Exists(dir.File("pile.out"))) << arguments;
    EXPECT_FALSE(File_Exists(dir.File("same.txt"))) << arguments;
  }
  EXPECT_NE(Read_File(dir.File("stderr.txt")).find("Usage:"), std::string::npos);
}

TEST(Cli, RunWritesTheThreeFilesBesideTheInput) {
  TempDir dir;
  Write_File(dir.File("empty.dat"), "");
  const Outcome outcome = Run_Cli(dir, "run empty.dat");
  EXPECT_EQ(outcome.exit_code, 2);
  EXPECT_EQ(Last_Line(outcome.out), "status 125");
  EXPECT_NE(outcome.out.find("Input Data Error 25"), std::string::npos) << outcome.out;
  EXPECT_TRUE(File_Exists(dir.File("empty.out")));
  EXPECT_TRUE(File_Exists(dir.File("empty.plt")));
  EXPECT_NE(Read_File(dir.File("empty.msg")).find("The analysis ended due to input error No. 25."),
            std::string::npos);
}

// --json writes STEM.json beside the input, or the file it names; the
// argument after it names the file unless it is the input itself.
TEST(Cli, JsonBesideTheInputOrNamed) {
  struct Case {
    const char* arguments;
    const char* json;
  };
  const Case cases[] = {{"run pile.dat --json", "pile.json"},
                        {"run --json pile.dat", "pile.json"},
                        {"run pile.dat --json r.json", "r.json"},
                        {"run --json r.json pile.dat", "r.json"},
                        {"run pile.dat --json=s.json --decimal-comma", "s.json"}};
  for (const Case& c : cases) {
    TempDir dir;
    Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
    const Outcome outcome = Run_Cli(dir, c.arguments);
    EXPECT_EQ(outcome.exit_code, 0) << c.arguments;
    EXPECT_NE(outcome.out.find(std::string("JSON results file:    ") + c.json + "\n"),
              std::string::npos)
        << outcome.out;
    EXPECT_NE(Read_File(dir.File(c.json)).find("\"status\":{\"code\":0,"), std::string::npos)
        << c.arguments;
  }
}

TEST(Cli, RunHonoursNamedOutputsAndDecimalComma) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), "RAVOKP10\nOPTIONS\nUnits SI\nEND\n");
  const Outcome outcome =
      Run_Cli(dir, "run --decimal-comma pile.dat --report r.txt --plot p.txt --messages m.txt");
  // A rfind limited to position 0 tests for a prefix. The status value itself is left open here.
  EXPECT_EQ(Last_Line(outcome.out).rfind("status ", 0), 0u);
  EXPECT_TRUE(File_Exists(dir.File("r.txt")));
  EXPECT_TRUE(File_Exists(dir.File("p.txt")));
  EXPECT_NE(Read_File(dir.File("m.txt")).find("0,000 seconds"), std::string::npos);
}

// One line per load case, from the results the run hands back; a plot file
// that is not a regular file (here one that never ends when read) is
// written and left alone.
TEST(Cli, LoadCaseLinesWithThePlotFileOnADevice) {
  TempDir dir;
  Problem p;
  p.max_deflection = 2.0;
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "1 80000.0 0.0 100000.0 1"};
  Write_File(dir.File("pile.dat"), Input_Of(p));
  const Outcome outcome = Run_Cli(dir, "run pile.dat --plot /dev/zero", "timeout 120 ");
  EXPECT_EQ(outcome.exit_code, 1) << outcome.out;
  EXPECT_EQ(Last_Line(outcome.out), "status -500");
  const std::size_t first = outcome.out.find("  load case 1: pile-head deflection ");
  ASSERT_NE(first, std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find(" in, maximum moment ", first), std::string::npos);
  EXPECT_NE(
      outcome.out.find(" ft below the pile head\n  load case 2: no converged solution\n", first),
      std::string::npos)
      << outcome.out;
  EXPECT_FALSE(File_Exists(dir.File("pile.plt")));
}

// An input data file that cannot be read is named on the standard error
// stream with the reason; nothing is written beside it. A FIFO is refused
// without being opened (opening it would wait for a writer).
TEST(Cli, InputThatCannotBeReadWritesNothing) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder.dat"));
  ASSERT_EQ(mkfifo(dir.File("pipe.dat").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {{"missing.dat", "No such file or directory"},
               {"folder.dat", "Is a directory"},
               {"pipe.dat", "not a regular file"}};
  for (const auto& c : cases) {
    const Outcome outcome = Run_Cli(dir, std::string("run ") + c.name, "timeout 20 ");
    EXPECT_EQ(outcome.exit_code, 66) << c.name;
    EXPECT_EQ(outcome.out, "") << c.name;
    EXPECT_EQ(Read_File(dir.File("stderr.txt")),
              std::string("ravok: cannot read ") + c.name + ": " + c.reason + "\n");
    const std::string stem = std::string(c.name).substr(0, std::string(c.name).size() - 4);
    for (const char* extension : {".out", ".plt", ".msg"}) {
      EXPECT_FALSE(File_Exists(dir.File(stem + extension))) << c.name << extension;
    }
  }
}

// An output on a full file system: the run stops on Runtime Error 96, which
// the other files and the standard error stream name.
TEST(Cli, FullDiskIsARuntimeError) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  for (const char* option : {"--report", "--plot", "--messages"}) {
    const Outcome outcome = Run_Cli(dir, std::string("run pile.dat ") + option + " /dev/full");
    EXPECT_EQ(outcome.exit_code, 3) << option;
    EXPECT_EQ(Last_Line(outcome.out), "status 296") << option;
    const std::string errors = Read_File(dir.File("stderr.txt"));
    EXPECT_NE(errors.find("**** Runtime Error No. 96 ****"), std::string::npos) << option;
    EXPECT_NE(errors.find("File name: /dev/full"), std::string::npos) << option;
    EXPECT_EQ(errors.find("**** Runtime Error No. 96 ****", errors.find("No. 96") + 1),
              std::string::npos)
        << option << ": reported once";
  }
  // The message file of the run whose plot file failed (the last run wrote
  // its messages to /dev/full) says so, and never that the run ended
  // normally.
  const std::string messages = Read_File(dir.File("pile.msg"));
  EXPECT_NE(messages.find("Writing the plot output file failed"), std::string::npos);
  EXPECT_NE(messages.find("The analysis ended due to runtime error No. 96."), std::string::npos);
  EXPECT_EQ(messages.find("ended normally"), std::string::npos);
}

TEST(Cli, RgoReadsNamesDatFromTheCurrentDirectory) {
  TempDir dir;
  const Outcome missing = Run_Cli(dir, "rgo");
  EXPECT_EQ(missing.exit_code, 3);
  EXPECT_EQ(Last_Line(missing.out), "status 202");
  Write_File(dir.File("NAMES.DAT"), "in.dat\nout.txt\nplot.txt\nmsg.txt\n");
  Write_File(dir.File("in.dat"), "");
  const Outcome empty = Run_Cli(dir, "rgo 2");
  EXPECT_EQ(empty.exit_code, 2);
  EXPECT_EQ(Last_Line(empty.out), "status 125");
  EXPECT_TRUE(File_Exists(dir.File("out.txt")));
  // The error's block, found through the names NAMES.DAT gives.
  const std::string errors = Read_File(dir.File("stderr.txt"));
  EXPECT_NE(errors.find("**** Input Data Error No. 25 ****\n\nLength of input file is 0 bytes."),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("#input-data-error-25\n"), std::string::npos) << errors;
}

// SOURCE_DATE_EPOCH fixes the clock when the report can show the instant:
// up to the last second of year 9999, not beyond.
TEST(Cli, AFixedClockWithinTheYearsTheReportShows) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  const Outcome last = Run_Cli(dir, "run pile.dat", "SOURCE_DATE_EPOCH=253402300799 ");
  EXPECT_EQ(last.exit_code, 0);
  EXPECT_NE(Read_File(dir.File("pile.out")).find("Date:  December 31, 9999"), std::string::npos);
  const Outcome beyond = Run_Cli(dir, "run pile.dat", "SOURCE_DATE_EPOCH=253402300800 ");
  EXPECT_EQ(beyond.exit_code, 0);
  EXPECT_EQ(Read_File(dir.File("pile.out")).find(", 10000"), std::string::npos);
}

}  // namespace
}  // namespace ravok::test
