// Report page and plot records of the buckling analysis. Values are in
// internal units (in, lb, in-lb; m, kN, kN-m).
#include "report/buckling_report.h"

#include <cmath>
#include <string>

#include "analysis/run_results.h"
#include "records/pile_section.h"
#include "records/unit_system.h"
#include "report/length_study_report.h"
#include "report/plot_file.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// The same option picks both the title and the second value line, so the two must stay in step: a
// new condition needs a title here and its own case below. The shear is printed for every
// condition, because it is the prescribed load common to all three.
void Write_Head_Condition(RunState& state) {
  const BucklingControl& control = state.model.loading.buckling;
  OutputFile& report = state.report;
  static constexpr const char* kTitles[] = {
      "Pile-head Condition 0, Shear Force and Moment",
      "Pile-head Condition 1, Shear Force and Pile-head Slope",
      "Pile-head Condition 2, Shear Force and Rotational Restraint",
  };
  // Any code outside 0 to 2 is treated as condition 0, which keeps the index within the three
  // titles. A code of 3 or -1, for example, prints the shear and moment title and then the moment.
  const int option =
      control.i_HeadFixity < 0 || control.i_HeadFixity > 2 ? 0 : control.i_HeadFixity;
  Put_Line(report, kTitles[option]);
  Put_Blank_Lines(report, 1);
  Write_Head_Value(state, "Shear      = ", control.shear, HeadValue::kForce);
  switch (option) {
    case 0:
      Write_Head_Value(state, "Moment     = ", control.moment, HeadValue::kMoment);
      break;
    case 1:
      Write_Head_Value(state, "Slope      = ", control.slope, HeadValue::kSlope);
      break;
    // Reached only with option 2, since the value was limited to 0 to 2 above.
    default:
      Write_Head_Value(state, "Rot. Rest. = ", control.rotational_stiffness,
                       HeadValue::kRotationalRestraint);
      break;
  }
}

// Runtime Error 47: no trial gave a point.
void Report_No_Point(RunState& state) {
  Write_Error_Block(
      state,
      {.kind = ErrorKind::kRuntime,
       .number = 47,
       .files = BlockFiles::kReport,
       .blank_lines_before = 2,
       .stops_run = false},
      {"Problem: No computations for pile buckling were successful.",
       "         This may be due to either no pile-head loading being specified or ",
       "         by specification of pile-head loading that is too high to obtain ",
       "         a solution.",
       "Solution: Please revise the input data for control of pile buckling analyses.", ""});
  Write_Plot_Line18_None(state);
  Stop_With_Runtime_Error(state, 47);
}

// Prints one row for each computed point, including those that the fit leaves out. The values are
// printed as stored; the unit system changes only the column headings.
void Write_Points(RunState& state, const BucklingResults& buckling) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  Put_Blank_Lines(report, 2);
  Write_Lines(report,
              {"   Trial          Axial        Pile Head        Maximum        Maximum  ",
               "   Thrust         Thrust       Deflection       Moment          Shear   ",
               us ? "   Number           lbs          inches         in-lbs           lbs    "
                  : "   Number           kN           meters          kN-m            kN     ",
               "------------   ------------   ------------   ------------   ------------"});
  int k = 0;
  for (const BucklingPoint& point : buckling.points) {
    // The number is the position in the list, counted from 1. Its 8 columns and the 7 blanks make
    // 15, the same as 12 dashes and 3 spaces in the rule above, so the thrust starts under the
    // second group of dashes.
    Write_Int_Cell(report, ++k, 8);
    Put_Blanks(report, 7);
    Write_Number(report, point.thrust, 12);
    // The order of these values must match the headings: deflection, moment, shear.
    for (double value : {point.head_deflection, point.max_moment, point.max_shear}) {
      Put_Blanks(report, 3);
      Write_Number(report, value, 12);
    }
    End_Line(report);
  }
}

// The largest moment of the points against the plastic moment of section 1
// at the first thrust: p = |100 M / Mp| [%], sections of kinds 0 to 10.
void Write_Moment_Ratio(RunState& state, const BucklingResults& buckling) {
  const int kind = state.model.sections.section[0].SectionKind;
  // For other kinds of section the whole paragraph is left out, blank lines included.
  if (kind < kRectangularConcrete || kind > kOctagonalPrestressedVoid) return;
  double largest = 0.0;
  for (const BucklingPoint& point : buckling.points) {
    // Magnitudes are compared but the sign is kept: of 300000 and -900000, the second is held. The
    // sign drops out in the ratio below.
    if (std::fabs(point.max_moment) > std::fabs(largest)) largest = point.max_moment;
  }
  const double capacity = state.mei.MEI_MomentCapacity[0][0];
  // A moment of -900000 against a capacity of 1200000 gives 75.00. A capacity of zero gives 0.00
  // instead of a division by zero.
  const double p = capacity != 0.0 ? std::fabs(100.0 * largest / capacity) : 0.0;
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 1);
  Put_Text(report, "Maximum moment is ");
  Put_Fixed(report, p, 6, 2);
  Put_Line(report, "% of the plastic moment capacity of pile section 1");
  Put_Blank_Lines(report, 1);
}

