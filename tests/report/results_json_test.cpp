// The JSON results file: the record of a run, whole and unrounded, in the
// document the run writes; no value that is not a finite number ever
// reaches it, and a record holding one ends the run with Runtime Error 97.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "api/json_output.h"
#include "api/output_checks.h"
#include "ravok_core.h"
#include "report/results_json.h"
#include "run/messages.h"
#include "support/soft_clay_pile.h"
#include "support/test_support.h"

namespace ravok::test {
namespace {

using Json = nlohmann::json;

struct JsonRun {
  int status = 0;
  RunResults results;
  Json document;
};

JsonRun Run_With_Json(const TempDir& dir, const std::string& input) {
  Write_File(dir.File("input.dat"), input);
  JsonRun run;
  run.status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg", "input.json"}, 1,
                            Fixed_Environment(dir.path()), &run.results);
  run.document = Json::parse(Read_File(dir.File("input.json")));
  return run;
}

// Two load cases: the first converges, the second passes the allowable
// deflection of 2 in and has no solution.
TEST(ResultsJson, DocumentCarriesTheRecordOfTheRun) {
  Problem p;
  p.max_deflection = 2.0;
  p.load_cases = {"1 20000.0 0.0 100000.0 1", "1 80000.0 0.0 100000.0 1"};
  TempDir dir;
  const JsonRun run = Run_With_Json(dir, Input_Of(p));
  const Json& doc = run.document;
  ASSERT_EQ(run.status, -500);
  EXPECT_EQ(doc["schema_version"], kResultsSchemaVersion);
  EXPECT_EQ(doc["status"]["code"], -500);
  EXPECT_EQ(doc["status"]["ended"], "no_solution");
  EXPECT_EQ(doc["units"]["length"], "in");
  EXPECT_EQ(doc["units"]["moment"], "in-lb");
  EXPECT_EQ(doc["analysis_type"], run.results.outcome.analysis_type);
  EXPECT_TRUE(doc["results_complete"]);

  ASSERT_EQ(doc["load_cases"].size(), 2u);
  const Json& first = doc["load_cases"][0];
  const Json& second = doc["load_cases"][1];
  EXPECT_EQ(first["outcome"], "converged");
  EXPECT_EQ(second["outcome"], "deflection_limit");
  EXPECT_FALSE(second.contains("nodes"));
  EXPECT_FALSE(second.contains("summary"));
  EXPECT_EQ(first["head"]["type"], 1);
  EXPECT_EQ(first["head"]["value1"], 20000.0);
  EXPECT_EQ(first["head"]["axial_thrust"], 100000.0);
  EXPECT_GT(first["convergence"]["iterations"].get<int>(), 5);
  EXPECT_LE(std::fabs(first["convergence"]["last_change"].get<double>()), 1.0e-5);

  // Independent of the engine: 101 nodes to the tip at 60 ft = 720 in, and
  // EI = 3.6e6 psi x 16286 in^4 (the moment of inertia of the input).
  const Json& nodes = first["nodes"];
  ASSERT_EQ(nodes["depth"].size(), 101u);
  EXPECT_EQ(nodes["depth"].back(), 720.0);
  EXPECT_DOUBLE_EQ(nodes["EI"][0].get<double>(), 3.6e6 * 16286.0);
  // Every column holds the record's values to the last bit.
  const std::vector<NodeResult>& record = run.results.cases[0].nodes;
  for (std::size_t i = 0; i < record.size(); ++i) {
    EXPECT_EQ(nodes["deflection"][i].get<double>(), record[i].deflection) << i;
    EXPECT_EQ(nodes["moment"][i].get<double>(), record[i].moment) << i;
    EXPECT_EQ(nodes["soil_reaction"][i].get<double>(), record[i].soil_reaction) << i;
    EXPECT_EQ(nodes["distributed_load"][i].get<double>(), record[i].distributed_load) << i;
  }
  EXPECT_EQ(first["summary"]["max_moment"].get<double>(), run.results.cases[0].summary.max_moment);

  // The elastic section: one curve per thrust of the run.
  ASSERT_EQ(doc["sections"].size(), 1u);
  EXPECT_EQ(doc["sections"][0]["kind"], "elastic");
  EXPECT_FALSE(doc["sections"][0]["thrusts"][0]["points"]["moment"].empty());
}

TEST(ResultsJson, WarningsCarryNumberCountAndText) {
  RunResults results;
  results.units = 2;
  results.outcome.status = -302;
  results.outcome.warnings.push_back({302, 3, "Warning", "An unreasonable value"});
  const Json doc = Json::parse(Results_Json_Text(results));
  EXPECT_EQ(doc["status"]["ended"], "warnings");
  EXPECT_EQ(doc["units"]["length"], "m");
  ASSERT_EQ(doc["warnings"].size(), 1u);
  EXPECT_EQ(doc["warnings"][0]["number"], 302);
  EXPECT_EQ(doc["warnings"][0]["count"], 3);
  EXPECT_EQ(doc["warnings"][0]["text"], "An unreasonable value");
}

// A record that stands for the results of a whole run, one row of each kind.
RunResults Full_Record() {
  RunResults results;
  results.units = 1;
  results.node_count = 2;
  LoadCaseResults& record = results.cases.emplace_back();
  record.summary.analysed = record.summary.completed = true;
  record.nodes.resize(2);
  record.length_study.resize(1);
  SectionResults& section = results.sections.emplace_back();
  section.thrusts.emplace_back().points.resize(2);
  PYCurveResults& curve = results.py_curves.emplace_back();
  curve.y = {0.0, 1.0};
  curve.p = {0.0, 2.0};
  results.stiffness_matrix.steps.resize(2);
  results.stiffness_matrix.curve.resize(1);
  results.pushover.steps.resize(1);
  results.buckling.points.resize(1);
  return results;
}

TEST(ResultsJson, NoValueThatIsNotANumberReachesTheDocument) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::function<void(RunResults&)> spoil[] = {
      [&](RunResults& r) { r.cases[0].nodes[1].moment = nan; },
      [&](RunResults& r) { r.cases[0].nodes[0].EI = inf; },
      [&](RunResults& r) { r.cases[0].summary.max_shear = -inf; },
      [&](RunResults& r) { r.cases[0].summary.last_change = nan; },
      [&](RunResults& r) { r.cases[0].length_study[0].head_deflection = nan; },
      [&](RunResults& r) { r.sections[0].thrusts[0].points[1].curvature = nan; },
      [&](RunResults& r) { r.sections[0].Pn = inf; },
      [&](RunResults& r) { r.py_curves[0].p[1] = inf; },
      [&](RunResults& r) { r.stiffness_matrix.curve[0].K33 = nan; },
      [&](RunResults& r) { r.pushover.steps[0].max_shear_depth = nan; },
      [&](RunResults& r) { r.buckling.points[0].thrust = inf; },
      [&](RunResults& r) { r.buckling.a = nan; },
  };
  const RunResults clean = Full_Record();
  ASSERT_TRUE(fn_Results_Finite(clean));
  const Json whole = Json::parse(Results_Json_Text(clean));
  EXPECT_TRUE(whole.contains("stiffness_matrix") && whole.contains("pushover") &&
              whole.contains("buckling"));
  for (std::size_t k = 0; k < std::size(spoil); ++k) {
    RunResults results = Full_Record();
    spoil[k](results);
    EXPECT_FALSE(fn_Results_Finite(results)) << k;
    const std::string text = Results_Json_Text(results);
    EXPECT_EQ(text.find("null"), std::string::npos) << k;
    EXPECT_EQ(text.find("NaN"), std::string::npos) << k;
    const Json doc = Json::parse(text);
    EXPECT_FALSE(doc["results_complete"]) << k;
    EXPECT_TRUE(doc["load_cases"].empty() && doc["sections"].empty() && doc["py_curves"].empty())
        << k;
    EXPECT_FALSE(doc.contains("buckling")) << k;
  }
}

