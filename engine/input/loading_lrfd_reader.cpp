// The LRFD sections: "LRFD LOADS" (unfactored load groups by load type, with
// their distributed loads) and "LRFD FACTORS AND CASES" (load factors,
// structural resistance factors and names of the load combinations).
#include <array>
#include <string>
#include <vector>

#include "input/input_ranges.h"
#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_cursor.h"
#include "input/model_names.h"
#include "records/unit_system.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Resistance factor stored for an input value of zero or less.
constexpr double kDefaultResistanceFactor = 0.75;

// The distributed-load points of load group j: p lines of point number,
// depth and intensity, the point numbers in order. The depths, read in feet
// or meters like every depth of the loading, are stored in inches in US
// customary runs, as those of the load cases' distributed loads are.
bool Read_Group_Points(RunState& state, int j, int count, LrfdLoadProfile& profile) {
  // The factor is applied here because Convert_Loading_To_Internal_Units does not touch the LRFD
  // profiles; with 12 inches to the foot a depth of 10 is stored as 120, in SI as 10.
  const double depth_factor = Is_Us_Customary(state.model.options) ? kInchesPerFoot : 1.0;
  ModelScope points(state, "distributed_load", ModelShape::kArray);
  for (int i = 1; i <= count; ++i) {
    ModelScope entry(state, i - 1);
    int number = 0;
    double depth = 0.0;
    double intensity = 0.0;
    if (!Read_Statement(
            state,
            "distributed-load point of LRFD load group " + std::to_string(j) +
                ": number, depth, load intensity (LRFD LOADS)",
            {Numbering(number, i), Real("depth", depth), Real("intensity", intensity)}) ||
        !Check_Quantities(
            state,
            {{"depth of an LRFD distributed-load point", depth, Quantity::kSigned},
             {"intensity of an LRFD distributed-load point", intensity, Quantity::kSigned}})) {
      return false;
    }
    // The numbers must run 1, 2, 3 without a gap: a second line numbered 3 stops with error 96,
    // naming 3 as read and 2 as expected.
    if (number != i) {
      const std::string first =
          "Input appears to be out-of-order for LRFD distributed load " + std::to_string(j);
      const std::string second = "Input distributed load point is " + std::to_string(number);
      const std::string third = " and the expected point number is " + std::to_string(i);
      Stop_With_Lrfd_Error(state, 96, {first, "", second, third});
      return false;
    }
    profile.depth[static_cast<std::size_t>(i - 1)] = depth * depth_factor;
    profile.value[static_cast<std::size_t>(i - 1)] = intensity;
  }
  // Set only once all points are stored, so a failed read does not leave a count that covers
  // unread points.
  profile.nPoints = count;
  return true;
}

}  // namespace

// Judges the counts left by the two LRFD readers and records a fault in the run state without
// stopping the run here. Groups are looked at first, so input with neither groups nor combinations
// is recorded as kNoGroups.
void Check_Lrfd_Input(RunState& state) {
  const Options& options = state.model.options;
  // Cleared before the early return, so a run that skips the check does not carry an older fault.
  state.lrfd.input_fault = LrfdInputFault::kNone;
  if (!options.b_UseLRFD || options.i_Analysis_Type == 2) return;
  const LrfdData& lrfd = state.model.loading.lrfd;
  if (lrfd.nGroups == 0) {
    state.lrfd.input_fault = LrfdInputFault::kNoGroups;
  } else if (lrfd.nCombinations == 0) {
    state.lrfd.input_fault = LrfdInputFault::kNoCombinations;
  }
}

// Reads the group count, then for each group one statement and, when its point count is above
// zero, the point lines that follow it. An error inside the loop returns at once, with nGroups
// counting just the groups completed before it.
void Read_Lrfd_Loads(RunState& state) {
  Put_Line(state.messages, "Reading LRFD unfactored load data");
  ModelScope section(state, "lrfd", ModelShape::kObject, true);
  int count = 0;
  if (!Read_Statement(state, "number of LRFD load groups (LRFD LOADS)", {Count("groups", count)})) {
    return;
  }
  if (count < 1 || count > kMaxLrfdLoadGroups) {
    Stop_With_Lrfd_Group_Count_Error(state, count);
    return;
  }
  LrfdData& lrfd = state.model.loading.lrfd;
  lrfd.nGroups = 0;
  ModelScope groups(state, "groups", ModelShape::kArray);
  for (int j = 1; j <= count; ++j) {
    ModelScope entry(state, j - 1);
    int number = 0;
    int type = 0;
    double horizontal = 0.0;
    double moment = 0.0;
    double axial = 0.0;
    int points = 0;
    if (!Read_Statement(state,
                        "LRFD load group: number, load type, horizontal force, moment, axial "
                        "force, number of distributed-load points (LRFD LOADS)",
                        {Numbering(number, j), Coded("type", type, kLrfdLoadTypeNames),
                         Real("horizontal_force", horizontal), Real("moment", moment),
                         Real("axial_force", axial), Count("distributed_load", points)})) {
      return;
    }
    const std::string of_group = " of LRFD load group " + std::to_string(j) + " (LRFD LOADS)";
    if (!Check_Quantities(state, {{"horizontal force" + of_group, horizontal, Quantity::kSigned},
                                  {"moment" + of_group, moment, Quantity::kSigned},
                                  {"axial force" + of_group, axial, Quantity::kSigned}})) {
      return;
    }
    if (number != j) {
      Stop_With_Lrfd_Error(state, 97,
                           {"Input appears to be out-of-order for LRFD loading", "",
                            "Input load number is " + std::to_string(number) +
                                " and the expected load number is " + std::to_string(j)});
      return;
    }
    // The read does not reject an unknown code, so the range is tested here. The message spells
    // out 13, so it must change together with kLrfdLoadTypes.
    if (type < 1 || type > kLrfdLoadTypes) {
      Stop_With_Code_Error(state, "LRFD load type of load group " + std::to_string(j), type,
                           "1 to 13");
      return;
    }
    // Zero means no distributed load and passes; 1 and negative counts fail the lower bound, and 2
    // is the smallest profile accepted.
    if (points != 0 && (points < 2 || points > kMaxLrfdGroupPoints)) {
      Stop_With_Lrfd_Error(
          state, 95,
          {"Number of distributed load points for LRFD load number " + std::to_string(j) +
               " is outside of the valid range of 0 or 2 to 100.",
           "", "The input number of distributed load points is " + std::to_string(points)});
      return;
    }
    LrfdLoadGroup& group = lrfd.groups[static_cast<std::size_t>(j - 1)];
    // Resetting the whole entry drops the profile of an earlier read, which a group with zero
    // points would otherwise keep.
    group = LrfdLoadGroup{};
    group.i_LoadType = type;
    group.horizontal_force = horizontal;
    group.moment = moment;
    group.axial_force = axial;
    if (points > 0 && !Read_Group_Points(state, j, points, group.distributed)) return;
    lrfd.nGroups = j;
  }
}