// Only prints what the results record already holds; nothing is fitted here. The list of points
// must not be empty, because the first one is read for y(1).
void Write_Fit(RunState& state, const BucklingResults& buckling) {
  OutputFile& report = state.report;
  const std::string& force = state.labels.force;
  Put_Blank_Lines(report, 2);
  Put_Line(report,
           "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  Put_Blank_Lines(report, 1);
  Put_Text(report, "Pile buckling capacity estimated from hyperbolic curve = ");
  Write_Number(report, buckling.fitted_capacity, 12);
  // The remark needs at least three fitted points. With two, nothing is added even when
  // has_asymptote is false.
  Put_Line(
      report,
      " " + force + (buckling.fit_points >= 3 && !buckling.has_asymptote ? " (no asymptote)" : ""));
  Write_Labelled_Number(report, "Maximum axial thrust from analysis", buckling.max_thrust, force);
  if (buckling.limited_by_structure) {
    Write_Lines(report,
                {"", "Axial Buckling capacity is limited by the axial structural capacity of the ",
                 "pile.", ""});
  }
  // Tested independently of the structural limit, so both paragraphs can appear on one page.
  if (buckling.limited_by_thrust) {
    Write_Lines(report,
                {"", "Axial Buckling capacity is limited by the peak axial thrust reached in the ",
                 "buckling analysis.", ""});
  }
  Write_Labelled_Number(report, "Fitting parameter a (slope)", buckling.a, force);
  Write_Labelled_Number(report, "Fitting parameter b (intercept)", buckling.b, force);
  Write_Labelled_Number(report, "Lateral pile deflection at zero axial thrust, y(1)",
                        buckling.points.front().head_deflection, state.labels.length);
  Put_Label(report, "R-squared for fitted curve");
  Write_Number(report, buckling.r_squared, 12);
  End_Line(report);
  Put_Blank_Lines(report, 1);
}

void Write_Notes(RunState& state) {
  Write_Lines(state.report,
              {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
               "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
               "conditions. It is recommended that all analyses of pile buckling be performed ",
               "using the maximum pile-head loads expected for the structure in order to compute",
               "the most conservative estimate of pile buckling capacity.", "",
               "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
               "usually over-estimates the pile buckling capacity for nonlinear piles because ",
               "buckling capacity may be controlled by the development of a plastic hinge in ",
               "the pile. Please check the magnitude of maximum moment developed in the pile ",
               "and compare the value to the plastic moment capacity for the pile. If the ",
               "values are close, report the buckling capacity as the last computed value of ",
               "axial thrust for which a solution was reported. ", ""});
}

}  // namespace

// Prints the message only; the load itself is not changed here.
void Write_Buckling_Capacity_Warning(RunState& state) {
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 3);
  Write_Lines(report,
              {"WARNING:  The maximum compression loading specified for the pile buckling ",
               "          analysis exceeds the structural capacity of the pile. The maximum ",
               "          compression loading has been reduced to the axial compression ",
               "          capacity of the pile.", ""});
}

// Reads the finished buckling record, so the analysis must have filled it first. The heading, load
// and head condition come before the test for points, so they also appear on a page that ends in
// the error.
void Report_Buckling(RunState& state) {
  const BucklingResults& buckling = state.run_results.buckling;
  OutputFile& report = state.report;
  Write_Heading(report, "Results of Pile Buckling Analysis");
  Put_Text(report, "Maximum Compression Loading for Pile Buckling Analysis = ");
  Write_Number(report, buckling.max_compression, 12);
  Put_Line(report, " " + state.labels.force);
  Put_Blank_Lines(report, 1);
  Write_Head_Condition(state);
  if (buckling.points.empty()) {
    Report_No_Point(state);
    // This return keeps the empty list from Write_Fit, which reads its first element.
    return;
  }
  Write_Points(state, buckling);
  Write_Moment_Ratio(state, buckling);
  Write_Fit(state, buckling);
  Write_Notes(state);
  Write_Plot_Line17a(state, buckling.fit_points, buckling.capacity, buckling.a, buckling.b);
  // Only the leading fit_points entries go to the plot file: with 12 points and 9 fitted, the page
  // lists 12 and the plot gets indices 0 to 8. The count must not exceed the size of the list, as
  // the index is not checked here.
  for (int k = 0; k < buckling.fit_points; ++k) {
    const BucklingPoint& point = buckling.points[static_cast<std::size_t>(k)];
    Write_Plot_Line18(state, point.thrust, point.head_deflection, point.max_moment,
                      point.max_shear);
  }
}

}  // namespace ravok
