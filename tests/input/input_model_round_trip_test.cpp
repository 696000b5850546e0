// The JSON form of every example, every golden input and every input of the
// model corpus (tests/input/model-corpus): text -> JSON -> text -> JSON gives
// the same JSON, and the analysis of the JSON input gives the keyword
// text's report and plot file, byte for byte but for the lines that name
// the input file. An input the reader refuses is refused as JSON with the
// same error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input_conversion.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

namespace fs = std::filesystem;

struct Analysis {
  int status = 0;
  std::vector<std::string> report;
  std::string plot;
};

// Runs `contents` as the input file `name` in a fresh directory (the
// decimal comma for the goldens that ask for it by their name).
Analysis Analyse(const std::string& contents, const std::string& name, int mode) {
  TempDir dir;
  Write_File(dir.File(name), contents);
  Analysis analysis;
  analysis.status =
      Run_Analysis({name, "case.out", "case.plt", "case.msg"}, mode, Fixed_Environment(dir.path()));
  // The report names the input file and the run's (temporary) directory.
  for (const std::string& line : Lines_Of(Read_File(dir.File("case.out")))) {
    if (line.find(name) == std::string::npos && line.find(dir.path()) == std::string::npos) {
      analysis.report.push_back(line);
    }
  }
  analysis.plot = Read_File(dir.File("case.plt"));
  return analysis;
}

class InputModelRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(InputModelRoundTrip, JsonFormKeepsTheInputAndItsAnalysis) {
  const std::string path = GetParam();
  const std::string text = Read_File(path);
  const int mode = path.find("comma") != std::string::npos ? 2 : 1;
  const InputConversion json = Convert_Input_To_Model(text);
  if (json.status != 0) {
    // Refused as text: the analysis stops on the same error.
    EXPECT_EQ(Analyse(text, "case.dat", mode).status, json.status);
    return;
  }
  const InputConversion written = Convert_Model_To_Input(json.output);
  ASSERT_EQ(written.status, 0) << written.report;
  EXPECT_EQ(written.line_paths.size(), Lines_Of(written.output).size());
  const InputConversion again = Convert_Input_To_Model(written.output);
  ASSERT_EQ(again.status, 0) << again.report;
  EXPECT_EQ(again.output, json.output) << "the written text reads back to another model";

  const Analysis original = Analyse(text, "case.dat", mode);
  const Analysis from_json = Analyse(json.output, "case.json", mode);
  ASSERT_GT(original.report.size(), 50u) << "no report was written";
  ASSERT_FALSE(original.plot.empty()) << "no plot file was written";
  EXPECT_EQ(from_json.status, original.status);
  ASSERT_EQ(from_json.report.size(), original.report.size());
  for (std::size_t k = 0; k < original.report.size(); ++k) {
    ASSERT_EQ(from_json.report[k], original.report[k]) << "report line " << k + 1;
  }
  EXPECT_TRUE(from_json.plot == original.plot) << "the plot files differ";
}

// A run of a text held in memory takes the JSON form as well: the same
// report (the name shown for the input is the same), plot file and status.
TEST(InputModelInMemory, AJsonTextRunsAsItsKeywordText) {
  const std::string text =
      Read_File(std::string(RAVOK_SOURCE_DIR) + "/examples/soil-softclay-3loads-us.dat");
  const InputConversion json = Convert_Input_To_Model(text);
  ASSERT_EQ(json.status, 0) << json.report;
  RunTexts outputs[2];
  int status[2];
  const std::string* inputs[] = {&text, &json.output};
  for (int k = 0; k < 2; ++k) {
    RunMedia media;
    media.input_in_memory = true;
    media.input_text = *inputs[k];
    media.outputs_in_memory = true;
    status[k] =
        Run_Analysis_With({"pile", "", "", ""}, media, 1, Fixed_Environment("/work"), &outputs[k]);
  }
  EXPECT_EQ(status[1], status[0]);
  ASSERT_GT(outputs[0].report.size(), 1000u);
  EXPECT_TRUE(outputs[1].report == outputs[0].report);
  EXPECT_TRUE(outputs[1].plot == outputs[0].plot);
}

std::string Test_Name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).parent_path().filename().string() + "_" +
                     fs::path(info.param).stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryInput, InputModelRoundTrip, ::testing::ValuesIn(Model_Test_Inputs()),
                         Test_Name);

}  // namespace
}  // namespace ravok::test
