// The OPTIONS section: one option per line, some followed by a value line,
// ended by "END OPTIONS". Lines that match no option are ignored.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_reader.h"
#include "input/input_text.h"
#include "input/model_cursor.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Turns OPTIONS lines into settings in state.model.options, driven by the table kOptionRows, which
// pairs a text line with its JSON member and its effect. Read_Options takes lines from the text,
// or in read mode from the plan that Option_Plan makes out of the JSON members, and passes both to
// Apply_Option_Line, so the two sources share one path. The Apply routines read the value line
// that follows and check its range, leaving errors in the run state, which the loop tests after
// each line. Check_Required_Options runs at END OPTIONS and catches settings that no line has
// given.
void Stop_Increments_Too_Few(RunState& state) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 55},
                    {"Problem:  The number of pile increments is less than 40.", "",
                     "Solution: Increase the number of pile increments to more than 40, "
                     "preferably more than 100 increments."});
}

// Raised by Apply_Increments only. The error for too few increments also serves
// Check_Required_Options, where a count of 0 means that no line gave one.
void Stop_Increments_Too_Many(RunState& state) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 56},
                    {"Problem:  The number of pile increments is more than 500.", "",
                     "Solution: Limit the number of pile increments to 500 or less."});
}

// Words the problem by the side on which the limit misses the range, so callers must pass a limit
// that is outside it: 1001 is reported as more than 1,000, and the 0 passed for a missing line as
// less than 30.
void Stop_Iterations_Limit(RunState& state, int limit) {
  const std::string problem =
      "Problem: Input value for iterations limit = " + std::to_string(limit) +
      (limit > kMaxIterations ? " and is more than 1,000 iteractions"
                              : " and is less than 30 iteractions");
  // The heading's five stars are the system's own text for this error.
  Write_Lines(state.report,
              {"***** Input Data Error No. 81 *****", "", problem,
               "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
  // The lines above only fill the report; this call is what puts the run in error, so it has to
  // follow them.
  Stop_With_Input_Error(state, 81);
}

// Serves a value line of zero or less as well as a missing line, because an option that was never
// set is still 0 when the section ends.
void Stop_Deflection_Limit(RunState& state) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 75, .blank_lines_before = 1},
      {"Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
       "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 "
       "meters.",
       ""});
}

// Tolerance limits: 1e-10 to 0.1 in (US customary), 2.5e-12 to 0.00254 m
// (SI). Returns false after raising the error.
bool Check_Tolerance(RunState& state, double tolerance) {
  // With neither unit system selected yet, both branches below are skipped and the function
  // returns true without having compared anything. Callers that may run before the units line have
  // to repeat the check later.
  const int iunits = state.model.options.IUNITS;
  int error = 0;
  if (iunits == 1) {
    // Both comparisons are strict, so a tolerance equal to a limit is accepted. The unit system
    // decides the outcome: 0.01 passes in inches but gives Error 68 in metres, where the upper
    // limit is 0.00254.
    if (tolerance < kMinToleranceInches)
      error = 65;
    else if (tolerance > kMaxToleranceInches)
      error = 66;
  } else if (iunits == 2) {
    if (tolerance < kMinToleranceMetres)
      error = 67;
    else if (tolerance > kMaxToleranceMetres)
      error = 68;
  }
  if (error == 0) return true;
  std::string_view problem;
  std::string_view advice;
  // The error number selects the text, so the limits are compared in one place only. A new number
  // above needs its own case here, or it would get the text of Error 68.
  switch (error) {
    case 65:
      problem = "Input value for convergence tolerance is too small (less than 1E-10 inches).";
      advice = "The recommended value for convergence tolerance is 0.00001 inches.";
      break;
    case 66:
      problem = "Input value for convergence tolerance is too large (more than 0.1 inches). ";
      advice = "The recommended value for convergence tolerance is 0.00001 inches.";
      break;
    case 67:
      problem = "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ";
      advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
      break;
    // Only 68 can arrive here, since 0 has returned above and 65 to 67 have their own cases. Being
    // the default, it also gives both texts a value on every path.
    default:
      problem = "Input value of convergence tolerance too large (more than 2.54E-3 meters). ";
      advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
      break;
  }
  Write_Error_Block(state,
                    {.kind = ErrorKind::kInputData, .number = error, .blank_lines_before = 1},
                    {problem, advice, ""});
  return false;
}

