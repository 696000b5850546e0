// The run from its entry point to its return value: NAMES.DAT, the four
// files, the format tag, the end-of-run lines and the status codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "ravok.h"
#include "ravok_core.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// Runs RGO with the process's current directory set to `dir`.
int Rgo_In(const TempDir& dir, int version, int mode) {
  // RGO takes no directory, so NAMES.DAT is found through the current directory of the process.
  // That directory belongs to all threads at once, so this helper must not run beside code that
  // uses relative names.
  char previous[4096];
  EXPECT_NE(getcwd(previous, sizeof previous), nullptr);
  EXPECT_EQ(chdir(dir.path().c_str()), 0);
  // The status is held in a variable so that the old directory is restored before returning; later
  // tests would otherwise start inside a temporary folder.
  const int status = RGO(version, mode);
  EXPECT_EQ(chdir(previous), 0);
  return status;
}

// Counts the direct entries only; a subfolder counts as one and its contents are not visited.
int Count_Files(const TempDir& dir) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++count;
  }
  return count;
}

// The names and the input file are both in order, so only the version number 10004 can stop the
// run. The two files counted at the end are the ones written here.
TEST(RunSequence, WrongInterfaceVersionTouchesNothing) {
  TempDir dir;
  Write_File(dir.File("NAMES.DAT"), "in.dat\nout.txt\nplot.txt\nmsg.txt\n");
  Write_File(dir.File("in.dat"), "RAVOKP10\nEND\n");
  EXPECT_EQ(Rgo_In(dir, 10004, 1), 99);
  EXPECT_EQ(Count_Files(dir), 2);
}

TEST(RunSequence, NamesFileProblemsEndTheRunBeforeAnyFileIsOpened) {
  struct Case {
    const char* names;  // nullptr: no NAMES.DAT
    int status;
  };
  // Statuses are 200 plus the runtime error number. The count of names present sets the first
  // codes: none gives 203, one 204, two 205, three 206, and a last line without a newline still
  // counts as a name. A blank name gives 217, a name used twice 208, and a folder that does not
  // exist 207.
  const Case cases[] = {
      {nullptr, 202},
      {"", 203},
      {"in.dat\n", 204},
      {"in.dat\nout.txt\n", 205},
      {"in.dat\nout.txt\nplot.txt", 206},
      {"   \nout.txt\nplot.txt\nmsg.txt\n", 217},
      {"in.dat\nout.txt\n   \nmsg.txt\n", 217},
      {"in.dat\nin.dat\nplot.txt\nmsg.txt\n", 208},
      {"in.dat\nout.txt\nout.txt\nmsg.txt\n", 208},
      {"in.dat\nno-such-folder/out.txt\nplot.txt\nmsg.txt\n", 207},
  };
  for (const Case& c : cases) {
    TempDir dir;
    if (c.names != nullptr) Write_File(dir.File("NAMES.DAT"), c.names);
    // Present in each case, so the failure comes from the names alone. Where in.dat is also the
    // report name, opening the report for writing would empty it, which the last check of the loop
    // would show.
    Write_File(dir.File("in.dat"), "RAVOKP10\nEND\n");
    // No message file is open yet, so the error text can only be looked for on stderr. Each
    // capture must be fetched before the next one starts.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Rgo_In(dir, 10005, 1), c.status) << (c.names ? c.names : "(none)");
    const std::string error_text = testing::internal::GetCapturedStderr();
    const std::string heading =
        "**** Runtime Error No. " + std::to_string(c.status - 200) + " ****";
    EXPECT_NE(error_text.find(heading), std::string::npos) << error_text;
    // Checked even for names that could have been opened: in the 207 case msg.txt is a usable
    // name, yet it must not appear.
    EXPECT_FALSE(File_Exists(dir.File("out.txt")));
    EXPECT_FALSE(File_Exists(dir.File("msg.txt")));
    // The input data file is never truncated.
    EXPECT_EQ(Read_File(dir.File("in.dat")), "RAVOKP10\nEND\n");
  }
}

TEST(RunSequence, BlankNameTextsFollowTheFileOrder) {
  TempDir dir;
  // The third line is empty, and the third name is the plot file, so the text must speak of the
  // plot output.
  Write_File(dir.File("NAMES.DAT"), "in.dat\nout.txt\n\nmsg.txt\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Rgo_In(dir, 10005, 1), 217);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\n\n**** Runtime Error No. 17 ****\n\n"
            "Plot output filename information is corrupted. No analysis was performed.\n");
}

TEST(RunSequence, EmptyInputDataFileIsInputError25) {
  const RunOutput output = Run_Input("");
  EXPECT_EQ(output.status, 125);
  // Compared as a whole, so a header or title block printed ahead of the error would fail. Status
  // 125 is 100 plus input error 25.
  EXPECT_EQ(output.report,
            "\n\nRavok ended prematurely due to input error number INP00025\n\n"
            "**** Input Data Error No. 25 ****\n\n"
            "Length of input file is 0 bytes. No analysis can be performed.\n"
            "The analysis ended due to input error No. 25.\n");
  // The exact comparison holds only while both times print as 0.000.
  EXPECT_EQ(output.messages,
            "The analysis ended due to input error No. 25.\n"
            "Runtime in moment-curvature computations = 0.000 seconds\n"
            "Total runtime for analysis               = 0.000 seconds\n");
  EXPECT_EQ(output.plot, "");
}

