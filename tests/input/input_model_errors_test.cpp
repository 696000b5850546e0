// The JSON form of an input that the reader cannot take: each kind of fault
// (text that does not parse, a member of the wrong type, missing, unknown,
// a name not allowed, a text that cannot be a line, a value out of range)
// stops the conversion with its numbered input error naming the JSON path,
// and a run of such a JSON input stops with the same error in its report.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "input_conversion.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

using Json = nlohmann::ordered_json;

// The JSON form of a valid input: an elastic pile in one soft-clay layer.
Json Valid_Model() {
  const InputConversion model = Convert_Input_To_Model(Input_Of(Problem{}));
  EXPECT_EQ(model.status, 0) << model.report;
  return Json::parse(model.output);
}

struct ModelFault {
  const char* what;
  std::function<void(Json&)> change;
  int status;
  const char* path;  // named by the block ("JSON input: PATH")
};

TEST(InputModelErrors, EachFaultOfAMemberGivesItsErrorNamingThePath) {
  const ModelFault faults[] = {
      {"a text for a whole number", [](Json& m) { m["options"]["increments"] = "100"; }, 138,
       "/options/increments"},
      {"a fraction for a whole number", [](Json& m) { m["options"]["increments"] = 100.5; }, 138,
       "/options/increments"},
      {"a whole number beyond 32 bits", [](Json& m) { m["options"]["increments"] = 3e9; }, 138,
       "/options/increments"},
      {"a text for a number", [](Json& m) { m["layers"][0]["top"]["c"] = "400"; }, 138,
       "/layers/0/top/c"},
      {"a number for true or false", [](Json& m) { m["options"]["lrfd"] = 0; }, 138,
       "/options/lrfd"},
      {"an object for an array", [](Json& m) { m["layers"] = Json::object(); }, 138, "/layers"},
      {"a missing value", [](Json& m) { m["layers"][0]["top"].erase("c"); }, 139,
       "/layers/0/top/c"},
      {"a missing object", [](Json& m) { m["sections"][0].erase("elastic"); }, 139,
       "/sections/0/elastic"},
      {"a missing title line", [](Json& m) { m["title"].erase(4); }, 139, "/title/4"},
      {"an unknown member", [](Json& m) { m["soil"] = Json::array(); }, 140, "/soil"},
      {"a property the model does not read", [](Json& m) { m["layers"][0]["top"]["phi"] = 30; },
       140, "/layers/0/top/phi"},
      {"a sixth title line", [](Json& m) { m["title"].push_back("more"); }, 140, "/title/5"},
      {"control data whose option is off",
       [](Json& m) {
         m["pushover"] = {{"head_fixity", "free"}};
       },
       140, "/pushover"},
      {"a section kind not named", [](Json& m) { m["sections"][0]["kind"] = "drilled"; }, 141,
       "/sections/0/kind"},
      {"an option value not named", [](Json& m) { m["options"]["units"] = "metric"; }, 141,
       "/options/units"},
      {"a title with a line break", [](Json& m) { m["title"][0] = "two\nlines"; }, 142, "/title/0"},
      {"a title of 257 characters", [](Json& m) { m["title"][0] = std::string(257, 'x'); }, 142,
       "/title/0"},
      {"a value out of its range", [](Json& m) { m["layers"][0]["top"]["gamma"] = -1.0; }, 192,
       "/layers/0/top/gamma"},
      {"a count out of its range", [](Json& m) { m["options"]["increments"] = 39; }, 155,
       "/options/increments"},
      {"another format tag", [](Json& m) { m["format"] = "RAVOKP09"; }, 199, "/format"},
  };
  for (const ModelFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    Json model = Valid_Model();
    fault.change(model);
    const InputConversion text = Convert_Model_To_Input(model.dump());
    EXPECT_EQ(text.status, fault.status) << text.report;
    EXPECT_TRUE(Contains(text.report, "JSON input: " + std::string(fault.path) + "\n"));
    EXPECT_TRUE(text.output.empty());
  }
}

