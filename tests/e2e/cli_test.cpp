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

std::string Last_Line(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
  const std::size_t start = trimmed.rfind('\n');
  return start == std::string::npos ? trimmed : trimmed.substr(start + 1);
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
  EXPECT_NE(help.out.find("docs/guide/README.md"), std::string::npos);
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
}

TEST(Cli, ExitCodesFollowTheStatus) {
  struct Case {
    int status;
    int exit_code;
  };
  const Case cases[] = {{0, 0},   {-303, 0}, {-300, 0}, {-500, 1}, {101, 2},
                        {199, 2}, {201, 3},  {299, 3},  {999, 3},  {99, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(host::Exit_Code_For_Status(c.status), c.exit_code) << c.status;
  }
  EXPECT_EQ(host::Describe_Status(-303),
            "The analysis ended normally with warning 303; see the summary of warning messages "
            "in the report.");
}

}  // namespace
}  // namespace ravok::test
