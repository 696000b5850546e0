// The page of program options and settings at the head of the input echo.
#include <string>

#include "records/unit_system.h"
#include "report/input_echo_detail.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// Default convergence tolerance on the largest change of nodal deflection
// when the input gives none: 1e-6 in, or the same length in meters.
constexpr double kDefaultToleranceInches = 1.0e-6;
// Worked out as 1.0e-6 in x 0.0254 m/in = 2.54e-8 m. The two constants must change together, or
// the same input would converge to different tolerances in the two unit systems.
constexpr double kDefaultToleranceMeters = 2.54e-8;

// "label", "= " in column 56, a formatted real field and its unit.
void Labelled_Field(OutputFile& report, std::string_view label, const std::string& field,
                    std::string_view unit) {
  Put_Label(report, label);
  Put_Real_Text(report, field);
  Put_Text(report, " ");
  Put_Line(report, unit);
}

// Runs only for a full analysis and only reads the options. The order of the calls is the order of
// the lines in the report, and each choice that is switched off still gets a "not selected" line,
// apart from accelerated iteration.
void Echo_Analysis_Controls(RunState& state) {
  OutputFile& report = state.report;
  const Options& options = state.model.options;
  Put_Line(report, "Analysis Control Options:");
  Write_Labelled_Int(report, " - Maximum number of iterations allowed", options.IterationsLimit);
  // Shown with an exponent because a tolerance near 1e-6 would appear as 0.0000 in the
  // four-decimal fixed format used for the next line. An input of 0 is echoed here as zero, since
  // Echo_Program_Options puts in the default only after this block has been written.
  Labelled_Field(report, " - Deflection tolerance for convergence",
                 Format_Exp(options.ConvergenceTolerance, 12, 4), state.labels.length);
  Labelled_Field(report, " - Maximum allowable deflection",
                 Format_Fixed(options.MaxDeflectionLimit, 12, 4), state.labels.length);
  Write_Labelled_Int(report, " - Number of pile increments", options.NumberPileIncrements);
  // Only an input that asks for it gets the line.
  if (options.b_AcceleratedIteration) {
    Put_Line(report, " - Accelerated iteration (Anderson mixing of the nodal deflections)");
  }
  Put_Blank_Lines(report, 1);

  Put_Line(report, "Loading Type and Number of Cycles of Loading:");
  // The cycle count has a meaning only for cyclic loading, so a static run leaves it out, whatever
  // number the options hold.
  if (options.b_CyclicLoading) {
    Put_Line(report, " - Cyclic loading specified");
    Put_Label(report, " - Number of cycles of loading");
    Put_Int(report, options.NumberOfCycles, 12);
    Put_Line(report, " cycles ");
  } else {
    Put_Line(report, " - Static loading specified");
  }
  Put_Blank_Lines(report, 1);

  Put_Line(report, options.b_UsePYModifiers
                       ? " - Analysis uses p-y modification factors for p-y curves"
                       : " - Use of p-y modification factors for p-y curves not selected");
  // The remark about soil of the same type qualifies the correction, so it appears only when the
  // correction is on and the same-type flag is off. With the correction off, that flag has no
  // effect on the report.
  if (options.b_LayeringCorrection) {
    Put_Line(report, " - Analysis uses layering correction (Method of Georgiadis)");
    if (!options.b_LayeringSameType) {
      Put_Line(report, " - Layering correction is not computed if soil above is of same type");
    }
  } else {
    Put_Line(report, " - Use of layering correction not selected");
  }
  // Tells apart one profile shared by the load cases from one profile per case. There is no
  // default branch, so a new ProfileUse value would print nothing until it is given a case here
  // and in the soil movement switch below.
  switch (options.DistributedLoading) {
    case ProfileUse::kOneForAll:
      Put_Line(report,
               " - Analysis includes loading by one distributed lateral load acting on pile");
      break;
    case ProfileUse::kOnePerCase:
      Put_Line(report,
               " - Analysis includes loading by multiple distributed lateral loads acting on pile");
      break;
    case ProfileUse::kNone:
      Put_Line(report, " - No distributed lateral loads are entered");
      break;
  }
  switch (options.SoilMovement) {
    case ProfileUse::kOneForAll:
      Put_Line(report,
               " - Analysis includes loading by one lateral soil movement profile acting on pile");
      break;
    case ProfileUse::kOnePerCase:
      Put_Line(report,
               " - Analysis includes loading by multiple lateral soil movement profiles acting on "
               "pile");
      break;
    case ProfileUse::kNone:
      Put_Line(report, " - Loading by lateral soil movements acting on pile not selected");
      break;
  }
  Put_Line(report, options.b_UseTipShear
                       ? " - Analysis includes tip shear resistance for short pile or shaft"
                       : " - Input of shear resistance at the pile tip not selected");
  Put_Line(report, options.ib_ComputeKmatrix_1T0F
                       ? " - Compute pile-head foundation stiffness matrix  "
                       : " - Computation of pile-head foundation stiffness matrix not selected");
  Put_Line(report, options.b_ComputePushover
                       ? " - Compute push-over analysis of pile for specified deflections"
                       : " - Push-over analysis of pile not selected");
  Put_Line(report, options.b_ComputeBuckling
                       ? " - Compute buckling analysis of pile for specified loading"
                       : " - Buckling analysis of pile not selected");
  Put_Blank_Lines(report, 1);
}