// Passes on the option line and not the code that was read, so the message points to the option
// whose value line is wrong.
void Stop_Interaction_Code(RunState& state) {
  Put_Line(state.report, "INPUT ERROR - Unrecognized command for interaction code option");
  Stop_With_Unrecognized_Line(state, "ComputeInteraction YES");
}

// Options that read a value line. Each applies its value; a value that
// cannot be read has raised its error already.
void Apply_Cycles(RunState& state, bool&) {
  Options& options = state.model.options;
  // Set here because the table row of "Loading CYCLIC" has no flag of its own. The result of the
  // read below needs no test: nothing follows it, and the loop of Read_Options stops on the run
  // state.
  options.b_CyclicLoading = true;
  Read_Statement(state, "number of cycles of loading (Loading CYCLIC)",
                 {Int("cycles", options.NumberOfCycles)});
}

void Apply_Increments(RunState& state, bool&) {
  // Read into a local first, so that a failed read leaves the option at the value it had.
  int n = 0;
  if (!Read_Statement(state, "number of pile increments (NumberPileIncrements)",
                      {Int("increments", n)})) {
    return;
  }
  // Stored before the range test, so an option out of range can be found in the model after the
  // run has been stopped. Both limits themselves are accepted.
  state.model.options.NumberPileIncrements = n;
  if (n < kMinPileIncrements)
    Stop_Increments_Too_Few(state);
  else if (n > kMaxPileIncrements)
    Stop_Increments_Too_Many(state);
}

void Apply_Iterations(RunState& state, bool&) {
  int n = 0;
  if (!Read_Statement(state, "iterations limit (IterationsLimit)", {Int("iterations_limit", n)})) {
    return;
  }
  state.model.options.IterationsLimit = n;
  // One call covers both sides of the range; the error routine works out from n which side was
  // missed.
  if (n < kMinIterations || n > kMaxIterations) Stop_Iterations_Limit(state, n);
}

void Apply_Deflection_Limit(RunState& state, bool&) {
  double limit = 0.0;
  if (!Read_Statement(state, "maximum allowable deflection (MaxDeflectionLimit)",
                      {Real("max_deflection_limit", limit)})) {
    return;
  }
  state.model.options.MaxDeflectionLimit = limit;
  // Only zero and negative values are refused; there is no upper limit here.
  if (limit <= 0.0) Stop_Deflection_Limit(state);
}

void Apply_Tolerance(RunState& state, bool& tolerance_checked) {
  Options& options = state.model.options;
  double tolerance = 0.0;
  if (!Read_Statement(state, "convergence tolerance (ConvergenceTolerance)",
                      {Real("convergence_tolerance", tolerance)})) {
    return;
  }
  options.ConvergenceTolerance = tolerance;
  // True only when the units are known, that is, when the call below really compares the value. If
  // "ConvergenceTolerance" comes before "Units SI" in the text, this stays false and
  // Check_Required_Options makes the comparison once the section has ended.
  tolerance_checked = Is_Us_Customary(options) || Is_SI(options);
  Check_Tolerance(state, tolerance);
}

void Apply_Printing_Increment(RunState& state, bool&) {
  Options& options = state.model.options;
  // The row of "PrintSummaryOnly NO" carries no flag, so the switch is made here, and it holds
  // even if the increment cannot be read.
  options.b_PrintSummaryOnly = false;
  int increment = 0;
  if (!Read_Statement(state, "printing increment (PrintSummaryOnly NO)",
                      {Int("printing_increment", increment)})) {
    return;
  }
  // Every node is printed when the increment is below 1.
  options.PrintingIncrement = increment < 1 ? 1 : increment;
}

