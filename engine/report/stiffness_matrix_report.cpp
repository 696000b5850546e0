// Report tables and plot records of the pile-head stiffness matrix. Values
// are in internal units: in, lb, in-lb, lb/in, in-lb/in, lb/rad, in-lb/rad
// (US customary) or m, kN, kN-m, kN/m, kN-m/m, kN/rad, kN-m/rad (SI).
#include "report/stiffness_matrix_report.h"

#include <cmath>
#include <string>

#include "analysis/run_results.h"
#include "records/unit_system.h"
#include "report/plot_file.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

const std::string kRule(80, '-');
// Each group is two blanks and 11 dashes, 13 characters in all, so it lines up with the width of
// 13 that Write_Rows gives each number; six groups make a 78-character line.
constexpr const char* kDashes =
    "  -----------  -----------  -----------  -----------  -----------  -----------";

// States where the displacements came from and how the first table was loaded. Method 0 and method
// 1 have their own basis line and any other value falls to the input-values line, but the loading
// text only separates 0 (Type 2) from the rest (Type 5).
void Write_Method(RunState& state, int method) {
  const char* basis =
      method == 0   ? "Computations are based on the pile-head loads defined in Load Case 1"
      : method == 1 ? "Computations are based on the maximum displacements computed in Load Case 1"
                    : "Computations are based on input pile-head deflection and rotation values.";
  Write_Lines(state.report, {basis, "", ""});
  if (method == 0) {
    Write_Lines(state.report,
                {"The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ",
                 "shear force and rotation (Type 2) pile-head condition. "});
  } else {
    Write_Lines(state.report,
                {"The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
                 "and rotation (Type 5) pile-head condition. "});
  }
}

// Rows first..last (1-based steps) that were computed: y, |theta|, |V|,
// |M| and the two stiffnesses of the step; then the line for a series that
// ended early.
void Write_Rows(RunState& state, int first, int last, bool pushed) {
  const StiffnessMatrixResults& matrix = state.run_results.stiffness_matrix;
  const int n = matrix.points;
  OutputFile& report = state.report;
  // Stays true for an empty range, so with n = 0 the table has headings but neither rows nor the
  // closing line.
  bool all = true;
  for (int j = first; j <= last; ++j) {
    const StiffnessStep& step = matrix.steps[static_cast<std::size_t>(j - 1)];
    if (!step.computed) {
      all = false;
      // Skips the step instead of ending the loop, so a computed step after a gap is still
      // printed; the gap is reported once, below the rows.
      continue;
    }
    // The steps of both series lie end to end in `steps`, while one curve point holds the
    // stiffnesses of both. With n = 10, step 3 reads steps[2] and curve[2], and step 13 of the
    // second series reads steps[12] and again curve[2].
    const StiffnessPoint& point = matrix.curve[static_cast<std::size_t>((pushed ? j : j - n) - 1)];
    // The deflection keeps its sign; rotation, shear and moment are printed as magnitudes.
    for (double value : {step.ytop, std::fabs(step.theta), std::fabs(step.V), std::fabs(step.M),
                         pushed ? point.K22 : point.K23, pushed ? point.K32 : point.K33}) {
      Write_Number(report, value, 13);
    }
    End_Line(report);
  }
  if (!all) Put_Line(report, "Remaining steps not computed");
}

}  // namespace

void Report_Stiffness_Matrix(RunState& state) {
  const StiffnessMatrixResults& matrix = state.run_results.stiffness_matrix;
  const int n = matrix.points;
  const bool us = Is_Us_Customary(state.model.options);
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  Put_Line(report, kRule);
  Put_Blanks(report, 19);
  Put_Line(report, "Computed Pile-head Stiffness Matrix Values");
  Put_Blanks(report, 18);
  Put_Line(report, "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  Put_Line(report, kRule);
  Put_Blank_Lines(report, 1);
  Write_Method(state, matrix.method);

  Write_Plot_Line14(state, n);
  for (const StiffnessPoint& point : matrix.curve) Write_Plot_Line15(state, point);

  Write_Lines(
      report,
      {"", "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)", "",
       "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
       "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
       us ? "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. "
          : "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
       kDashes});
  // Steps 1 to n fill the K[2,2] and K[3,2] table.
  Write_Rows(state, 1, n, true);

  // Only method 0 loads the two series differently, Type 2 above and Type 4 here; the other
  // methods name Type 5 for both.
  Write_Lines(
      report,
      {"", "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
       matrix.method == 0 ? "and moment (Type 4) pile-head condition. "
                          : "and rotation (Type 5) pile-head condition. ",
       "", "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)", "",
       "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  "});
  if (us) {
    Write_Lines(report,
                {"   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
                 "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad "});
  } else {
    Write_Lines(report,
                {"   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
                 "     meters       radians       kN           kN-m        kN/rad      kN-m/rad "});
  }
  Put_Line(report, kDashes);
  // The second half of `steps`, for example 11 to 20 when n = 10; `false` selects K[2,3] and
  // K[3,3] and shifts the curve index back by n.
  Write_Rows(state, n + 1, 2 * n, false);
  Put_Blank_Lines(report, 1);
}

}  // namespace ravok
