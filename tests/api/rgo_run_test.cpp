// RGO_Run: one analysis from explicit names and options, safe to call from
// many threads at once.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ravok.h"
#include "ravok_core.h"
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

// The texts of one RGO_Run_Text call, copied out of its result.
struct TextRun {
  int status = 0;
  bool result_given = false;
  int result_status = 0;
  std::string report, plot, messages, json;
};

TextRun Run_Text(const std::string& input, const RGO_Options* options) {
  TextRun run;
  RGO_Result* result = nullptr;
  run.status = RGO_Run_Text(input.data(), input.size(), options, &result);
  run.result_given = result != nullptr;
  if (result == nullptr) return run;
  run.result_status = result->status;
  run.report.assign(result->report, result->report_length);
  run.plot.assign(result->plot, result->plot_length);
  run.messages.assign(result->messages, result->messages_length);
  run.json.assign(result->json, result->json_length);
  // Each text ends with a NUL beyond its length.
  EXPECT_EQ(result->report[result->report_length], '\0');
  EXPECT_EQ(result->json[result->json_length], '\0');
  RGO_Free_Result(result);
  return run;
}

// The message file without the lines that name the files and the folder.
std::string Without_Names(const std::string& messages) {
  std::string kept;
  for (const std::string& line : Lines_Of(messages)) {
    if (line.rfind("Name of ", 0) == 0 || line.rfind("Path to file locations", 0) == 0) continue;
    kept += line + "\n";
  }
  return kept;
}

// A run from text hands back what RGO_Run writes for the same input and
// options, apart from the names of the files: the input by the name the
// options give, shown as given, the outputs as "(memory)". It writes no
// file, and the JSON results only when asked, equal to those of a file run
// that names its input alike.
TEST(RgoRun, TextRunHandsBackTheTextsOfTheFileRun) {
  TempDir dir;
  const std::string input = Input_Of(Problem{});
  Write_File(dir.File("pile.dat"), input);
  RGO_Options options = Fixed_Options(dir.path());
  ASSERT_EQ(RGO_Run("pile.dat", "pile.out", "pile.plt", "pile.msg", &options), 0);
  const std::string report = Read_File(dir.File("pile.out"));
  const std::string messages = Read_File(dir.File("pile.msg"));

  TempDir empty;
  RGO_Options in_empty = Fixed_Options(empty.path());
  in_empty.input_name = "pile.dat";
  const TextRun text = Run_Text(input, &in_empty);
  EXPECT_EQ(text.status, 0) << text.report;
  EXPECT_EQ(text.result_status, 0);
  EXPECT_EQ(After_File_Names(text.report), After_File_Names(report));
  EXPECT_EQ(text.plot, Read_File(dir.File("pile.plt")));
  EXPECT_EQ(Without_Names(text.messages), Without_Names(messages));
  EXPECT_TRUE(Contains(text.report, "Name of input data file:      \npile.dat\n"));
  EXPECT_TRUE(Contains(text.report, "Name of output report file:   \n(memory)\n"));
  EXPECT_TRUE(text.json.empty());
  EXPECT_TRUE(std::filesystem::is_empty(empty.path()));

  in_empty.json = 1;
  const TextRun with_json = Run_Text(input, &in_empty);
  ASSERT_FALSE(with_json.json.empty());
  RunFileNames names{"pile.dat", "j.out", "j.plt", "j.msg", "j.json"};
  ASSERT_EQ(Run_Analysis(names, 1, Environment_From_Options(&options)), 0);
  EXPECT_EQ(with_json.json, Read_File(dir.File("j.json")));
}

// Options records of the first release (without the input name and the
// JSON switch) are read up to their size; a smaller record not at all; no
// options at all, and a NULL input, are the defaults and an empty input.
TEST(RgoRun, TextRunReadsOptionsUpToTheirSize) {
  const std::string input = Input_Of(Problem{});
  TempDir dir;
  RGO_Options options = Fixed_Options(dir.path());
  options.input_name = "named.dat";
  options.json = 1;
  options.size = static_cast<int>(offsetof(RGO_Options, input_name));
  const TextRun first_release = Run_Text(input, &options);
  EXPECT_EQ(first_release.status, 0);
  EXPECT_TRUE(Contains(first_release.report, "December 15, 2026"));
  EXPECT_TRUE(Contains(first_release.report, "Name of input data file:      \n(memory)\n"));
  EXPECT_TRUE(first_release.json.empty());

  options.size = 4;
  EXPECT_FALSE(Contains(Run_Text(input, &options).report, "December 15, 2026"));
  const TextRun defaults = Run_Text(input, nullptr);
  EXPECT_EQ(defaults.status, 0);
  EXPECT_TRUE(Contains(defaults.report, "Path to file locations:\n" + Current_Directory() + "\n"));

  EXPECT_EQ(RGO_Run_Text(nullptr, 100, nullptr, nullptr), 125);
  RGO_Result* result = nullptr;
  EXPECT_EQ(RGO_Run_Text(nullptr, 0, nullptr, &result), 125);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->status, 125);
  EXPECT_TRUE(Contains(result->report, "**** Input Data Error No. 25 ****"));
  RGO_Free_Result(result);
  RGO_Free_Result(nullptr);
}

// Text runs on eight threads at once hand back the texts of a run alone.
TEST(RgoRun, ConcurrentTextRunsShareNothing) {
  Problem p;
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "1 30000.0 50000.0 0.0 1"};
  const std::string input = Input_Of(p);
  TempDir dir;
  const RGO_Options options = Fixed_Options(dir.path());
  const TextRun alone = Run_Text(input, &options);
  ASSERT_EQ(alone.status, 0);
  std::vector<int> same(8, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      int count = 0;
      for (int round = 0; round < 4; ++round) {
        const TextRun run = Run_Text(input, &options);
        count += run.status == 0 && run.report == alone.report && run.plot == alone.plot &&
                 run.messages == alone.messages;
      }
      same[static_cast<std::size_t>(t)] = count;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(same[static_cast<std::size_t>(t)], 4) << t;
}

}  // namespace
}  // namespace ravok::test
