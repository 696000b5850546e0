// Thrust list of a section's moment-curvature tables and its checks
// against the axial capacities of the section.
#include <algorithm>
#include <string>

#include "records/index.h"
#include "records/mei_table.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "section/moment_curvature_curve.h"
#include "text/number_format.h"
#include "text/output_file.h"

namespace ravok {

namespace {

// Wording of one capacity error block. Stop_Beyond_Capacity joins problem, the source number and
// excess into a single line, so both fragments carry their own spaces; the two labels then
// introduce the thrust and the capacity.
struct CapacityError {
  int number;
  const char* problem;  // before the load case number
  const char* excess;   // after it
  const char* thrust_label;
  const char* capacity_label;
};

constexpr CapacityError kCompression{24, "Problem:  The axial thrust load for load case no. ",
                                     " exceeds the axial structural capacity in compression.",
                                     "          Axial thrust load                  = ",
                                     "          Nominal axial compressive capacity = "};
constexpr CapacityError kTension{
    25, "Problem:  The axial thrust load for LRFD load case no. ",
    " exceeds the axial structural capacity in tension.",
    "          Axial thrust load              = ", "          Nominal axial tensile capacity = "};
constexpr CapacityError kLrfdCompression{
    26, "Problem:  The axial thrust loading for LRFD load case no. ",
    " exceeds the nominal axial compression capacity.",
    "          Factored axial thrust loading      = ",
    "          Nominal axial compression capacity = "};
constexpr CapacityError kLrfdTension{
    27, "Problem:  The axial thrust load for LRFD load case no. ",
    " exceeds the nominal axial tension capacity.",
    "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "};

// Reports one thrust beyond a capacity. Both values are printed as passed, since the SI flag
// selects only the unit text; thrust and capacity must therefore already be in kips or kN.
// Build_Section_Thrusts returns straight after calling this.
void Stop_Beyond_Capacity(RunState& state, const CapacityError& e, int source, double thrust,
                          double capacity) {
  const std::string unit = state.section_work.b_SI ? " kN" : " kips";
  Write_Error_Block(state,
                    {.kind = ErrorKind::kRuntime,
                     .number = e.number,
                     .files = BlockFiles::kReport,
                     .blank_lines_before = 1},
                    {std::string(e.problem) + Format_Int(source, 0) + e.excess,
                     e.thrust_label + Format_Fixed(thrust, 15, 3) + unit,
                     e.capacity_label + Format_Fixed(capacity, 15, 3) + unit,
                     "Solution: Change the properties of the section to increase the axial "
                     "structural capacity.",
                     ""});
}

// Ratios of the axial capacities (thrust-unit selectors 0 and 1): a
// negative value is a fraction of Nt, a positive one of Pn.
bool Thrusts_Are_Ratios(const RunState& state) {
  return state.model.loading.thrust_input.i_ThrustUnitSelector < kThrustsAsForces;
}

// Tension capacity Nt is a negative force here, so the minus sign keeps the result in tension:
// with Nt = -200, a value of -0.5 gives 0.5 * -200 = -100. With Pn = 1000, 0.3 gives 300. Nothing
// is clamped, so a ratio above 1 gives a force beyond the capacity, which the callers filter or
// reject.
double Ratio_To_Force(double value, const SectionCapacity& cap) {
  if (value < 0.0) return -value * cap.Nt;
  return value * cap.Pn;
}

// The number of the first load case whose thrust, in kips or kN, gives
// `value` (of an LRFD run, the first combination whose thrust is thrust t
// of the list); the thrust number itself when none does.
int fn_Source_Number(const RunState& state, CurveRunKind kind, double value, int t) {
  const LoadingData& loading = state.model.loading;
  const double scale = Table_Unit_Scale(state.model.options);
  if (kind == CurveRunKind::kLrfd) {
    for (int c = 1; c <= loading.lrfd.nCombinations; ++c) {
      // The index array holds 1-based thrust numbers, one per combination, so it is compared with
      // t itself and the force value plays no part.
      if (state.lrfd.thrusts.index[Ix(c - 1)] == t) return c;
    }
    return t;
  }
  for (int j = 1; j <= state.model.nLoadCases; ++j) {
    // This is an exact floating-point comparison: a load case is recognised only if dividing its
    // thrust by the scale reproduces the listed value to the last bit. Otherwise the fallback t
    // ends up in the error message.
    if (loading.load_cases[Ix(j - 1)].axial_thrust / scale == value) return j;
  }
  return t;
}

// Full analysis with interaction diagrams: the input thrust list (forces in
// kips or kN, or capacity ratios), ascending and distinct. `source` gets
// the position of each value in the input list.
void Interaction_Thrusts(const RunState& state, const SectionCapacity& cap, ThrustList& list,
                         std::array<int, kMaxThrusts>& source) {
  const ThrustList& input = state.model.loading.thrust_input.list;
  const bool ratios = Thrusts_Are_Ratios(state);
  const double scale = Table_Unit_Scale(state.model.options);
  list.nThrusts = 0;
  for (int k = 1; k <= input.nThrusts; ++k) {
    const double v = input.thrust[Ix(k - 1)];
    // Ratios multiply capacities that are already in table units, so only values entered as forces
    // are divided by the scale.
    const double force = ratios ? Ratio_To_Force(v, cap) : v / scale;
    // Only the last kept force is compared, so duplicates are removed only when they are adjacent;
    // the order comes from the input, as nothing is sorted here. Inputs 100, 100, 250 give the
    // list 100, 250 with sources 1, 3.
    if (list.nThrusts > 0 && list.thrust[Ix(list.nThrusts - 1)] == force) continue;
    // Must come before the increment on the next line, so that the source and its force share the
    // same slot.
    source[Ix(list.nThrusts)] = k;
    list.thrust[Ix(list.nThrusts++)] = force;
  }
}

void Write_Count(RunState& state, std::string_view label, int count) {
  Write_Lines(state.report, {"", std::string(label) + Format_Int(count, 0)});
}

// Unlike the other run kinds, thrusts outside the capacities are dropped here instead of stopping
// the run, and the report says so. The list may end up empty.
void Bending_Only_Thrusts(RunState& state, const SectionCapacity& cap, ThrustList& list) {
  const ThrustList& input = state.model.loading.mc_thrusts;
  const bool ratios = Thrusts_Are_Ratios(state);
  list.nThrusts = 0;
  for (int k = 1; k <= input.nThrusts; ++k) {
    const double v = input.thrust[Ix(k - 1)];
    const double force = ratios ? Ratio_To_Force(v, cap) : v;
    // Both bounds are strict, so a thrust exactly equal to Nt or Pn is dropped, although the
    // checks in Build_Section_Thrusts would accept it.
    if (force > cap.Nt && force < cap.Pn) list.thrust[Ix(list.nThrusts++)] = force;
  }
  OutputFile& f = state.report;
  if (list.nThrusts < input.nThrusts) {
    Write_Lines(f, {"",
                    "The following computations were performed only for the axial thrust "
                    "values in the valid range."});
  }
  Write_Count(state,
              "Number of Axial Thrust Force Values Determined from Input Data = ", list.nThrusts);
  Write_Lines(f, {"", "Input Axial Thrust Forces:", ""});
  const std::string unit = state.section_work.b_SI ? " kN" : " kips";
  for (int t = 1; t <= list.nThrusts; ++t) {
    Put_Line(f, Format_Int(t, 5) + Format_Fixed(list.thrust[Ix(t - 1)], 15, 3) + unit);
  }
}

}  // namespace

CurveRunKind fn_Curve_Run_Kind(const RunState& state) {
  // Tested first, so analysis type 2 gives a bending-only run even when LRFD is switched on.
  if (state.model.options.i_Analysis_Type == 2) return CurveRunKind::kBendingOnly;
  if (state.model.options.b_UseLRFD) return CurveRunKind::kLrfd;
  return CurveRunKind::kConventional;
}

// Fills the list for one section, numbered from 1, and checks it against that section's
// capacities, which must be computed beforehand. Bending-only runs filter their own list and skip
// the checks below.
void Build_Section_Thrusts(RunState& state, int section, CurveRunKind kind, ThrustList& list) {
  const SectionCapacity& cap = state.section_capacity[Ix(section - 1)];
  if (kind == CurveRunKind::kBendingOnly) {
    Bending_Only_Thrusts(state, cap, list);
    return;
  }
  std::array<int, kMaxThrusts> source{};
  // The separate thrust input is used only when it was read and interaction is requested in a
  // conventional run; otherwise the thrusts derived from the pile-head loads apply.
  const bool interaction = kind == CurveRunKind::kConventional &&
                           state.model.options.b_ComputeInteraction &&
                           state.model.loading.thrust_input.b_Read;
  if (interaction) {
    Interaction_Thrusts(state, cap, list, source);
  } else {
    list = state.model.loading.mc_thrusts;
    for (int t = 1; t <= list.nThrusts; ++t) {
      source[Ix(t - 1)] = fn_Source_Number(state, kind, list.thrust[Ix(t - 1)], t);
    }
  }
  const bool lrfd = kind == CurveRunKind::kLrfd;
  // Stops at the first thrust out of range, leaving the list filled but the count unwritten. A
  // thrust equal to a capacity passes: with Nt = -200, -200 is accepted and -250 is reported.
  for (int t = 1; t <= list.nThrusts; ++t) {
    const double P = list.thrust[Ix(t - 1)];
    const int n = source[Ix(t - 1)];
    if (P > cap.Pn) {
      Stop_Beyond_Capacity(state, lrfd ? kLrfdCompression : kCompression, n, P, cap.Pn);
      return;
    }
    if (P < cap.Nt) {
      Stop_Beyond_Capacity(state, lrfd ? kLrfdTension : kTension, n, P, cap.Nt);
      return;
    }
  }
  Write_Count(state,
              lrfd
                  ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                  : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ",
              list.nThrusts);
}

}  // namespace ravok