void Apply_Interaction(RunState& state, bool&) {
  Options& options = state.model.options;
  std::string code;
  if (!Read_Statement(state, "interaction diagram design code (ComputeInteraction YES)",
                      {Text("interaction_code", code)})) {
    return;
  }
  // Keeps at most 11 characters. The longest code compared below has 9, so the cut cannot turn a
  // longer text into a match. The comparison is exact, including upper and lower case.
  code = code.substr(0, 11);
  // Set only after the code has been read, unlike the switches for cyclic loading and printing,
  // which are set before their value lines. An unknown code leaves InteractionCode unchanged and
  // stops the run.
  options.b_ComputeInteraction = true;
  if (code == "AASHTO")
    options.InteractionCode = 1;
  else if (code == "ACI318")
    options.InteractionCode = 2;
  else if (code == "Eurocode2")
    options.InteractionCode = 3;
  else
    Stop_Interaction_Code(state);
}

// What an option line stands for in the JSON form: its member `field` set
// to true, false or a name; or (kValue) the member itself, whose value the
// line after the option line gives.
enum class OptionJson : unsigned char { kTrue, kFalse, kName, kValue };

// One option line: its member in the JSON form, and the setting it makes
// (a code, a switch, a profile use, or a routine that reads the value line
// and records it as `value_field`).
struct OptionRow {
  // The table rows and the builders below use designated initializers, which must follow the order
  // of declaration, so a member moved here has to be moved there too. The default values let a row
  // name only what it uses.
  std::string_view line;
  std::string_view field;
  OptionJson json;
  std::string_view name{};
  // A row uses one of setting, flag, profile and apply, and the others stay null.
  // Apply_Option_Line tests each pointer for null, so a row needs no tag that says which one it
  // is.
  int Options::*setting = nullptr;
  int setting_value = 0;
  bool Options::*flag = nullptr;
  bool flag_value = false;
  ProfileUse Options::*profile = nullptr;
  ProfileUse profile_value = ProfileUse::kNone;
  // The reference lets Apply_Tolerance report back that its check was made; the other routines
  // take it unnamed, to share one signature.
  void (*apply)(RunState&, bool& tolerance_checked) = nullptr;
  // Differs from `field` when an option has both a choice and a number: "Loading CYCLIC" sets
  // member "loading" and its value line gives "cycles". Empty when no value line follows.
  std::string_view value_field{};
};

// For options stored as an integer code and named in the JSON form: "Units SI" stores 2 in IUNITS
// and stands for the name "SI".
constexpr OptionRow Setting(std::string_view line, std::string_view field, std::string_view name,
                            int Options::*setting, int value) {
  return {.line = line,
          .field = field,
          .json = OptionJson::kName,
          .name = name,
          .setting = setting,
          .setting_value = value};
}

// The JSON value is derived from the stored one, so the two cannot disagree in a row built here.
constexpr OptionRow Switch(std::string_view line, std::string_view field, bool Options::*flag,
                           bool value) {
  return {.line = line,
          .field = field,
          .json = value ? OptionJson::kTrue : OptionJson::kFalse,
          .flag = flag,
          .flag_value = value};
}

// Like Setting, but for the options that hold a ProfileUse, which an int member pointer cannot
// address.
constexpr OptionRow Profile(std::string_view line, std::string_view field, std::string_view name,
                            ProfileUse Options::*profile, ProfileUse value) {
  return {.line = line,
          .field = field,
          .json = OptionJson::kName,
          .name = name,
          .profile = profile,
          .profile_value = value};
}

// The member is itself the value, so it serves as both field and value_field. The name that
// `apply` gives its slot must be the same text, because the slot is what reads or records the
// member.
constexpr OptionRow Value(std::string_view line, std::string_view field,
                          void (*apply)(RunState&, bool&)) {
  return {.line = line,
          .field = field,
          .json = OptionJson::kValue,
          .apply = apply,
          .value_field = field};
}

