/*
 * Converts an input between keyword text and JSON inside a private in-memory run state, and lists
 * the engine's ranges, names and capacities as JSON. Both conversions take one path: a fresh
 * state, a read that fills a ModelCursor or works from one, then Finish, which moves status,
 * report and messages into the result. The converted text is added last and only for status 0.
 * Input_Ranges_Json needs no run state.
 */
#include "input_conversion.h"

#include <memory>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_conversion.h"
#include "input/model_document.h"
#include "input/model_names.h"
#include "records/limits.h"
#include "records/soil_profile.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// A run state for one conversion: the report and the message file kept in
// memory, nothing else open.
std::unique_ptr<RunState> Conversion_State(bool decimal_comma) {
  auto state = std::make_unique<RunState>();
  state->decimal_comma = decimal_comma;
  Open_Memory_Output(state->report, "report", decimal_comma);
  Open_Memory_Output(state->messages, "messages", decimal_comma);
  return state;
}

// Closes both outputs, then moves their text out, so it must run once, after the last step that
// may report something. An error code of zero or below becomes status 0; a code of 125 stays 125.
void Finish(RunState& state, InputConversion& result) {
  Close_Output(state.report);
  Close_Output(state.messages);
  result.status = state.i_Error_Code > 0 ? state.i_Error_Code : 0;
  result.report = std::move(state.report.text);
  result.messages = std::move(state.messages.text);
}

}  // namespace

InputConversion Convert_Input_To_Model(std::string_view text, bool decimal_comma) {
  InputConversion result;
  const auto state = Conversion_State(decimal_comma);
  Load_Input_Text(state->input, text);
  ModelCursor cursor;
  Record_Input_Model(*state, cursor);
  Finish(*state, result);
  if (result.status == 0) result.output = Model_Json_Text(cursor);
  return result;
}

InputConversion Convert_Model_To_Input(std::string_view json, bool decimal_comma) {
  InputConversion result;
  const auto state = Conversion_State(decimal_comma);
  ModelCursor cursor;
  // A failed parse skips the reader, but Finish still runs, so what was reported up to then
  // reaches the caller.
  if (Parse_Input_Model(*state, json, cursor)) Read_Input_Model(*state, cursor);
  Finish(*state, result);
  if (result.status == 0) {
    // Finish took only the report and message texts, so the input lines are still in the state.
    // The text is built before the paths are moved out of the same object.
    result.output = Input_Lines_Text(state->input);
    result.line_paths = std::move(state->input.line_paths);
  }
  return result;
}

namespace {

ModelJson Range_Json(const QuantityRange& range) {
  return {{"low", range.low},   {"low_open", range.low_open},
          {"high", range.high}, {"high_open", range.high_open},
          {"zero", range.zero}, {"expected", range.expected}};
}

ModelJson Quantities_Json() {
  ModelJson quantities = ModelJson::object();
  int count = 0;
  const QuantityRange* ranges = Quantity_Ranges(count);
  for (int k = 0; k < count; ++k) {
    const QuantityRange& range = ranges[k];
    // The reference points into quantities, so it must not be used once another key is added.
    ModelJson& row = quantities[std::string(range.name)] = Range_Json(range);
    // A range with a unit has its own bounds in SI runs.
    if (const QuantityRange* si = Quantity_SI_Range(k); si != nullptr) row["si"] = Range_Json(*si);
  }
  return quantities;
}

// Code tables and choice lists become keys of one object, so a table name found in both would let
// the choice list replace the code table. Names keep their row order.
ModelJson Names_Json() {
  ModelJson names = ModelJson::object();
  for (const CodeNames* table : kAllCodeNames) {
    ModelJson list = ModelJson::array();
    for (int k = 0; k < table->count; ++k) list.push_back(table->rows[k].name);
    names[std::string(table->table)] = list;
  }
  for (const ChoiceList* choices : kAllChoiceNames) {
    ModelJson list = ModelJson::array();
    for (int k = 0; k < choices->count; ++k) list.push_back(choices->rows[k].name);
    names[std::string(choices->table)] = list;
  }
  return names;
}

ModelJson Options_Json() {
  ModelJson options = ModelJson::array();
  for (const OptionLineMember& member : Option_Line_Members()) {
    options.push_back({{"line", member.line},
                       {"field", member.field},
                       {"value", member.value},
                       {"value_field", member.value_field}});
  }
  return options;
}

// The capacities a JSON input's arrays are bounded by.
ModelJson Limits_Json() {
  // Where a limit has two ends, the key with _min is the lower one and the key without it the
  // upper. The tolerance is given in inches and again in metres.
  return {{"sections", kMaxSections},
          {"layers", kMaxLayers},
          {"load_cases", kMaxLoadCases},
          {"lrfd_groups", kMaxLrfdLoadGroups},
          {"lrfd_combinations", kMaxLrfdCombinations},
          {"lrfd_group_points", kMaxLrfdGroupPoints},
          {"distributed_load_points", kMaxDistributedLoadPoints},
          {"soil_movement_points_min", kMinSoilMovementPoints},
          {"soil_movement_points", kMaxSoilMovementPoints},
          {"multiplier_points", kMaxMultiplierPoints},
          {"tip_shear_points", kMaxTipShearPoints},
          {"printed_py_depths", kMaxPrintedPYDepths},
          {"control_points", kMaxControlPoints},
          {"thrusts", kMaxThrusts},
          {"curve_points", kMaxCurvePoints},
          {"bars", kMaxBars},
          {"concrete_curve_points", kMaxConcreteCurvePoints},
          {"user_py_points", kMaxUserCurvePoints},
          {"increments_min", kMinPileIncrements},
          {"increments", kMaxPileIncrements},
          {"iterations_min", kMinIterations},
          {"iterations", kMaxIterations},
          {"line_length", kMaxLineLength},
          {"title_lines", kTitleLines},
          {"cycles_min", kMinCycles},
          {"cycles", kMaxCycles},
          {"tolerance_us_min", kMinToleranceInches},
          {"tolerance_us", kMaxToleranceInches},
          {"tolerance_si_min", kMinToleranceMetres},
          {"tolerance_si", kMaxToleranceMetres}};
}

}  // namespace

std::string Input_Ranges_Json() {
  ModelJson document = ModelJson::object();
  document["format"] = std::string(kFormatTag);
  document["quantities"] = Quantities_Json();
  document["names"] = Names_Json();
  ModelJson keywords = ModelJson::array();
  // The two lists are matched by position, and the loop runs to the length of the keyword list:
  // the member list must be at least as long and in the same order.
  const std::vector<std::string_view> members = Section_Members();
  const std::vector<std::string_view> lines = Section_Keywords();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    keywords.push_back({{"keyword", lines[k]}, {"member", members[k]}});
  }
  document["keywords"] = keywords;
  document["options"] = Options_Json();
  document["limits"] = Limits_Json();
  return document.dump(2) + "\n";
}

}  // namespace ravok