// Works in two passes: the first reads each combination as one long statement plus a name line,
// the second, once all are stored, refuses a combination whose factors do not add up to more than
// zero. A reading error in a later combination is therefore met before a zero sum in an earlier
// one.
void Read_Lrfd_Factors_And_Cases(RunState& state) {
  Put_Line(state.messages, "Reading LRFD load and resistance factor data ");
  ModelScope section(state, "lrfd", ModelShape::kObject, true);
  int count = 0;
  if (!Read_Statement(state, "number of LRFD load combinations (LRFD FACTORS AND CASES)",
                      {Count("combinations", count)})) {
    return;
  }
  if (count < 1 || count > kMaxLrfdCombinations) {
    Stop_With_Lrfd_Combination_Count_Error(state, count);
    return;
  }
  LrfdData& lrfd = state.model.loading.lrfd;
  lrfd.nCombinations = 0;
  ModelScope combinations(state, "combinations", ModelShape::kArray);
  for (int c = 1; c <= count; ++c) {
    ModelScope entry(state, c - 1);
    LrfdCombination combination;
    // A text target accepts whatever token stands in the number column; it is not compared with c.
    std::string unused;
    std::vector<ValueSlot> slots;
    slots.push_back(Numbering(unused, c));
    // The load factors by load type: member "factors/dead" and so on.
    std::array<std::string, kLrfdLoadTypes> factor_names;
    // Each slot holds a view of its name and a pointer to its target, so factor_names, combination
    // and unused must outlive the read below. The array has its full size from the start, so no
    // string moves after a view of it was taken.
    for (std::size_t t = 0; t < factor_names.size(); ++t) {
      factor_names[t] = "factors/" + std::string(kLrfdLoadTypeRows[t].name);
      slots.push_back(Real(factor_names[t], combination.load_factor[t]));
    }
    slots.push_back(Real("phi_flexure", combination.phi_flexure));
    slots.push_back(Real("phi_shear", combination.phi_shear));
    const std::string number = std::to_string(c);
    // With 13 load types the statement takes 1 + 13 + 2 = 16 values, which may run over several
    // lines.
    if (!Read_Statement_List(state,
                             "LRFD load combination " + number +
                                 ": number, 13 load factors, resistance factors for flexure "
                                 "and shear (LRFD FACTORS AND CASES)",
                             slots)) {
      return;
    }
    const std::string factor_what = "load or resistance factor of LRFD load combination " + number +
                                    " (LRFD FACTORS AND CASES)";
    // The number slot points to a string, so the test on kind must come before the cast to double.
    for (const ValueSlot& slot : slots) {
      if (slot.kind == ValueKind::kReal &&
          !Check_Quantity(state, factor_what, *static_cast<const double*>(slot.target),
                          Quantity::kSigned)) {
        return;
      }
    }
    if (!Read_Whole_Line(state, combination.name,
                         "name of LRFD load combination " + number + " (LRFD FACTORS AND CASES)",
                         "name")) {
      return;
    }
    // Done after the range checks, so those see the values as read; an input of 0 becomes 0.75,
    // while 0.9 stays.
    if (combination.phi_flexure <= 0.0) combination.phi_flexure = kDefaultResistanceFactor;
    if (combination.phi_shear <= 0.0) combination.phi_shear = kDefaultResistanceFactor;
    lrfd.combinations[static_cast<std::size_t>(c - 1)] = combination;
    lrfd.nCombinations = c;
  }
  for (int c = 1; c <= count; ++c) {
    double sum = 0.0;
    // The sum decides, so single zero factors are allowed: 1.2, 1.6 and eleven zeros give 2.8 and
    // pass.
    for (double factor : lrfd.combinations[static_cast<std::size_t>(c - 1)].load_factor) {
      sum += factor;
    }
    if (sum <= 0.0) {
      Stop_With_Lrfd_Error(
          state, 72,
          {"All input load factors for LRFD analysis are zero.", "",
           "The number of the LRFD load combination in error is " + std::to_string(c)});
      return;
    }
  }
}

}  // namespace ravok