// Every option line, in the order in which the text written from a JSON
// model gives them (the unit system first: the tolerance's check needs it).
constexpr OptionRow kOptionRows[] = {
    Setting("Units USCS", "units", "US", &Options::IUNITS, 1),
    Setting("Units SI", "units", "SI", &Options::IUNITS, 2),
    Switch("UseLRFD YES", "lrfd", &Options::b_UseLRFD, true),
    Switch("UseLRFD NO", "lrfd", &Options::b_UseLRFD, false),
    Setting("ComputeEIOnly YES", "analysis", "bending_only", &Options::i_Analysis_Type, 2),
    Setting("ComputeEIOnly NO", "analysis", "full", &Options::i_Analysis_Type, 3),
    {.line = "Loading STATIC",
     .field = "loading",
     .json = OptionJson::kName,
     .name = "static",
     .flag = &Options::b_CyclicLoading,
     .flag_value = false},
    {.line = "Loading CYCLIC",
     .field = "loading",
     .json = OptionJson::kName,
     .name = "cyclic",
     .apply = Apply_Cycles,
     .value_field = "cycles"},
    Switch("UsePYModifiers YES", "py_multipliers", &Options::b_UsePYModifiers, true),
    Switch("UsePYModifiers NO", "py_multipliers", &Options::b_UsePYModifiers, false),
    Switch("UseTipShear YES", "tip_shear", &Options::b_UseTipShear, true),
    Switch("UseTipShear NO", "tip_shear", &Options::b_UseTipShear, false),
    Profile("UseDistributedLoading ONE", "distributed_loading", "one", &Options::DistributedLoading,
            ProfileUse::kOneForAll),
    Profile("UseDistributedLoading ALL", "distributed_loading", "per_load_case",
            &Options::DistributedLoading, ProfileUse::kOnePerCase),
    Profile("UseDistributedLoading NO", "distributed_loading", "none", &Options::DistributedLoading,
            ProfileUse::kNone),
    Profile("UseSoilMovement ONE", "soil_movement", "one", &Options::SoilMovement,
            ProfileUse::kOneForAll),
    Profile("UseSoilMovement ALL", "soil_movement", "per_load_case", &Options::SoilMovement,
            ProfileUse::kOnePerCase),
    Profile("UseSoilMovement NO", "soil_movement", "none", &Options::SoilMovement,
            ProfileUse::kNone),
    Switch("ComputeKmatrix YES", "stiffness_matrix", &Options::ib_ComputeKmatrix_1T0F, true),
    Switch("ComputeKmatrix NO", "stiffness_matrix", &Options::ib_ComputeKmatrix_1T0F, false),
    Switch("ComputePushover YES", "pushover", &Options::b_ComputePushover, true),
    Switch("ComputePushover NO", "pushover", &Options::b_ComputePushover, false),
    Switch("ComputePileBuckling YES", "buckling", &Options::b_ComputeBuckling, true),
    Switch("ComputePileBuckling NO", "buckling", &Options::b_ComputeBuckling, false),
    Value("NumberPileIncrements", "increments", Apply_Increments),
    Value("IterationsLimit", "iterations_limit", Apply_Iterations),
    Value("MaxDeflectionLimit", "max_deflection_limit", Apply_Deflection_Limit),
    Value("ConvergenceTolerance", "convergence_tolerance", Apply_Tolerance),
    Switch("UseAcceleratedIteration YES", "accelerated_iteration", &Options::b_AcceleratedIteration,
           true),
    Switch("UseAcceleratedIteration NO", "accelerated_iteration", &Options::b_AcceleratedIteration,
           false),
    Switch("PrintPYCurves YES", "print_py_curves", &Options::b_PrintPYCurves, true),
    Switch("PrintPYCurves NO", "print_py_curves", &Options::b_PrintPYCurves, false),
    Switch("PrintSummaryOnly YES", "summary_only", &Options::b_PrintSummaryOnly, true),
    {.line = "PrintSummaryOnly NO",
     .field = "summary_only",
     .json = OptionJson::kFalse,
     .apply = Apply_Printing_Increment,
     .value_field = "printing_increment"},
    Switch("PrintNarrowReport YES", "narrow_report", &Options::b_NarrowReport, true),
    Switch("PrintNarrowReport NO", "narrow_report", &Options::b_NarrowReport, false),
    Switch("ComputeShearCapacity YES", "shear_capacity", &Options::b_ComputeShearCapacity, true),
    Switch("ComputeShearCapacity NO", "shear_capacity", &Options::b_ComputeShearCapacity, false),
    {.line = "ComputeInteraction YES",
     .field = "interaction",
     .json = OptionJson::kTrue,
     .apply = Apply_Interaction,
     .value_field = "interaction_code"},
    Switch("ComputeInteraction NO", "interaction", &Options::b_ComputeInteraction, false),
    Switch("UseLayeringCorrection YES", "layering_correction", &Options::b_LayeringCorrection,
           true),
    Switch("UseLayeringCorrection NO", "layering_correction", &Options::b_LayeringCorrection,
           false),
    Switch("UseinSoilsofSameType YES", "layering_same_type", &Options::b_LayeringSameType, true),
    Switch("UseinSoilsofSameType NO", "layering_same_type", &Options::b_LayeringSameType, false),
    Switch("UseOpppositeDirectionLoadforBatterandSoilMovement YES", "opposite_load_direction",
           &Options::b_OppositeDirectionForBatterAndMovement, true),
    Switch("UseOpppositeDirectionLoadforBatterandSoilMovement NO", "opposite_load_direction",
           &Options::b_OppositeDirectionForBatterAndMovement, false),
};

