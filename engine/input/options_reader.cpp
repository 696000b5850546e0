// The OPTIONS section: one option per line, some followed by a value line,
// ended by "END OPTIONS". Lines that match no option are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "input/input_reader.h"
#include "input/input_text.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/input_errors.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

void Stop_Increments_Too_Few(RunState& state) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 55},
                    {"Problem:  The number of pile increments is less than 40.", "",
                     "Solution: Increase the number of pile increments to more than 40, "
                     "preferably more than 100 increments."});
}

void Stop_Increments_Too_Many(RunState& state) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 56},
                    {"Problem:  The number of pile increments is more than 500.", "",
                     "Solution: Limit the number of pile increments to 500 or less."});
}

void Stop_Iterations_Limit(RunState& state, int limit) {
  const std::string problem =
      "Problem: Input value for iterations limit = " + std::to_string(limit) +
      (limit > kMaxIterations ? " and is more than 1,000 iteractions"
                              : " and is less than 30 iteractions");
  // The heading's five stars are the system's own text for this error.
  Write_Lines(state.report,
              {"***** Input Data Error No. 81 *****", "", problem,
               "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""});
  Stop_With_Input_Error(state, 81);
}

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
  const int iunits = state.model.options.IUNITS;
  int error = 0;
  if (iunits == 1) {
    if (tolerance < 1.0e-10)
      error = 65;
    else if (tolerance > 0.1)
      error = 66;
  } else if (iunits == 2) {
    if (tolerance < 2.5e-12)
      error = 67;
    else if (tolerance > 0.00254)
      error = 68;
  }
  if (error == 0) return true;
  std::string_view problem;
  std::string_view advice;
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

void Stop_Interaction_Code(RunState& state) {
  Put_Line(state.report, "INPUT ERROR - Unrecognized command for interaction code option");
  Stop_With_Unrecognized_Line(state, "ComputeInteraction YES");
}

// Switch options: the exact line and the setting it makes.
struct SwitchOption {
  std::string_view line;
  bool Options::*setting;
  bool value;
};

constexpr SwitchOption kSwitches[] = {
    {"UseLRFD YES", &Options::b_UseLRFD, true},
    {"UseLRFD NO", &Options::b_UseLRFD, false},
    {"UseLayeringCorrection YES", &Options::b_LayeringCorrection, true},
    {"UseLayeringCorrection NO", &Options::b_LayeringCorrection, false},
    {"UseinSoilsofSameType YES", &Options::b_LayeringSameType, true},
    {"UseinSoilsofSameType NO", &Options::b_LayeringSameType, false},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES",
     &Options::b_OppositeDirectionForBatterAndMovement, true},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement NO",
     &Options::b_OppositeDirectionForBatterAndMovement, false},
    {"Loading STATIC", &Options::b_CyclicLoading, false},
    {"UsePYModifiers YES", &Options::b_UsePYModifiers, true},
    {"UsePYModifiers NO", &Options::b_UsePYModifiers, false},
    {"UseTipShear YES", &Options::b_UseTipShear, true},
    {"UseTipShear NO", &Options::b_UseTipShear, false},
    {"ComputeKmatrix YES", &Options::ib_ComputeKmatrix_1T0F, true},
    {"ComputeKmatrix NO", &Options::ib_ComputeKmatrix_1T0F, false},
    {"ComputePushover YES", &Options::b_ComputePushover, true},
    {"ComputePushover NO", &Options::b_ComputePushover, false},
    {"ComputePileBuckling YES", &Options::b_ComputeBuckling, true},
    {"ComputePileBuckling NO", &Options::b_ComputeBuckling, false},
    {"UseAcceleratedIteration YES", &Options::b_AcceleratedIteration, true},
    {"UseAcceleratedIteration NO", &Options::b_AcceleratedIteration, false},
    {"PrintPYCurves YES", &Options::b_PrintPYCurves, true},
    {"PrintPYCurves NO", &Options::b_PrintPYCurves, false},
    {"PrintSummaryOnly YES", &Options::b_PrintSummaryOnly, true},
    {"PrintNarrowReport YES", &Options::b_NarrowReport, true},
    {"PrintNarrowReport NO", &Options::b_NarrowReport, false},
    {"ComputeShearCapacity YES", &Options::b_ComputeShearCapacity, true},
    {"ComputeShearCapacity NO", &Options::b_ComputeShearCapacity, false},
    {"ComputeInteraction NO", &Options::b_ComputeInteraction, false},
};