TEST(InputModelErrors, JsonThatCannotBeReadNamesWhereItFails) {
  struct TextFault {
    const char* what;
    std::string json;
    const char* named;
  };
  const TextFault faults[] = {
      {"ends inside an array", "{\"format\": \"RAVOKP10\",\n \"title\": [\"a\",\n",
       "at line 3, column 1"},
      {"a member twice",
       "{\"format\": \"RAVOKP10\", \"options\": {\"lrfd\": true, \"lrfd\": false}}",
       "the member /options/lrfd is given twice"},
      {"nested without end", "{\"format\": " + std::string(200, '['), "nested more than 64 deep"},
      {"not UTF-8", "{\"format\": \"RAVOK\xff\"}", "at line 1, column"},
      {"empty", "", "at line 1, column 1"},
      {"a number beyond a double",
       "{\"format\": \"RAVOKP10\",\n  \"options\": {\"max_deflection_limit\": 1e999}}",
       "at line 2, column 43: number overflow parsing '1e999'"},
  };
  for (const TextFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const InputConversion text = Convert_Model_To_Input(fault.json);
    EXPECT_EQ(text.status, 137);
    EXPECT_TRUE(Contains(text.report, fault.named));
  }
  const InputConversion array = Convert_Model_To_Input("[1, 2]");
  EXPECT_EQ(array.status, 138);
  EXPECT_TRUE(Contains(array.report, "The JSON input is an array; an object is expected."));
}

// A whole number written with a fraction of zero is a whole number (JSON
// Schema's "integer" admits 100.0); the text gets the integer.
TEST(InputModelErrors, IntegralNumbersAreWholeNumbers) {
  Json model = Valid_Model();
  model["options"]["increments"] = 100.0;
  const InputConversion text = Convert_Model_To_Input(model.dump());
  ASSERT_EQ(text.status, 0) << text.report;
  EXPECT_TRUE(Contains(text.output, "NumberPileIncrements\n100\n"));
}

// A JSON input's run stops on the error of its JSON form, written to the
// report and the message file as the reader's errors are.
TEST(InputModelErrors, ARunOfAFaultyModelReportsTheError) {
  Json model = Valid_Model();
  model["layers"][0]["top"]["gamma"] = -1.0;
  const RunOutput run = Run_Input(model.dump(2));
  EXPECT_EQ(run.status, 192);
  for (const std::string* file : {&run.report, &run.messages}) {
    EXPECT_TRUE(Contains(*file, "**** Input Data Error No. 92 ****"));
    EXPECT_TRUE(Contains(*file, "JSON input: /layers/0/top/gamma"));
    EXPECT_TRUE(Contains(*file, "The analysis ended due to input error No. 92."));
  }
}

// Every line of the written text names the member it was written from.
TEST(InputModelErrors, LinesMapToTheirJsonPaths) {
  const InputConversion text = Convert_Model_To_Input(Valid_Model().dump());
  ASSERT_EQ(text.status, 0) << text.report;
  const std::vector<std::string> lines = Lines_Of(text.output);
  ASSERT_EQ(lines.size(), text.line_paths.size());
  const auto path_of = [&](const std::string& line) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (lines[k] == line) return text.line_paths[k];
    }
    return std::string("(no such line)");
  };
  EXPECT_EQ(path_of("RAVOKP10"), "/format");
  EXPECT_EQ(path_of("SOIL LAYERS"), "/layers");
  EXPECT_EQ(path_of("1 0 70"), "/layers/0");
  EXPECT_EQ(path_of("50 400 0.02"), "/layers/0/top");
  EXPECT_EQ(path_of("Units USCS"), "/options/units");
  EXPECT_EQ(path_of("END"), "");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == "NumberPileIncrements") {
      EXPECT_EQ(text.line_paths[k + 1], "/options/increments");
    }
  }
}

}  // namespace
}  // namespace ravok::test
