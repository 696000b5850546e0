// Control data of the optional outputs and analyses: "DEPTHS OF PRINTED P-Y
// CURVES", "FOUNDATION STIFFNESS" (pile-head stiffness matrix), "PILE
// PUSHOVER ANALYSIS DATA" and "PILE BUCKLING ANALYSIS DATA". Each control
// value stands on a line of its own.
#include <algorithm>
#include <string>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Printed depths closer than this (in input units) give the same curve.
constexpr double kSameDepth = 1.0e-6;

// Reads a code on a line of its own and checks it against 0..highest: the
// code decides which lines follow, so a code outside its table would make
// the rest of the section unreadable.
bool Read_Code(RunState& state, const std::string& what, std::string_view name,
               const CodeNames& codes, int& code) {
  const int highest = codes.count - 1;
  if (!Read_Statement(state, what, {Coded(name, code, codes)})) return false;
  if (code < 0 || code > highest) {
    Stop_With_Code_Error(state, what, code, "0 to " + std::to_string(highest));
    return false;
  }
  return true;
}

// Reads the number of points of a series (1 to 101). Above 101 the report
// first receives the analysis's own problem line.
bool Read_Series_Count(RunState& state, const std::string& what, const std::string& problem,
                       const ValueSlot& slot) {
  int& count = *static_cast<int*>(slot.target);
  if (!Read_Statement(state, what, {slot})) return false;
  if (count >= 1 && count <= kMaxControlPoints) return true;
  if (count > kMaxControlPoints) {
    // The unnumbered heading is the system's own text for this line, kept as it is.
    Write_Lines(state.report, {"**** INPUT ERROR ****", "",
                               problem + std::to_string(count) + " and exceeds the maximum of " +
                                   std::to_string(kMaxControlPoints)});
  }
  Stop_With_Count_Error(state, what, count, 1, kMaxControlPoints);
  return false;
}

// A control value: a deflection, rotation, load or stiffness of the
// optional analyses.
bool Read_Value(RunState& state, const std::string& what, std::string_view name, double& value) {
  return Read_Statement(state, what, {Real(name, value)}) &&
         Check_Quantity(state, what, value, Quantity::kSigned);
}

}  // namespace

void Read_Printed_PY_Depths(RunState& state) {
  LoadingData& loading = state.model.loading;
  loading.nPrintedDepths = 0;
  loading.printed_depth = {};
  if (!state.model.options.b_PrintPYCurves) return;

  Put_Line(state.messages, "Reading p-y output depths and optional y-values data");
  const char* count_what = "number of depths of printed p-y curves (DEPTHS OF PRINTED P-Y CURVES)";
  int count = 0;
  if (!Read_Statement(state, count_what, {Count("printed_py_depths", count)})) return;
  if (count < 0 || count > kMaxPrintedPYDepths) {
    Stop_With_Count_Error(state, count_what, count, 0, kMaxPrintedPYDepths);
    return;
  }
  ModelScope depths(state, "printed_py_depths", ModelShape::kArray);
  for (int k = 0; k < count; ++k) {
    ModelScope entry(state, k);
    std::string unused;
    double depth = 0.0;
    const char* what = "printed p-y curve: number, depth (DEPTHS OF PRINTED P-Y CURVES)";
    if (!Read_Statement(state, what, {Numbering(unused, k + 1), Real(kItem, depth)}) ||
        !Check_Quantity(state, what, depth, Quantity::kSigned)) {
      return;
    }
    loading.printed_depth[static_cast<std::size_t>(k)] = depth;
  }
  auto first = loading.printed_depth.begin();
  std::sort(first, first + count);
  // Depths that differ by less than the tolerance from the last kept depth
  // would print the same curve twice.
  int distinct = 0;
  for (int k = 0; k < count; ++k) {
    const double depth = loading.printed_depth[static_cast<std::size_t>(k)];
    if (distinct > 0 &&
        depth - loading.printed_depth[static_cast<std::size_t>(distinct - 1)] < kSameDepth) {
      continue;
    }
    loading.printed_depth[static_cast<std::size_t>(distinct++)] = depth;
  }
  std::fill(first + distinct, first + count, 0.0);
  loading.nPrintedDepths = distinct;
}

