// Report page and plot records of the pile-length study. Values are in
// internal units (in, lb, in-lb; m, kN, kN-m) except the pile lengths of the
// table, in feet in US customary runs.
#include "report/length_study_report.h"

#include <string>
#include <vector>

#include "analysis/run_results.h"
#include "records/unit_system.h"
#include "report/plot_file.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

const std::string kRule(80, '-');

void Write_Boundary_Condition(RunState& state, const LoadCase& input) {
  OutputFile& report = state.report;
  static constexpr const char* kTitles[] = {
      "Boundary Condition Type 1, Shear and Moment",
      "Boundary Condition Type 2, Shear and Slope",
      "Boundary Condition Type 3, Shear and Rotational Restraint",
      "Boundary Condition Type 4, Deflection and Moment",
      "Boundary Condition Type 5, Deflection and Slope",
  };
  const int type = input.i_Type_BC < 1 || input.i_Type_BC > 5 ? 1 : input.i_Type_BC;
  Put_Line(report, kTitles[type - 1]);
  Put_Blank_Lines(report, 1);
  if (type <= 3) {
    Write_Head_Value(state, "Shear      = ", input.value1, HeadValue::kForce);
  } else {
    Write_Head_Value(state, "Deflection = ", input.value1, HeadValue::kDeflection);
  }
  switch (type) {
    case 1:
    case 4:
      Write_Head_Value(state, "Moment     = ", input.value2, HeadValue::kMoment);
      break;
    case 3:
      Write_Head_Value(state, "Rot. Rest. = ", input.value2, HeadValue::kRotationalRestraint);
      break;
    default:
      Write_Head_Value(state, "Slope      = ", input.value2, HeadValue::kSlope);
      break;
  }
  Write_Head_Value(state, "Axial Load = ", input.axial_thrust, HeadValue::kForce);
}

void Write_Points(RunState& state, int c, const std::vector<LengthStudyPoint>& points) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  Put_Blank_Lines(report, 2);
  // The unit texts are the page's own, "ln-lbs" included.
  Write_Lines(report, {"    Pile       Pile Head       Maximum       Maximum",
                       "   Length      Deflection      Moment         Shear ",
                       us ? "    feet         inches        ln-lbs          lbs "
                          : "   meters        meters         kN-m           kN  ",
                       "------------  ------------  ------------  ------------"});
  const double length_scale = us ? 1.0 / kInchesPerFoot : 1.0;  // in -> ft
  for (const LengthStudyPoint& point : points) {
    Write_Number(report, point.pile_length * length_scale, 11);
    Write_Number(report, point.head_deflection, 14);
    Write_Number(report, point.max_moment, 14);
    Write_Number(report, point.max_shear, 14);
    End_Line(report);
  }
  Write_Plot_Line11a(state, c, static_cast<int>(points.size()));
  for (const LengthStudyPoint& point : points) {
    Write_Plot_Line12(state, point.pile_length, point.head_deflection, point.max_moment,
                      point.max_shear);
  }
}

}  // namespace

void Write_Head_Value(RunState& state, std::string_view label, double value, HeadValue kind) {
  OutputFile& report = state.report;
  const std::string moment_unit = state.labels.length + "-" + state.labels.force;
  Put_Text(report, label);
  switch (kind) {
    case HeadValue::kForce:
      Put_Fixed(report, value, 15, 0);
      Put_Line(report, " " + state.labels.force);
      return;
    case HeadValue::kMoment:
      Put_Fixed(report, value, 15, 0);
      Put_Line(report, " " + moment_unit);
      return;
    case HeadValue::kSlope:
      Put_Fixed(report, value, 15, 5);
      End_Line(report);
      return;
    case HeadValue::kRotationalRestraint:
      Put_Exp(report, value, 15, 7);
      Put_Line(report, " " + moment_unit + "/Radian");
      return;
    case HeadValue::kDeflection:
      Put_Fixed(report, value, 15, 5);
      Put_Line(report, " " + state.labels.length);
      return;
  }
}

void Report_Length_Study(RunState& state, int c) {
  OutputFile& report = state.report;
  const LoadCase& input = state.model.loading.load_cases[static_cast<std::size_t>(c - 1)];
  const std::vector<LengthStudyPoint>& points =
      state.run_results.cases[static_cast<std::size_t>(c - 1)].length_study;
  Put_Blank_Lines(report, 2);
  Put_Line(report, kRule);
  Put_Blanks(report, 12);
  Put_Line(report, "Pile-head Deflection vs. Pile Length for Load Case " + std::to_string(c));
  Put_Line(report, kRule);
  Put_Blank_Lines(report, 1);
  Write_Boundary_Condition(state, input);
  if (!points.empty()) {
    Write_Points(state, c, points);
    return;
  }
  Put_Blank_Lines(report, 2);
  Write_Lines(report,
              {"No computations for top deflection vs. pile length were successful for this "
               "load case.",
               "", "Results of last two iterations:", ""});
  Write_Plot_Line11b(state, c);
}

}  // namespace ravok
