// RGO_Run: one analysis from explicit names and options, safe to call from
// many threads at once.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ravok.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

// "t<thread>-<round>", built by appending: g++ 12 at -O3 takes
// "t" + std::to_string(t) for an overlapping copy (a false -Wrestrict).
std::string Stem(int thread, int round) {
  std::string stem = "t";
  stem += std::to_string(thread);
  stem += '-';
  stem += std::to_string(round);
  return stem;
}

RGO_Options Fixed_Options(const std::string& directory) {
  RGO_Options options{};
  options.size = sizeof options;
  options.working_directory = directory.c_str();
  options.version_string = "2026-01.000";
  options.fixed_clock = 1;
  options.year = 2026;
  options.month = 12;
  options.day = 15;
  options.hour = 9;
  options.minute = 5;
  options.second = 3;
  return options;
}

// The report after the names of its files, which differ from run to run.
std::string After_File_Names(const std::string& report) {
  const std::size_t at = report.find("Date and Time of Analysis");
  return at == std::string::npos ? std::string() : report.substr(at);
}

// Relative names are opened in the directory the options give, which the
// report shows; with the fixed clock and version the report is that of the
// core run in the same environment.
TEST(RgoRun, NamesRelativeToTheGivenDirectoryAndAFixedClock) {
  TempDir dir;
  Write_File(dir.File("pile.dat"), Input_Of(Problem{}));
  const RGO_Options options = Fixed_Options(dir.path());
  EXPECT_EQ(RGO_Run("pile.dat", "pile.out", "pile.plt", "pile.msg", &options), 0);
  const std::string report = Read_File(dir.File("pile.out"));
  EXPECT_TRUE(Contains(report, "Path to file locations:\n" + dir.path() + "\n"));
  EXPECT_TRUE(Contains(report, "\n" + dir.path() + "/pile.plt\n"));
  const RunOutput core = Run_Input_In(dir, Input_Of(Problem{}));
  EXPECT_EQ(core.status, 0);
  EXPECT_FALSE(After_File_Names(report).empty());
  EXPECT_EQ(After_File_Names(report), After_File_Names(core.report));
  // A decimal comma through the options.
  RGO_Options comma = options;
  comma.decimal_comma = 1;
  EXPECT_EQ(RGO_Run("pile.dat", "comma.out", "comma.plt", "comma.msg", &comma), 0);
  EXPECT_NE(Read_File(dir.File("comma.msg")).find("0,000 seconds"), std::string::npos);
  // A record too small for the options (an older caller) is not read: the
  // defaults apply.
  RGO_Options old = comma;
  old.size = 4;
  EXPECT_EQ(RGO_Run((dir.path() + "/pile.dat").c_str(), (dir.path() + "/old.out").c_str(),
                    (dir.path() + "/old.plt").c_str(), (dir.path() + "/old.msg").c_str(), &old),
            0);
  const std::string old_messages = Read_File(dir.File("old.msg"));
  EXPECT_TRUE(
      std::regex_search(old_messages, std::regex("analysis +=  ?[0-9]+\\.[0-9]{3} seconds")))
      << old_messages;
  EXPECT_FALSE(Contains(Read_File(dir.File("old.out")), "December 15, 2026"));
}

// Eight threads, each running the same input into its own files, four
// times over: every report equals the one of a run alone.
TEST(RgoRun, ConcurrentCallsShareNothing) {
  TempDir dir;
  Problem p;
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "1 30000.0 50000.0 0.0 1"};
  Write_File(dir.File("pile.dat"), Input_Of(p));
  const RGO_Options options = Fixed_Options(dir.path());
  ASSERT_EQ(RGO_Run("pile.dat", "alone.out", "alone.plt", "alone.msg", &options), 0);
  const std::string alone = Read_File(dir.File("alone.out"));
  ASSERT_FALSE(After_File_Names(alone).empty());
  const std::string alone_plot = Read_File(dir.File("alone.plt"));
  std::vector<int> status(8, -1);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 4 && status[static_cast<std::size_t>(t)] != 1; ++round) {
        const std::string stem = Stem(t, round);
        const int s = RGO_Run("pile.dat", (stem + ".out").c_str(), (stem + ".plt").c_str(),
                              (stem + ".msg").c_str(), &options);
        status[static_cast<std::size_t>(t)] = s == 0 ? 0 : 1;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(status[static_cast<std::size_t>(t)], 0) << t;
    for (int round = 0; round < 4; ++round) {
      const std::string stem = Stem(t, round);
      EXPECT_EQ(After_File_Names(Read_File(dir.File(stem + ".out"))), After_File_Names(alone))
          << stem;
      EXPECT_EQ(Read_File(dir.File(stem + ".plt")), alone_plot) << stem;
    }
  }
}

}  // namespace
}  // namespace ravok::test
