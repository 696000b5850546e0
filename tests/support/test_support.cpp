/*
 * Gives tests throwaway directories, file helpers and ways to run the whole engine, or only its
 * input reader, on text held in memory. Engine runs go through Run_Into, which writes the input
 * file, runs the analysis in the fixed environment and reads the three outputs back. Read_Input
 * instead loads the text straight into a run state. Outputs are copied into strings before a local
 * TempDir is destroyed, so callers can use them after the directory is gone.
 */
#include "support/test_support.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "input/input_reader.h"
#include "input/input_text.h"

namespace ravok::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const fs::path base = fs::temp_directory_path();
  for (;;) {
    // The process id keeps test programs running at the same time apart, and the counter keeps
    // directories within one program apart. create_directory returns false when the name already
    // exists, and the loop then tries the next number.
    const fs::path candidate =
        base / ("ravok-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    if (fs::create_directory(candidate)) {
      path_ = candidate.string();
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code error;
  // With the error argument a failed removal is not thrown, which in a destructor would end the
  // program.
  fs::remove_all(path_, error);
}

std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

std::string Read_File(const std::string& path) {
  // Binary mode keeps line ends byte for byte. A file that cannot be opened reads as an empty
  // string.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

void Write_File(const std::string& path, const std::string& contents) {
  std::ofstream file(path, std::ios::binary);
  file << contents;
}

bool File_Exists(const std::string& path) { return fs::exists(path); }

std::vector<std::string> Model_Test_Inputs() {
  std::vector<std::string> inputs;
  for (const char* folder : {"examples", "tests/golden", "tests/input/model-corpus"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(RAVOK_SOURCE_DIR) / folder)) {
      if (entry.path().extension() == ".dat") inputs.push_back(entry.path().string());
    }
  }
  // Directory iteration has no specified order, so sorting keeps the list the same from run to
  // run.
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

RunEnvironment Fixed_Environment(const std::string& directory) {
  RunEnvironment environment;
  environment.version_string = "2026-01.000";
  environment.working_directory = directory;
  environment.fixed_clock = true;
  environment.fixed_time = {2026, 12, 15, 9, 5, 3};
  return environment;
}

RunOutput Run_Input(const std::string& input, int mode) {
  TempDir dir;
  return Run_Input_In(dir, input, mode);
}

namespace {

void Run_Into(const TempDir& dir, const std::string& input, int mode, RunOutput& output,
              RunResults* results) {
  Write_File(dir.File("input.dat"), input);
  output.status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg"}, mode,
                               Fixed_Environment(dir.path()), results);
  output.report = Read_File(dir.File("input.out"));
  output.plot = Read_File(dir.File("input.plt"));
  output.messages = Read_File(dir.File("input.msg"));
}

}  // namespace

RunOutput Run_Input_In(const TempDir& dir, const std::string& input, int mode) {
  RunOutput output;
  Run_Into(dir, input, mode, output, nullptr);
  return output;
}

RunOutputWithResults Run_Input_With_Results(const std::string& input, int mode) {
  TempDir dir;
  RunOutputWithResults output;
  // The same object is passed twice: its RunOutput base takes the texts and its results member
  // takes the record.
  Run_Into(dir, input, mode, output, &output.results);
  return output;
}

ReadResult Read_Input(const std::string& input, int iunits_hint) {
  TempDir dir;
  ReadResult result;
  result.state = std::make_unique<RunState>();
  RunState& state = *result.state;
  state.model.options.IUNITS = iunits_hint;
  Open_Output(state.report, dir.File("report.txt"), false);
  Open_Output(state.messages, dir.File("messages.txt"), false);
  Load_Input_Text(state.input, input);
  state.input.next = 1;
  Read_Input_Data(state);
  // Closed before reading back, so that buffered text has reached the files.
  Close_Output(state.report);
  Close_Output(state.messages);
  result.report = Read_File(dir.File("report.txt"));
  result.messages = Read_File(dir.File("messages.txt"));
  return result;
}

std::string Input_With(const std::string& body, bool si) {
  std::string text = "RAVOKP10\nTITLE\nTest problem\n\n\n\n\nOPTIONS\n";
  text += si ? "Units SI\n" : "Units USCS\n";
  text +=
      "ComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
      "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-05\nEND OPTIONS\n";
  // The body must end with its own line feed, or END would join its last line.
  text += body;
  text += "END\n";
  return text;
}

std::string First_Difference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string le, la;
  for (int line = 1;; ++line) {
    const bool more_e = static_cast<bool>(std::getline(e, le));
    const bool more_a = static_cast<bool>(std::getline(a, la));
    // Every line compared equal, so only a final line feed can differ, as in "a\n" against "a". A
    // carriage return stays in the line and is caught below.
    if (!more_e && !more_a) return "texts differ only in their line ends";
    if (!more_e || !more_a || le != la) {
      return "line " + std::to_string(line) + ":\n  expected: " + (more_e ? le : "<end>") +
             "\n  actual:   " + (more_a ? la : "<end>");
    }
  }
}

::testing::AssertionResult Contains(const std::string& text, const std::string& part) {
  if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << part << "\" not found in:\n" << text;
}

std::string With_Options(const std::string& options, const std::string& body, bool si) {
  // As with the body, `options` must end in a line feed to keep END OPTIONS on its own line.
  return Input_With("OPTIONS\n" + options + "END OPTIONS\n" + body, si);
}

}  // namespace ravok::test