void Read_Foundation_Stiffness(RunState& state) {
  ModelScope section(state, "stiffness_matrix", ModelShape::kObject);
  StiffnessControl control;
  if (!Read_Code(state, "computation method of the stiffness matrix (FOUNDATION STIFFNESS)",
                 "method", kStiffnessMethodNames, control.i_Method) ||
      !Read_Series_Count(
          state, "number of stiffness matrix points (FOUNDATION STIFFNESS)",
          "Problem:  The number of point for K matrix  = ", Int("points", control.nPoints)) ||
      !Read_Code(state, "point distribution of the stiffness matrix (FOUNDATION STIFFNESS)",
                 "distribution", kDistributionNames, control.i_Distribution)) {
    return;
  }
  if (control.i_Method == 2 &&
      (!Read_Value(state, "maximum pile-head displacement (FOUNDATION STIFFNESS)", "max_deflection",
                   control.max_deflection) ||
       !Read_Value(state, "maximum pile-head rotation in radians (FOUNDATION STIFFNESS)",
                   "max_rotation", control.max_rotation))) {
    return;
  }
  control.b_Read = true;
  state.model.loading.stiffness = control;
}

void Read_Pushover_Data(RunState& state) {
  if (!state.model.options.b_ComputePushover) return;
  ModelScope section(state, "pushover", ModelShape::kObject);
  PushoverControl control;
  if (!Read_Code(state, "pile-head fixity (PILE PUSHOVER ANALYSIS DATA)", "head_fixity",
                 kPushoverFixityNames, control.i_HeadFixity) ||
      !Read_Code(state, "deflection distribution (PILE PUSHOVER ANALYSIS DATA)", "distribution",
                 kPushoverDistributionNames, control.i_Distribution)) {
    return;
  }
  // Deflections given one by one are counted by their list.
  const bool listed = control.i_Distribution == 2;
  if (!Read_Series_Count(
          state, "number of push-over steps (PILE PUSHOVER ANALYSIS DATA)",
          "Problem:  The number of pushover steps = ",
          listed ? Count("deflections", control.nPoints) : Int("steps", control.nPoints))) {
    return;
  }
  if (listed) {
    ModelScope deflections(state, "deflections", ModelShape::kArray);
    for (int k = 0; k < control.nPoints; ++k) {
      ModelScope entry(state, k);
      if (!Read_Value(
              state,
              "push-over deflection " + std::to_string(k + 1) + " (PILE PUSHOVER ANALYSIS DATA)",
              kItem, control.deflection[static_cast<std::size_t>(k)])) {
        return;
      }
    }
  } else if (!Read_Value(state, "minimum pile-head deflection (PILE PUSHOVER ANALYSIS DATA)",
                         "min_deflection", control.min_deflection) ||
             !Read_Value(state, "maximum pile-head deflection (PILE PUSHOVER ANALYSIS DATA)",
                         "max_deflection", control.max_deflection)) {
    return;
  }
  if (!Read_Value(state, "axial thrust of the push-over analysis (PILE PUSHOVER ANALYSIS DATA)",
                  "axial_thrust", control.axial_thrust)) {
    return;
  }
  control.b_Read = true;
  state.model.loading.pushover = control;
}

void Read_Buckling_Data(RunState& state) {
  if (!state.model.options.b_ComputeBuckling) return;
  ModelScope section(state, "buckling", ModelShape::kObject);
  BucklingControl control;
  if (!Read_Code(state, "pile-head fixity (PILE BUCKLING ANALYSIS DATA)", "head_fixity",
                 kBucklingFixityNames, control.i_HeadFixity) ||
      !Read_Series_Count(
          state, "number of axial loads (PILE BUCKLING ANALYSIS DATA)",
          "Problem:  The number of pile buckling steps = ", Int("loads", control.nLoads)) ||
      !Read_Value(state, "pile-head shear force (PILE BUCKLING ANALYSIS DATA)", "shear",
                  control.shear) ||
      !Read_Value(state, "pile-head moment (PILE BUCKLING ANALYSIS DATA)", "moment",
                  control.moment) ||
      !Read_Value(state, "pile-head slope in radians (PILE BUCKLING ANALYSIS DATA)", "slope",
                  control.slope) ||
      !Read_Value(state, "pile-head rotational stiffness (PILE BUCKLING ANALYSIS DATA)",
                  "rotational_stiffness", control.rotational_stiffness) ||
      !Read_Value(state, "maximum compression load (PILE BUCKLING ANALYSIS DATA)",
                  "max_compression", control.max_compression)) {
    return;
  }
  // The thrusts (k - 1) qmax / (n - 1) need two trials at least, and a
  // compression to rise to.
  if (control.nLoads < 2) {
    Stop_With_Count_Error(state, "number of axial loads (PILE BUCKLING ANALYSIS DATA)",
                          control.nLoads, 2, kMaxControlPoints);
    return;
  }
  if (control.max_compression <= 0.0) {
    Stop_With_Range_Error(state, "maximum compression load (PILE BUCKLING ANALYSIS DATA)",
                          control.max_compression, "greater than 0");
    return;
  }
  control.b_Read = true;
  state.model.loading.buckling = control;
}

}  // namespace ravok