// Record mode: the member the line sets. A value member of another line of
// the same member is removed ("Loading STATIC" after "Loading CYCLIC" leaves
// no number of cycles: static loading has none).
void Record_Option(RunState& state, const OptionRow& row) {
  // A kValue row records nothing here: its member is recorded when `apply` reads the value line.
  if (row.json == OptionJson::kTrue || row.json == OptionJson::kFalse) {
    Record_Model_Bool(state, row.field, row.json == OptionJson::kTrue);
  } else if (row.json == OptionJson::kName) {
    Record_Model_Name(state, row.field, row.name);
  }
  // Only value members of the same field that this row does not use are erased.
  // "ComputeInteraction NO" erases "interaction_code", while "PrintSummaryOnly NO" keeps
  // "printing_increment", which its own value line then supplies.
  for (const OptionRow& other : kOptionRows) {
    if (other.field == row.field && !other.value_field.empty() &&
        other.value_field != row.value_field) {
      Erase_Model_Member(state, other.value_field);
    }
  }
}

// Applies the option of `line`; a line that matches no option is ignored.
void Apply_Option_Line(RunState& state, const std::string& line, bool& tolerance_checked) {
  for (const OptionRow& row : kOptionRows) {
    // Exact comparison with the table, so the caller must pass the line in the form that
    // Keyword_Form gives it.
    if (line != row.line) continue;
    // The choice is recorded before `apply` runs, so members of other lines are erased first and
    // the value line then records its own.
    if (Model_Mode(state) == ModelMode::kRecord) Record_Option(state, row);
    Options& options = state.model.options;
    if (row.setting != nullptr) options.*(row.setting) = row.setting_value;
    if (row.flag != nullptr) options.*(row.flag) = row.flag_value;
    if (row.profile != nullptr) options.*(row.profile) = row.profile_value;
    if (row.apply != nullptr) row.apply(state, tolerance_checked);
    return;
  }
}

// Whether the JSON value of `field` selects `row`.
bool Selects(RunState& state, const OptionRow& row, ModelKind kind) {
  switch (row.json) {
    // Testing the kind first means that Model_Bool is asked only for a member that is a boolean,
    // and Model_String below only for one that is a string.
    case OptionJson::kTrue:
    case OptionJson::kFalse:
      return kind == ModelKind::kBool &&
             Model_Bool(state, row.field) == (row.json == OptionJson::kTrue);
    case OptionJson::kName:
      return kind == ModelKind::kString && Model_String(state, row.field) == row.name;
    case OptionJson::kValue:
      // Any value selects the row. Its type and range are left to the value line that `apply`
      // reads.
      return true;
  }
  return false;
}

