// Axial thrusts: the input lists of "AXIAL THRUST LOADS" and "AXIAL THRUST
// LOADING", and the thrust list of the moment-curvature tables built after
// the whole input has been read.
//
// The input list is kept apart from the load cases, so that a file with both
// an axial-thrust section and a "LOADING" section keeps its pile-head loads.
#include <algorithm>
#include <optional>
#include <string>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_cursor.h"
#include "records/unit_system.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

void Sort_Thrusts(ThrustList& list) {
  const auto n = static_cast<std::ptrdiff_t>(list.nThrusts);
  std::sort(list.thrust.begin(), list.thrust.begin() + n);
}

}  // namespace

void Read_Axial_Thrust_Loads(RunState& state, bool with_selector) {
  const std::string section = with_selector ? "AXIAL THRUST LOADING" : "AXIAL THRUST LOADS";
  ThrustInput& input = state.model.loading.thrust_input;
  input = ThrustInput{};

  // The plain section is a list of thrusts; the one with a selector an
  // object holding the selector, its three values and the list.
  std::optional<ModelScope> object;
  if (with_selector) object.emplace(state, "axial_thrust_loading", ModelShape::kObject);
  const std::string_view list_member = with_selector ? "thrusts" : "axial_thrusts";
  int selector = kThrustsAsForces;
  if (with_selector && !Read_Statement(state, "thrust-unit selector (" + section + ")",
                                       {Int("unit_selector", selector)})) {
    return;
  }
  const std::string count_what = "number of axial thrusts (" + section + ")";
  int count = 0;
  if (!Read_Statement(state, count_what, {Count(list_member, count)})) return;
  if (count > kMaxThrusts) {
    Stop_With_Count_Error(state, count_what, count, 0, kMaxThrusts);
    return;
  }
  std::array<double, 3> selector_values{};
  if (with_selector && (selector == 0 || selector == 2)) {
    ModelScope values(state, "selector_values", ModelShape::kArray);
    for (std::size_t k = 0; k < selector_values.size(); ++k) {
      ModelScope entry(state, static_cast<int>(k));
      if (!Read_Statement(state, "value following the thrust-unit selector (" + section + ")",
                          {Real(kItem, selector_values[k])})) {
        return;
      }
    }
  }
  input.b_Read = true;
  input.i_ThrustUnitSelector = selector;
  input.selector_values = selector_values;

  // No thrust given: the bending properties are computed for zero thrust.
  if (count < 1) {
    input.list.nThrusts = 1;
    return;
  }
  Put_Line(state.messages, "Reading axial thrust force data for EI-only computations");
  ModelScope list(state, list_member, ModelShape::kArray);
  for (int k = 0; k < count; ++k) {
    ModelScope entry(state, k);
    std::string unused;
    double thrust = 0.0;
    const std::string what = "axial thrust: number, thrust (" + section + ")";
    if (!Read_Statement(state, what, {Numbering(unused, k + 1), Real(kItem, thrust)}) ||
        !Check_Quantity(state, what, thrust, Quantity::kSigned)) {
      return;
    }
    input.list.thrust[static_cast<std::size_t>(k)] = thrust;
  }
  input.list.nThrusts = count;
  Sort_Thrusts(input.list);
}

void Build_Axial_Thrust_List(RunState& state) {
  const InputModel& model = state.model;
  const LoadingData& loading = model.loading;
  const bool us_customary = Is_Us_Customary(model.options);
  const bool bending_only = model.options.i_Analysis_Type == 2;
  const int selector = loading.thrust_input.i_ThrustUnitSelector;
  // Interaction diagrams are computed for the thrusts given for them; a run
  // that asks for them without an axial-thrust section takes its thrusts
  // from the load cases like any other.
  const bool interaction = model.options.b_ComputeInteraction && loading.thrust_input.b_Read;
  // Ratios of the axial capacities (selectors 0 and 1 of a bending-only run
  // or of interaction diagrams) carry no unit and stay as given.
  const bool ratios = (bending_only || interaction) && (selector == 0 || selector == 1);

  ThrustList list;
  bool to_kips = us_customary;
  if (model.options.b_UseLRFD) {
    list.nThrusts = loading.lrfd.nGroups;
    for (int g = 0; g < list.nThrusts; ++g) {
      const auto k = static_cast<std::size_t>(g);
      list.thrust[k] = loading.lrfd.groups[k].axial_force;
    }
  } else if (loading.thrust_input.b_Read &&
             (bending_only || interaction || model.nLoadCases == 0)) {
    // The thrusts given for the bending computations.
    list = loading.thrust_input.list;
    to_kips = us_customary && !ratios;
  } else {
    list.nThrusts = model.nLoadCases;
    for (int j = 0; j < list.nThrusts; ++j) {
      const auto k = static_cast<std::size_t>(j);
      list.thrust[k] = loading.load_cases[k].axial_thrust;
    }
    to_kips = us_customary && !ratios;
  }

  if (to_kips) {
    for (int k = 0; k < list.nThrusts; ++k)
      list.thrust[static_cast<std::size_t>(k)] /= kPoundsPerKip;
  }
  Sort_Thrusts(list);
  // Keep the first of equal values.
  int distinct = 0;
  for (int k = 0; k < list.nThrusts; ++k) {
    const double value = list.thrust[static_cast<std::size_t>(k)];
    if (distinct > 0 && value == list.thrust[static_cast<std::size_t>(distinct - 1)]) continue;
    list.thrust[static_cast<std::size_t>(distinct++)] = value;
  }
  for (int k = distinct; k < list.nThrusts; ++k) list.thrust[static_cast<std::size_t>(k)] = 0.0;
  list.nThrusts = distinct;
  // A pile response without any thrust (no load case, no axial-thrust
  // section: a run of the stiffness matrix, push-over or buckling alone) is
  // computed with the tables of a zero thrust, as for an axial-thrust section
  // that lists none. Every nonlinear section then has a curve to look up.
  if (list.nThrusts == 0 && !bending_only) {
    list.nThrusts = 1;
    list.thrust[0] = 0.0;
  }
  state.model.loading.mc_thrusts = list;
}

}  // namespace ravok