TEST(RunSequence, FileWithoutTheFormatTagIsNotRead) {
  const RunOutput output = Run_Input("RAVOKP09 older file\nEND\n");
  EXPECT_EQ(output.status, 199);
  // This heading has five asterisks and says "Input Error", unlike the four and "Input Data Error"
  // of number 25. The refused line is repeated below it.
  EXPECT_NE(output.report.find("***** Input Error No. 99 *****\n\n"
                               "The following line is unrecognized or is out-of-order\n\n"
                               "RAVOKP09 older file\n"),
            std::string::npos)
      << output.report;
  EXPECT_EQ(output.messages.find("ended normally"), std::string::npos);
}

// A missing file, a directory and a FIFO (refused without being opened, so
// the run does not wait for a writer).
TEST(RunSequence, InputDataFileThatCannotBeReadIsRuntimeError1) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder.dat"));
  // An assertion that stops the test: without the pipe, pipe.dat would be just another missing
  // file and its case would prove nothing.
  ASSERT_EQ(mkfifo(dir.File("pipe.dat").c_str(), 0600), 0);
  for (const char* input : {"missing.dat", "folder.dat", "pipe.dat"}) {
    const int status =
        Run_Analysis({input, "out.txt", "plot.txt", "msg.txt"}, 1, Fixed_Environment(dir.path()));
    EXPECT_EQ(status, 201) << input;
    // The output names are good here, so the error goes to the message file, unlike the failures
    // in NAMES.DAT.
    const std::string messages = Read_File(dir.File("msg.txt"));
    EXPECT_NE(messages.find("**** Runtime Error No. 1 ****"), std::string::npos) << input;
    EXPECT_NE(messages.find("The analysis ended due to runtime error No. 1."), std::string::npos);
  }
}

TEST(RunSequence, ReportHeaderUsesTheInjectedVersionDateAndDirectory) {
  const RunOutput output = Run_Input(Input_With(""));
  // Titles are centred in 80 columns, with an odd space going to the left: the version line has 38
  // characters and 21 before it, the next has 47 and 17 before it.
  const std::string expected_start =
      std::string(80, '=') + "\n\n" + std::string(21, ' ') +
      "Ravok for Windows, Version 2026-01.000\n\n" + std::string(17, ' ') +
      "Analysis of Individual Piles and Drilled Shafts\n" + std::string(16, ' ') +
      "Subjected to Lateral Loading Using the p-y Method\n\n" + std::string(80, '=') + "\n\n";
  EXPECT_EQ(output.report.substr(0, expected_start.size()), expected_start);
  // The hour 9 has no leading zero, while minute 5 and second 3 are printed as 05 and 03.
  const std::string date_block = "\n" + std::string(80, '-') + "\n" + std::string(28, ' ') +
                                 "Date and Time of Analysis\n" + std::string(80, '-') + "\n\n" +
                                 std::string(15, ' ') + "Date:  December 15, 2026" +
                                 std::string(11, ' ') + "Time:   9:05:03\n";
  EXPECT_NE(output.report.find(date_block), std::string::npos) << output.report;
  EXPECT_NE(output.report.find(std::string(34, ' ') + "Problem Title\n"), std::string::npos);
  EXPECT_NE(output.messages.find("Reading of input data completed"), std::string::npos);
  // Line 1 of the plot file: type 3, US customary units, no stiffness matrix.
  EXPECT_EQ(output.plot.substr(0, 16), "    3    1    0\n");
}

TEST(RunSequence, DecimalCommaAppliesToReportAndMessagesOnly) {
  const RunOutput comma = Run_Input(Input_With(""), 2);
  EXPECT_NE(comma.messages.find("= 0,000 seconds"), std::string::npos) << comma.messages;
  const RunOutput point = Run_Input(Input_With(""), 1);
  EXPECT_NE(point.messages.find("= 0.000 seconds"), std::string::npos);
  // Mode 2 must leave the plot file byte for byte as in mode 1, decimal points included.
  EXPECT_EQ(comma.plot, point.plot);
}

// Two runs in one process at the same time write the same files as the same
// runs one after the other: nothing of a run is shared.
TEST(RunSequence, ConcurrentRunsDoNotInterfere) {
  const std::string first = Input_With("");
  // The second run differs in units and in decimal mark, so a setting leaking from one run to the
  // other would change its text.
  const std::string second = Input_With("", /*si=*/true);
  // Each run keeps its own directory throughout, so the paths shown in its report are the same
  // alone and together.
  TempDir first_dir, second_dir;
  const RunOutput first_alone = Run_Input_In(first_dir, first);
  const RunOutput second_alone = Run_Input_In(second_dir, second, 2);
  for (int repeat = 0; repeat < 4; ++repeat) {
    RunOutput first_together, second_together;
    std::thread a([&] { first_together = Run_Input_In(first_dir, first); });
    std::thread b([&] { second_together = Run_Input_In(second_dir, second, 2); });
    a.join();
    b.join();
    EXPECT_EQ(first_together.status, first_alone.status);
    EXPECT_EQ(first_together.report, first_alone.report);
    EXPECT_EQ(first_together.messages, first_alone.messages);
    EXPECT_EQ(first_together.plot, first_alone.plot);
    EXPECT_EQ(second_together.report, second_alone.report);
    EXPECT_EQ(second_together.messages, second_alone.messages);
    EXPECT_EQ(second_together.plot, second_alone.plot);
  }
  // If the two reports were equal, the comparisons above could not tell a mix-up of the runs.
  EXPECT_NE(first_alone.report, second_alone.report);
}

}  // namespace
}  // namespace ravok::test
