// The schema of the JSON form names, for each member, the ranges the reader
// checks it against: every example, golden and corpus input is read from
// its JSON form with the cursor noting the range (Quantity) each value was
// checked against, and the schema's member at that path names the same
// ranges (x-quantity, through its $ref or allOf). A member tagged with a
// range the reader does not apply, or missing one it does, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "input/input_ranges.h"
#include "input/model_conversion.h"
#include "input/model_document.h"
#include "input_conversion.h"
#include "run/run_state.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const Json& Schema() {
  static const Json schema =
      Json::parse(Read_File(std::string(RAVOK_SOURCE_DIR) + "/docs/input.schema.json"));
  return schema;
}

const Json& Follow(const Json* node) {
  while (node->contains("$ref")) {
    const std::string ref = (*node)["$ref"].get<std::string>();
    node = &Schema()["$defs"][ref.substr(ref.rfind('/') + 1)];
  }
  return *node;
}

// The alternative of a oneOf that the instance's constant members select:
// the one matching most of them and contradicting none.
const Json& Branch(const Json& one_of, const Json& instance) {
  const Json* best = nullptr;
  int best_score = -1;
  for (const Json& alternative : one_of) {
    const Json& branch = Follow(&alternative);
    int score = 0;
    for (const auto& [name, member] : branch["properties"].items()) {
      if (!member.is_object() || !member.contains("const") || !instance.contains(name)) continue;
      score = instance[name] == member["const"] && score >= 0 ? score + 1 : -1000;
    }
    if (score > best_score) best = &branch, best_score = score;
  }
  return *best;
}

// The schema of the member at a JSON path of the instance.
const Json* Member_Schema(const Json& instance, const std::string& path) {
  const Json* node = &Schema();
  const Json* value = &instance;
  std::size_t at = 1;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    const std::string segment = path.substr(at, end - at);
    at = end + 1;
    node = &Follow(node);
    if (node->contains("oneOf")) node = &Branch((*node)["oneOf"], *value);
    if (value->is_array()) {
      node = &(*node)["items"];
      value = &(*value)[std::stoul(segment)];
    } else {
      if (!node->contains("properties") || !(*node)["properties"].contains(segment)) {
        return nullptr;
      }
      node = &(*node)["properties"][segment];
      value = &(*value)[segment];
    }
  }
  return node;
}

void Named_Quantities(const Json& node, std::set<std::string>& quantities) {
  if (node.contains("x-quantity")) quantities.insert(node["x-quantity"].get<std::string>());
  if (node.contains("$ref")) {
    const std::string ref = node["$ref"].get<std::string>();
    Named_Quantities(Schema()["$defs"][ref.substr(ref.rfind('/') + 1)], quantities);
  }
  if (node.contains("allOf")) {
    for (const Json& part : node["allOf"]) Named_Quantities(part, quantities);
  }
}

TEST(InputSchema, EveryMemberNamesTheRangesTheReaderChecks) {
  int count = 0;
  const QuantityRange* ranges = Quantity_Ranges(count);
  std::size_t checked = 0;
  for (const std::string& path : Model_Test_Inputs()) {
    SCOPED_TRACE(path);
    const InputConversion model = Convert_Input_To_Model(Read_File(path));
    if (model.status != 0) continue;
    auto state = std::make_unique<RunState>();
    Open_Memory_Output(state->report, "report", false);
    Open_Memory_Output(state->messages, "messages", false);
    ModelCursor cursor;
    cursor.observe = true;
    ASSERT_TRUE(Parse_Input_Model(*state, model.output, cursor));
    Read_Input_Model(*state, cursor);
    ASSERT_EQ(state->i_Error_Code, 0) << state->report.text;
    // Every range each value was checked against.
    std::map<std::string, std::set<std::string>> observed;
    for (const auto& [member, quantity] : cursor.checked) {
      ASSERT_LT(quantity, count);
      observed[member].insert(std::string(ranges[quantity].name));
    }
    const Json instance = Json::parse(model.output);
    for (const auto& [member, quantities] : observed) {
      const Json* schema = Member_Schema(instance, member);
      ASSERT_NE(schema, nullptr) << member << " is not in the schema";
      std::set<std::string> named;
      Named_Quantities(*schema, named);
      EXPECT_EQ(named, quantities) << member;
      ++checked;
    }
  }
  EXPECT_GT(checked, 2000u) << "too few values were checked to test the schema";
}

}  // namespace
}  // namespace ravok::test
