/*
 * Completes the results record with the outcome of the run, then writes that record as the JSON
 * file. Both steps work on state.run_results, and the text is made from it in one go, so
 * Record_Run_Outcome has to come before Write_Json_Results for the outcome to appear in the file.
 */
#include "api/json_output.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "api/output_checks.h"
#include "records/unit_system.h"
#include "report/results_json.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// The summary text of a warning: its first line is the heading between
// stars, the lines after the blank one the explanation.
WarningResult Warning_Entry(int number, int count) {
  WarningResult entry;
  entry.number = number;
  entry.count = count;
  // A flag, not an empty heading, marks the first line as used: a line of stars alone trims to
  // nothing and still counts as the heading. Lines "** A **", "", "b", "c" give heading "A" and
  // text "b c".
  bool heading_done = false;
  for (std::string_view line : Warning_Summary_Text(number)) {
    if (!heading_done) {
      while (!line.empty() && (line.front() == '*' || line.front() == ' ')) line.remove_prefix(1);
      while (!line.empty() && (line.back() == '*' || line.back() == ' ')) line.remove_suffix(1);
      entry.heading = line;
      heading_done = true;
      continue;
    }
    if (line.empty()) continue;
    if (!entry.text.empty()) entry.text += ' ';
    entry.text += line;
  }
  return entry;
}

}  // namespace

void Record_Run_Outcome(RunState& state, int status) {
  RunResults& results = state.run_results;
  RunOutcome& outcome = results.outcome;
  outcome.recorded = true;
  outcome.status = status;
  outcome.analysis_type = state.model.options.i_Analysis_Type;
  outcome.engine_version = state.version_string;
  outcome.input_file = state.names.input;
  // The flag tells a real depth of 0 from the 0.0 stored when there is no layer or the input is
  // not yet in internal units.
  outcome.ground_surface_known =
      state.input_in_internal_units && state.model.soil.i_Number_of_Layers > 0;
  outcome.ground_surface_depth = outcome.ground_surface_known ? state.model.soil.XLayerTop[0] : 0.0;
  outcome.warnings.clear();
  for (const WarningCounts::Entry& entry : state.warnings.run_count) {
    outcome.warnings.push_back(Warning_Entry(entry.number, entry.count));
  }
  results.units = Is_Us_Customary(state.model.options) ? 1 : 2;
  for (SectionResults& section : results.sections) {
    // Section numbers start at 1, so section 3 reads element 2; a number outside the array is
    // skipped before it is used as an index.
    if (section.section < 1 || section.section > kMaxSections) continue;
    const SectionCapacity& capacity =
        state.section_capacity[static_cast<std::size_t>(section.section - 1)];
    section.capacities_computed = capacity.computed;
    section.Pn = capacity.Pn;
    section.Nt = capacity.Nt;
    section.Pcr = capacity.Pcr;
  }
}

int Write_Json_Results(RunState& state) {
  OutputFile& file = state.json;
  if (!Is_Open(file)) return Run_Return_Value(state);
  const std::string text = Results_Json_Text(state.run_results);
  Put_Bytes(file, text);
  if (!Close_Output(file)) {
    const WriteFailureText failure = Write_Failure_Text(file, "the JSON results file");
    Write_Block_To_Standard_Error(kRuntimeErrorWriteFailed,
                                  {failure.problem, failure.name, failure.solution});
    // An earlier error keeps its code: 210 stays 210, while 0 becomes 296. The record is updated
    // too, for readers of it in memory, since the file's text was already made.
    if (state.i_Error_Code <= 0) state.i_Error_Code = 200 + kRuntimeErrorWriteFailed;
    state.run_results.outcome.status = Run_Return_Value(state);
  }
  return Run_Return_Value(state);
}

}  // namespace ravok