struct ProfileOption {
  std::string_view line;
  ProfileUse Options::*setting;
  ProfileUse value;
};

constexpr ProfileOption kProfiles[] = {
    {"UseDistributedLoading ONE", &Options::DistributedLoading, ProfileUse::kOneForAll},
    {"UseDistributedLoading ALL", &Options::DistributedLoading, ProfileUse::kOnePerCase},
    {"UseDistributedLoading NO", &Options::DistributedLoading, ProfileUse::kNone},
    {"UseSoilMovement ONE", &Options::SoilMovement, ProfileUse::kOneForAll},
    {"UseSoilMovement ALL", &Options::SoilMovement, ProfileUse::kOnePerCase},
    {"UseSoilMovement NO", &Options::SoilMovement, ProfileUse::kNone},
};

// Options that read a value line. Each applies its value; a value that
// cannot be read has raised its error already.
void Apply_Cycles(RunState& state, bool&) {
  Options& options = state.model.options;
  options.b_CyclicLoading = true;
  Read_Statement(state, "number of cycles of loading (Loading CYCLIC)",
                 {Int(options.NumberOfCycles)});
}

void Apply_Increments(RunState& state, bool&) {
  int n = 0;
  if (!Read_Statement(state, "number of pile increments (NumberPileIncrements)", {Int(n)})) return;
  state.model.options.NumberPileIncrements = n;
  if (n < kMinPileIncrements)
    Stop_Increments_Too_Few(state);
  else if (n > kMaxPileIncrements)
    Stop_Increments_Too_Many(state);
}

void Apply_Iterations(RunState& state, bool&) {
  int n = 0;
  if (!Read_Statement(state, "iterations limit (IterationsLimit)", {Int(n)})) return;
  state.model.options.IterationsLimit = n;
  if (n < kMinIterations || n > kMaxIterations) Stop_Iterations_Limit(state, n);
}

void Apply_Deflection_Limit(RunState& state, bool&) {
  double limit = 0.0;
  if (!Read_Statement(state, "maximum allowable deflection (MaxDeflectionLimit)", {Real(limit)})) {
    return;
  }
  state.model.options.MaxDeflectionLimit = limit;
  if (limit <= 0.0) Stop_Deflection_Limit(state);
}

void Apply_Tolerance(RunState& state, bool& tolerance_checked) {
  Options& options = state.model.options;
  double tolerance = 0.0;
  if (!Read_Statement(state, "convergence tolerance (ConvergenceTolerance)", {Real(tolerance)})) {
    return;
  }
  options.ConvergenceTolerance = tolerance;
  tolerance_checked = Is_Us_Customary(options) || Is_SI(options);
  Check_Tolerance(state, tolerance);
}

void Apply_Printing_Increment(RunState& state, bool&) {
  Options& options = state.model.options;
  options.b_PrintSummaryOnly = false;
  int increment = 0;
  if (!Read_Statement(state, "printing increment (PrintSummaryOnly NO)", {Int(increment)})) return;
  // Every node is printed when the increment is below 1.
  options.PrintingIncrement = increment < 1 ? 1 : increment;
}

