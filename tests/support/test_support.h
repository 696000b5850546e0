// Shared helpers of the test suite: temporary directories, whole-file reads,
// and runs of the engine on input text with a fixed clock and directory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ravok_core.h"
#include "run/run_state.h"

namespace ravok::test {

// A fresh directory below the system's temporary directory, removed when the
// object goes out of scope.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string Read_File(const std::string& path);
// The lines of a text, without their line feeds.
std::vector<std::string> Lines_Of(const std::string& text);
void Write_File(const std::string& path, const std::string& contents);
bool File_Exists(const std::string& path);

// The environment tests use: fixed clock (15 December 2026, 09:05:03),
// version "2026-01.000", the given working directory.
RunEnvironment Fixed_Environment(const std::string& directory);

// The outputs of one run.
struct RunOutput {
  int status = 0;
  std::string report;
  std::string plot;
  std::string messages;
};

// Runs the engine on `input` written as "input.dat" in a fresh directory,
// with outputs "input.out", "input.plt", "input.msg".
RunOutput Run_Input(const std::string& input, int mode = 1);

// The same in a given directory (files there are replaced).
RunOutput Run_Input_In(const TempDir& dir, const std::string& input, int mode = 1);

// Run_Input with the run's results record.
struct RunOutputWithResults : RunOutput {
  RunResults results;
};
RunOutputWithResults Run_Input_With_Results(const std::string& input, int mode = 1);

// Reads `input` (the whole file, tag line included) with the input reader
// only, into a fresh run state whose report and message file go to a
// temporary directory. After the call, `report` and `messages` hold what the
// reader wrote; the state is kept for inspection of the model.
struct ReadResult {
  std::unique_ptr<RunState> state;
  std::string report;
  std::string messages;
  int status() const { return state->i_Error_Code; }
};
ReadResult Read_Input(const std::string& input, int iunits_hint = 0);

// A minimal valid input: tag, title, options of a full analysis in the given
// units, followed by `body` and "END".
std::string Input_With(const std::string& body, bool si = false);

// Every example, golden input and input of the model corpus
// (tests/input/model-corpus): the inputs the JSON form is tested on.
std::vector<std::string> Model_Test_Inputs();

// The first line where two texts differ, for a failure message.
std::string First_Difference(const std::string& expected, const std::string& actual);

// Succeeds when `text` contains `part`; the failure message shows the text.
::testing::AssertionResult Contains(const std::string& text, const std::string& part);

// Input_With whose body starts with a further OPTIONS section holding
// `options` (later option lines override the minimal ones).
std::string With_Options(const std::string& options, const std::string& body, bool si = false);

}  // namespace ravok::test