// Error 38 or 41 for a member of the JSON options that selects no line.
void Stop_With_Option_Value(RunState& state, std::string_view field, ModelKind kind) {
  // Gathers the names the field accepts, in table order; for "units" the result is "US", "SI",
  // each in quotes.
  std::string names;
  bool named = false;
  for (const OptionRow& row : kOptionRows) {
    if (row.field != field || row.json != OptionJson::kName) continue;
    named = true;
    if (!names.empty()) names += ", ";
    names += '"';
    names += row.name;
    names += '"';
  }
  // No named row means the field is a switch. Every switch has a row for true and one for false,
  // so a boolean would have selected one, and the kind must be wrong.
  if (!named) return Stop_With_Model_Type(state, field, "true or false");
  // The wrong type is reported before the wrong name, because the last call reads the member as a
  // string.
  if (kind != ModelKind::kString) return Stop_With_Model_Type(state, field, "a name");
  Stop_With_Model_Name(state, field, Model_String(state, field), names);
}

// Read mode: the option lines of the JSON options, one per member, in the
// order of the table.
std::vector<const OptionRow*> Option_Plan(RunState& state) {
  // Holds pointers into the constant table, which outlives the plan.
  std::vector<const OptionRow*> plan;
  for (std::size_t r = 0; r < std::size(kOptionRows); ++r) {
    const OptionRow& first = kOptionRows[r];
    // Handles each field once, at its first row. This needs the rows of one field to stand next to
    // each other in the table; a row placed apart would start a second group and add a second line
    // for the same member.
    if (r > 0 && kOptionRows[r - 1].field == first.field) continue;
    const ModelKind kind = Model_Kind(state, first.field);
    // Looking up the kind can itself fail the run, so its result is not used before this test.
    if (Run_Failed(state)) break;
    // A member left out gives no line, and the option keeps the value it has. Options that must be
    // present are caught by Check_Required_Options.
    if (kind == ModelKind::kMissing) continue;
    const OptionRow* chosen = nullptr;
    for (std::size_t k = r; k < std::size(kOptionRows) && kOptionRows[k].field == first.field;
         ++k) {
      if (Selects(state, kOptionRows[k], kind)) {
        chosen = &kOptionRows[k];
        break;
      }
    }
    if (chosen == nullptr) {
      Stop_With_Option_Value(state, first.field, kind);
      break;
    }
    // A value member is read by the value line.
    if (chosen->json != OptionJson::kValue) Mark_Model_Read(state, chosen->field);
    // Pushed in table order, not in the order of the JSON members, which puts the units line ahead
    // of the tolerance.
    plan.push_back(chosen);
  }
  return plan;
}

// The next option line: from the text, or the next of the plan written
// from the model ("END OPTIONS" after the last).
bool Next_Option_Line(RunState& state, const std::vector<const OptionRow*>& plan,
                      std::size_t& planned, std::string& line) {
  if (Model_Mode(state) != ModelMode::kRead) {
    return Read_Text_Line(state, line, "an option line or \"END OPTIONS\" (OPTIONS)");
  }
  // The index moves only while rows are left. After the last one the row is null and the line
  // becomes "END OPTIONS", which ends the loop of Read_Options even when the plan is empty.
  const OptionRow* row = planned < plan.size() ? plan[planned++] : nullptr;
  line = row == nullptr ? "END OPTIONS" : row->line;
  Write_Model_Line(state, line, row == nullptr ? "" : row->field);
  return true;
}

