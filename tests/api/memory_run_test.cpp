// Runs held in memory: the texts of a run whose input, outputs or both are
// in memory hold the bytes of the files of the same run, for every example
// and golden input (same names shown, same clock and directory), and the
// end-of-run checks of lost text apply to a text in memory as to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "api/output_checks.h"
#include "input/input_file.h"
#include "ravok_core.h"
#include "run/run_state.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"
#include "text/output_file.h"

namespace ravok::test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Example_And_Golden_Inputs() {
  std::vector<fs::path> inputs;
  for (const char* folder : {"examples", "tests/golden"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(RAVOK_SOURCE_DIR) / folder)) {
      if (entry.path().extension() == ".dat") inputs.push_back(entry.path());
    }
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

// The four outputs of a run, as files or texts.
struct Outputs {
  int status = 0;
  RunTexts texts;
};

Outputs Read_Outputs(int status, const RunFileNames& names) {
  return {status,
          {Read_File(names.report), Read_File(names.plot), Read_File(names.messages),
           Read_File(names.json)}};
}

void Expect_Same(const Outputs& files, const Outputs& memory, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(memory.status, files.status);
  const std::string* expected[] = {&files.texts.report, &files.texts.plot, &files.texts.messages,
                                   &files.texts.json};
  const std::string* actual[] = {&memory.texts.report, &memory.texts.plot, &memory.texts.messages,
                                 &memory.texts.json};
  const char* labels[] = {"report", "plot file", "message file", "JSON results"};
  // Every run writes a report, messages and its JSON results (the plot
  // file of an input error is empty).
  for (int i : {0, 2, 3}) ASSERT_FALSE(expected[i]->empty()) << labels[i];
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(*actual[i] == *expected[i])
        << labels[i] << ": " << First_Difference(*expected[i], *actual[i]);
  }
}

// Each input is run from its file into files (with the JSON results file),
// then from its text and from its file into texts in memory, and from its
// text into the same files again, all showing the same absolute names: the
// four outputs agree byte for byte.
TEST(MemoryRun, TextsEqualTheFilesForEveryExampleAndGolden) {
  const std::vector<fs::path> inputs = Example_And_Golden_Inputs();
  ASSERT_GT(inputs.size(), 40u);
  for (const fs::path& source : inputs) {
    const std::string stem = source.stem().string();
    SCOPED_TRACE(stem);
    TempDir dir;
    const std::string text = Read_File(source.string());
    Write_File(dir.File(stem + ".dat"), text);
    const RunFileNames names{dir.File(stem + ".dat"), dir.File(stem + ".out"),
                             dir.File(stem + ".plt"), dir.File(stem + ".msg"),
                             dir.File(stem + ".json")};
    const int mode = stem.find("comma") != std::string::npos ? 2 : 1;
    const RunEnvironment environment = Fixed_Environment(dir.path());

    const Outputs files =
        Read_Outputs(Run_Analysis_With(names, RunMedia{}, mode, environment, nullptr), names);
    struct Media {
      const char* what;
      RunMedia media;
    };
    const Media memory_runs[] = {
        {"text into memory",
         {.input_in_memory = true, .input_text = text, .outputs_in_memory = true}},
        {"file into memory", {.outputs_in_memory = true}},
    };
    for (const Media& run : memory_runs) {
      Outputs memory;
      memory.status = Run_Analysis_With(names, run.media, mode, environment, &memory.texts);
      Expect_Same(files, memory, run.what);
    }
    for (const std::string* name : {&names.report, &names.plot, &names.messages, &names.json}) {
      fs::remove(*name);
    }
    const RunMedia text_to_files{.input_in_memory = true, .input_text = text};
    const int status = Run_Analysis_With(names, text_to_files, mode, environment, nullptr);
    Expect_Same(files, Read_Outputs(status, names), "text into files");
  }
}

// Names of what is in memory are shown as given, never below the working
// directory, and a blank one as "(memory)"; no file is made.
TEST(MemoryRun, NamesShownAsGivenAndNoFileWritten) {
  TempDir dir;
  const std::string text = Input_Of(Problem{});
  const RunMedia media{.input_in_memory = true, .input_text = text, .outputs_in_memory = true};
  RunTexts texts;
  const int status = Run_Analysis_With({"pile.dat", "", "", "", ""}, media, 1,
                                       Fixed_Environment(dir.path()), &texts);
  EXPECT_EQ(status, 0) << texts.report;
  EXPECT_TRUE(Contains(texts.report, "Name of input data file:      \npile.dat\n"));
  EXPECT_TRUE(Contains(texts.report, "Name of plot output file:     \n(memory)\n"));
  EXPECT_TRUE(Contains(texts.messages, "Name of input data file:      pile.dat\n"));
  EXPECT_TRUE(Contains(texts.messages, "Name of runtime message file: (memory)\n"));
  EXPECT_TRUE(texts.json.empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// An input text is bounded like a file (Input Data Error 35); an empty one
// is Input Data Error 25, as an empty file.
TEST(MemoryRun, InputTextErrorsAreThoseOfAFile) {
  struct Case {
    const char* what;
    std::string text;
    int status;
  };
  const Case cases[] = {
      {"empty", "", 125},
      {"a line past the bound", "RAVOKP10\nTITLE\n" + std::string(kMaxInputBytes, 'x'), 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunMedia media{.input_in_memory = true, .input_text = c.text, .outputs_in_memory = true};
    RunTexts texts;
    EXPECT_EQ(Run_Analysis_With({}, media, 1, Fixed_Environment("/tmp"), &texts), c.status);
    EXPECT_TRUE(Contains(texts.report, "Input Data Error No. " + std::to_string(c.status - 100)));
  }
}

// A text in memory that reaches its bound keeps what fitted and ends the run
// with Runtime Error 96, written where it can still be read.
TEST(MemoryRun, TextReachingItsBoundIsRuntimeError96) {
  auto state = std::make_unique<RunState>();
  Open_Memory_Output(state->report, "(memory)", false, 100);
  Open_Memory_Output(state->plot, "(memory)", false);
  Open_Memory_Output(state->messages, "(memory)", false);
  for (int i = 0; i < 20; ++i) Put_Line(state->report, "0123456789");
  Check_Outputs_Before_End(*state);
  EXPECT_EQ(state->i_Error_Code, 296);
  std::string lines;
  for (int i = 0; i < 20; ++i) lines += "0123456789\n";
  EXPECT_EQ(state->report.text, lines.substr(0, 100));
  Close_Output(state->messages);
  EXPECT_TRUE(Contains(state->messages.text, "**** Runtime Error No. 96 ****"));
  EXPECT_TRUE(Contains(state->messages.text,
                       "Problem:  The output report file held in memory reached its bound"));
}

}  // namespace
}  // namespace ravok::test