// With full_analysis false, the lines on pile response and p-y curves are skipped, because a run
// that computes only bending properties has no such results. The decimal symbol and the report
// width are stated for both kinds of run.
void Echo_Output_Options(RunState& state, bool full_analysis) {
  OutputFile& report = state.report;
  const Options& options = state.model.options;
  Put_Line(report, "Output Options:");
  // The decimal symbol comes from the run state and not from the model options, unlike the other
  // settings on this page.
  Put_Line(report, state.decimal_comma
                       ? " - Output files use decimal commas to denote decimal symbols."
                       : " - Output files use decimal points to denote decimal symbols.");
  if (full_analysis) {
    // The printing increment matters only when values are listed along the pile, so the
    // summary-only branch does not echo it.
    if (options.b_PrintSummaryOnly) {
      Put_Line(report,
               " - Report only summary tables of pile-head deflection, maximum bending moment,");
      Put_Line(report, "   and maximum shear force in output report file.");
    } else {
      Put_Line(report, " - Values of pile-head deflection, bending moment, shear force, and ");
      Put_Line(report, "   soil reaction are printed for full length of pile.");
      Put_Label(report, " - Printing Increment (nodal spacing of output points)");
      Put_Int(report, options.PrintingIncrement, 0);
      End_Line(report);
    }
    // Stands outside the summary test on purpose of output: p-y curves are reported by their own
    // option, so a summary-only run still states whether they are printed.
    Put_Line(report,
             options.b_PrintPYCurves
                 ? " - p-y curves computed and reported at user-specified depths"
                 : " - No p-y curves to be computed and reported for user-specified depths");
  }
  if (options.b_NarrowReport) {
    Put_Line(report, " - Print using narrow report formats");
    Put_Line(report,
             "   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    Put_Line(report, " - Print using wide report formats");
  }
}

}  // namespace

// Takes the options by non-const reference because, besides printing, it replaces a zero
// convergence tolerance. Code that needs the effective tolerance must therefore run after this
// call; code that runs earlier sees the value as read from the input.
void Echo_Program_Options(RunState& state) {
  OutputFile& report = state.report;
  Options& options = state.model.options;
  // Analysis type 2 computes nonlinear bending properties only. Every other value is treated as a
  // full analysis, and the flag decides both the computation line below and which option blocks
  // follow.
  const bool full_analysis = options.i_Analysis_Type != 2;
  Write_Heading(report, "Program Options and Settings");
  Put_Line(report, "Computational Options:");
  if (!full_analysis) {
    Put_Line(report, " - Compute nonlinear bending properties of pile only");
  } else if (options.b_UseLRFD) {
    Put_Line(report, " - Use Load and Resistance Factors (LRFD) in computations");
  } else {
    Put_Line(report, " - Use unfactored loads in computations (conventional analysis)");
  }
  Put_Line(report, "Engineering Units Used for Data Input and Computations:");
  Put_Line(report, Is_Us_Customary(options)
                       ? " - US Customary System Units (pounds, feet, inches)"
                       : " - International System Units (kilonewtons, meters, millimeters)");
  Put_Blank_Lines(report, 1);
  // The load factor choice and the control block belong to the pile solution, so a bending-only
  // run goes straight on to the output options.
  if (full_analysis) Echo_Analysis_Controls(state);
  Echo_Output_Options(state, full_analysis);

  // Only an exact zero counts as "not given"; any other value is kept as it is, however small. The
  // test comes after both echo blocks, so the page first shows the user's own input and then the
  // note on its replacement.
  if (options.ConvergenceTolerance == 0.0) {
    if (Is_Us_Customary(options)) {
      options.ConvergenceTolerance = kDefaultToleranceInches;
      Put_Line(report,
               "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
      Put_Blank_Lines(report, 1);
    } else {
      // The SI default is set without a note, so in an SI report the zero echoed above is the only
      // trace of the replacement.
      options.ConvergenceTolerance = kDefaultToleranceMeters;
    }
  }
  Put_Blank_Lines(report, 2);
}

}  // namespace ravok