// The end of the run finds the value before the report is closed, records
// Runtime Error 97 (also over an error that came first) and the file says
// so. Without a JSON results file the record is checked all the same: the
// status does not depend on the file.
TEST(ResultsJson, ARecordWithANonFiniteValueIsRuntimeError97) {
  for (const int earlier : {0, 125}) {
    for (const bool json : {true, false}) {
      SCOPED_TRACE(std::to_string(earlier) + (json ? " with JSON" : " without JSON"));
      TempDir dir;
      auto state = std::make_unique<RunState>();
      state->i_Error_Code = earlier;
      ASSERT_TRUE(Open_Output(state->report, dir.File("r.out"), false));
      if (json) {
        ASSERT_TRUE(Open_Output(state->json, dir.File("r.json"), false));
      }
      state->run_results = Full_Record();
      state->run_results.cases[0].nodes[0].deflection = std::nan("");
      Check_Outputs_Before_End(*state);
      EXPECT_EQ(state->i_Error_Code, 297);
      Record_Run_Outcome(*state, Run_Return_Value(*state));
      EXPECT_EQ(Write_Json_Results(*state), 297);
      Close_Output(state->report);
      EXPECT_TRUE(
          Contains(Read_File(dir.File("r.out")), json ? "was found for the JSON results file."
                                                      : "was found in the results of the run."));
      if (!json) continue;
      const Json doc = Json::parse(Read_File(dir.File("r.json")));
      EXPECT_EQ(doc["status"]["code"], 297);
      EXPECT_EQ(doc["status"]["ended"], "runtime_error");
      EXPECT_FALSE(doc["results_complete"]);
    }
  }
}

// The file is written over its old contents and cut to its new length: a
// longer file left by an earlier run leaves nothing behind.
TEST(ResultsJson, AnOlderLongerFileIsReplacedWhole) {
  TempDir dir;
  Write_File(dir.File("input.json"), std::string(1 << 20, 'x'));
  const JsonRun run = Run_With_Json(dir, Input_Of(Problem{}));
  EXPECT_EQ(run.status, 0);
  const std::string text = Read_File(dir.File("input.json"));
  EXPECT_EQ(text.find("xxxx"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(run.document["status"]["code"], 0);
}

// The JSON results file takes part in the name checks of the other files
// (Runtime Error 8, nothing written) and in their creation (Runtime Error 7).
TEST(ResultsJson, NamesAreCheckedWithTheOtherFiles) {
  struct Case {
    const char* json;
    int status;
  };
  const Case cases[] = {{"input.dat", 208}, {"./input.plt", 208}, {"no-such-dir/r.json", 207}};
  Problem p;
  for (const Case& c : cases) {
    TempDir dir;
    Write_File(dir.File("input.dat"), Input_Of(p));
    const int status = Run_Analysis({"input.dat", "input.out", "input.plt", "input.msg", c.json}, 1,
                                    Fixed_Environment(dir.path()));
    EXPECT_EQ(status, c.status) << c.json;
    EXPECT_EQ(Read_File(dir.File("input.dat")), Input_Of(p)) << c.json;
  }
}

}  // namespace
}  // namespace ravok::test