void Apply_Interaction(RunState& state, bool&) {
  Options& options = state.model.options;
  std::string code;
  if (!Read_Statement(state, "interaction diagram design code (ComputeInteraction YES)",
                      {Text(code)})) {
    return;
  }
  code = code.substr(0, 11);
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

struct ValueOption {
  std::string_view line;
  void (*apply)(RunState&, bool& tolerance_checked);
};

constexpr ValueOption kValueOptions[] = {
    {"Loading CYCLIC", Apply_Cycles},
    {"NumberPileIncrements", Apply_Increments},
    {"IterationsLimit", Apply_Iterations},
    {"MaxDeflectionLimit", Apply_Deflection_Limit},
    {"ConvergenceTolerance", Apply_Tolerance},
    {"PrintSummaryOnly NO", Apply_Printing_Increment},
    {"ComputeInteraction YES", Apply_Interaction},
};

// Applies an option that reads a value line. Returns true when `line` was
// one of them (whether or not its value was accepted).
bool Apply_Value_Option(RunState& state, const std::string& line, bool& tolerance_checked) {
  for (const ValueOption& option : kValueOptions) {
    if (line == option.line) {
      option.apply(state, tolerance_checked);
      return true;
    }
  }
  return false;
}

// Options that set the unit system and the kind of analysis.
struct SettingOption {
  std::string_view line;
  int Options::*setting;
  int value;
};

constexpr SettingOption kSettings[] = {
    {"Units USCS", &Options::IUNITS, 1},
    {"Units SI", &Options::IUNITS, 2},
    {"ComputeEIOnly YES", &Options::i_Analysis_Type, 2},
    {"ComputeEIOnly NO", &Options::i_Analysis_Type, 3},
};

bool Apply_Setting(Options& options, const std::string& line) {
  for (const SettingOption& option : kSettings) {
    if (line == option.line) {
      options.*(option.setting) = option.value;
      return true;
    }
  }
  return false;
}

// Options the rest of the run cannot do without, checked once the whole
// section has been read (a missing line would otherwise leave them at 0).
void Check_Required_Options(RunState& state, bool tolerance_checked) {
  const Options& options = state.model.options;
  if (!Is_Us_Customary(options) && !Is_SI(options)) {
    Stop_With_Input_Problem(state, kInputErrorOptions,
                            {"The OPTIONS section does not select the unit system."},
                            "Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS section.");
    return;
  }
  if (options.i_Analysis_Type != 2 && options.i_Analysis_Type != 3) {
    Stop_With_Input_Problem(
        state, kInputErrorOptions, {"The OPTIONS section does not select the kind of analysis."},
        "Add the line \"ComputeEIOnly YES\" or \"ComputeEIOnly NO\" to the OPTIONS section.");
    return;
  }
  if (!tolerance_checked && options.ConvergenceTolerance != 0.0 &&
      !Check_Tolerance(state, options.ConvergenceTolerance)) {
    return;
  }
  if (options.i_Analysis_Type != 3) return;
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
  Options& options = state.model.options;
  bool tolerance_checked = false;
  std::string raw;
  for (;;) {
    if (!Read_Whole_Line(state, raw, "an option line or \"END OPTIONS\" (OPTIONS)")) return;
    const std::string line = Keyword_Form(raw);
    if (line == "END OPTIONS") break;
    if (!Apply_Setting(options, line) && !Apply_Value_Option(state, line, tolerance_checked)) {
      for (const SwitchOption& option : kSwitches) {
        if (line == option.line) {
          options.*(option.setting) = option.value;
          break;
        }
      }
      for (const ProfileOption& option : kProfiles) {
        if (line == option.line) {
          options.*(option.setting) = option.value;
          break;
        }
      }
    }
    RAVOK_RETURN_IF_FAILED(state);
  }
  Check_Required_Options(state, tolerance_checked);
}

std::vector<std::string_view> Option_Lines() {
  std::vector<std::string_view> lines;
  for (const SettingOption& option : kSettings) lines.push_back(option.line);
  for (const ValueOption& option : kValueOptions) lines.push_back(option.line);
  for (const SwitchOption& option : kSwitches) lines.push_back(option.line);
  for (const ProfileOption& option : kProfiles) lines.push_back(option.line);
  return lines;
}

}  // namespace ravok