// Options the rest of the run cannot do without, checked once the whole
// section has been read (a missing line would otherwise leave them at 0).
void Check_Required_Options(RunState& state, bool tolerance_checked) {
  const Options& options = state.model.options;
  // Comes first because the tolerance check below does nothing without a unit system.
  if (!Is_Us_Customary(options) && !Is_SI(options)) {
    Stop_With_Input_Problem(state, kInputErrorOptions,
                            {"The OPTIONS section does not select the unit system."},
                            "Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS section.");
    return;
  }
  // 2 and 3 are the codes set by "ComputeEIOnly YES" and "ComputeEIOnly NO"; any other value means
  // that neither line was read.
  if (options.i_Analysis_Type != 2 && options.i_Analysis_Type != 3) {
    Stop_With_Input_Problem(
        state, kInputErrorOptions, {"The OPTIONS section does not select the kind of analysis."},
        "Add the line \"ComputeEIOnly YES\" or \"ComputeEIOnly NO\" to the OPTIONS section.");
    return;
  }
  // Makes up for a tolerance line read before the units line. Check_Tolerance raises the error
  // itself, so false only has to end the checks.
  if (!tolerance_checked && options.ConvergenceTolerance != 0.0 &&
      !Check_Tolerance(state, options.ConvergenceTolerance)) {
    return;
  }
  // The three limits below are required for the full analysis only; with "ComputeEIOnly YES" they
  // may be left out.
  if (options.i_Analysis_Type != 3) return;
  // Testing for 0 is enough: a count that was given but out of range has already stopped the run
  // in Apply_Increments. The same holds for the iterations limit.
  if (options.NumberPileIncrements == 0) {
    Stop_Increments_Too_Few(state);
  } else if (options.IterationsLimit == 0) {
    Stop_Iterations_Limit(state, 0);
  } else if (options.MaxDeflectionLimit <= 0.0) {
    Stop_Deflection_Limit(state);
  }
}

}  // namespace

void Read_Options(RunState& state) {
  Put_Line(state.messages, "Reading analysis options");
  // Several OPTIONS sections add to one set of options.
  ModelScope scope(state, "options", ModelShape::kObject, true);
  std::vector<const OptionRow*> plan;
  std::size_t planned = 0;
  // The plan looks members up by field name alone, so it has to be made while the scope of
  // "options" is open. In the other modes it stays empty and is not used.
  if (Model_Mode(state) == ModelMode::kRead) plan = Option_Plan(state);
  RAVOK_RETURN_IF_FAILED(state);
  // Starts as false in every section. A tolerance kept from an earlier OPTIONS section is
  // therefore checked again at the end of this one, against the units then in force.
  bool tolerance_checked = false;
  std::string raw;
  for (;;) {
    if (!Next_Option_Line(state, plan, planned, raw)) return;
    // Lines from the plan pass through here too, so a line in the table must be spelled in the
    // form that Keyword_Form returns, or it would match in neither mode.
    const std::string line = Keyword_Form(raw);
    if (line == "END OPTIONS") break;
    Apply_Option_Line(state, line, tolerance_checked);
    RAVOK_RETURN_IF_FAILED(state);
  }
  // Runs at the end of each section, so the first OPTIONS section must already select the units
  // and the kind of analysis.
  Check_Required_Options(state, tolerance_checked);
}

std::vector<std::string_view> Option_Lines() {
  std::vector<std::string_view> lines;
  for (const OptionRow& row : kOptionRows) lines.push_back(row.line);
  return lines;
}

std::vector<OptionLineMember> Option_Line_Members() {
  std::vector<OptionLineMember> members;
  for (const OptionRow& row : kOptionRows) {
    std::string_view value;
    switch (row.json) {
      case OptionJson::kTrue:
        value = "true";
        break;
      case OptionJson::kFalse:
        value = "false";
        break;
      case OptionJson::kName:
        value = row.name;
        break;
      // The value stays empty, since the member holds whatever the value line gives and not a
      // fixed choice.
      case OptionJson::kValue:
        break;
    }
    members.push_back({row.line, row.field, value, row.value_field});
  }
  return members;
}

std::vector<std::string_view> Option_Members() {
  std::vector<std::string_view> members;
  for (const OptionRow& row : kOptionRows) {
    if (members.empty() || members.back() != row.field) members.push_back(row.field);
    // The second test keeps rows made by Value from listing their member twice: "increments" is
    // added once, while "Loading CYCLIC" adds "cycles" after "loading".
    if (!row.value_field.empty() && row.value_field != row.field) {
      members.push_back(row.value_field);
    }
  }
  return members;
}

}  // namespace ravok
