// Equilibrium check of the finite-difference solution of the beam-column
//   (R y'')'' + Q y'' + Es y = w,   M = R y'',   V = M' + Q y',
// so that V' = w - Es y = q and M' = V - Q y'. Integrating q down the pile
// from the pile-head shear gives a running shear Vr, and integrating
// Vr - Q y' from the pile-head moment a running moment Mr; their differences
// from the shear and moment derived from the deflections are the lateral
// force and moment imbalances.
//
// The integrals follow the difference equations of Reese and Matlock (1956)
// rather than the continuous ones, so that an exact solution of the
// equations balances to round-off whatever the increment length:
// with the shear between nodes V(i-1/2) = [M(i) - M(i-1)] / h
// + Q [y(i) - y(i-1)] / h, the equation of node i reads
// V(i+1/2) - V(i-1/2) = h q(i), and the central-difference shear of node i
// is the mean of the two shears around it. Hence
//   Vr(i) = Vr(i-1) + h [q(i-1) + q(i)] / 2             (trapezoidal rule)
//   Mr(i) = Mr(i-1) + h [Vr(i-1) + h q(i-1) / 2] - Q [y(i) - y(i-1)].
// A plain trapezoidal rule for the moment would differ from the difference
// solution by h^2 [q(i) - q(1)] / 4, tens of thousands of in-lbs for a 12-in
// increment in firm soil, and would flag every such solution as suspect.
#include "report/results_verification.h"

#include <cmath>
#include <string>

#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

// 1 in-lb in kN-m: 4.4482216e-3 kN x 0.0254 m, rounded as the limit is stated.
constexpr double kSiMomentLimit = 0.00011298;

void Keep_Largest(double value, int node, double& largest, int& largest_node) {
  if (std::fabs(value) > std::fabs(largest)) {
    largest = value;
    largest_node = node;
  }
}

// "label", the magnitude as E12.5, the unit and, when a node is given,
// " at node " and its number.
void Put_Imbalance(OutputFile& file, const char* label, double value, const char* unit, int node) {
  Put_Text(file, label);
  Put_Exp(file, std::fabs(value), 12, 5);
  Put_Text(file, unit);
  if (node > 0) Put_Text(file, " at node " + std::to_string(node));
  End_Line(file);
}

// Warning 5501 in the report.
void Write_Report_Warning(RunState& state, const EquilibriumCheck& check, bool us) {
  OutputFile& report = state.report;
  if (us) {
    Write_Lines(report,
                {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                 "Problem: The force and moment imbalances may be too large for a good solution.",
                 "", "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within three nodal points of the top of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Solution: Please examine curves and printed output for deflection, moment, ",
                 "shear force, and number of iterations to determine if computed values are ",
                 "reasonable. If the shear force shows large changes, increase the number of ",
                 "pile increments and repeat the analysis.", ""});
  } else {
    Write_Lines(report,
                {"", "", "**** Warning - Possible Solution Error 5501 ****", "",
                 "Force and moment imbalances may be too large for a good solution.", "",
                 "The cause of the imbalance may be due to extreme changes in magnitude",
                 "of nonlinear bending stiffness within the top three nodal points of the pile",
                 "which may affect the finite difference computation of shear force.", "",
                 "Please examine curves and printed output for deflection, moment, shear force,",
                 "and number of iterations to determine if computed values are reasonable.",
                 "If the shear force shows large changes, increase the number of nodal points",
                 "(pile increments) and repeat the analysis.", ""});
  }
  Put_Imbalance(report,
                "Maximum internal moment imbalance for pile        = ", check.max_moment_imbalance,
                us ? " in-lbs" : " kN-m", 0);
  Put_Imbalance(report,
                "Maximum internal lateral force imbalance for pile = ", check.max_force_imbalance,
                us ? " lbs" : " kN", 0);
}

// Warning 550 in the runtime message file.
void Write_Message_Warning(RunState& state, const EquilibriumCheck& check, bool us) {
  OutputFile& messages = state.messages;
  Write_Lines(messages,
              {"", "",
               us ? "**** Warning - POSSIBLE Solution ERROR 550 ****"
                  : "**** Warning - Possible Solution Error 550 ****",
               "", "Force and moment imbalances may be too large for a good solution.", "",
               "The cause of the imbalance may be due to extreme changes in magnitude",
               "of nonlinear bending stiffness within three nodal points of the top of the pile",
               "which may affect the finite difference computation of shear force.", "",
               "Please examine curves and printed output for deflection, moment, shear force,",
               "and number of iterations to determine if computed values are reasonable.",
               "If the shear force shows large changes, increase the number of nodal points",
               "(pile increments) and repeat the analysis.", ""});
  Put_Imbalance(messages, "Maximum internal moment imbalance for pile solution         = ",
                check.max_moment_imbalance, us ? " in-lbs" : " kN-m", check.moment_node);
  Put_Imbalance(messages, "Maximum internal lateral force imbalance for pile  solution = ",
                check.max_force_imbalance, us ? " lbs" : " kN", check.force_node);
}

}  // namespace

double fn_Moment_Imbalance_Limit(bool us_units) { return us_units ? 1.0 : kSiMomentLimit; }

void Start_Equilibrium_Check(EquilibriumCheck& check, double head_shear, double head_moment,
                             double head_load, double head_y) {
  check = EquilibriumCheck{};
  check.running_shear = head_shear;
  check.running_moment = head_moment;
  check.previous_load = head_load;
  check.previous_y = head_y;
}

void Update_Equilibrium_Check(EquilibriumCheck& check, int i, double h, double thrust, double y,
                              double load, double shear, double moment) {
  const double shear_between = check.running_shear + 0.5 * h * check.previous_load;
  check.running_moment += h * shear_between - thrust * (y - check.previous_y);
  check.running_shear += 0.5 * h * (check.previous_load + load);
  check.previous_load = load;
  check.previous_y = y;
  if (i < 3) return;
  Keep_Largest(check.running_shear - shear, i, check.max_force_imbalance, check.force_node);
  Keep_Largest(check.running_moment - moment, i, check.max_moment_imbalance, check.moment_node);
}

void Write_Output_Verification(RunState& state, const EquilibriumCheck& check) {
  const bool us = Is_Us_Customary(state.model.options);
  if (std::fabs(check.max_moment_imbalance) <= fn_Moment_Imbalance_Limit(us)) {
    if (!state.model.options.ib_ComputeKmatrix_1T0F) {
      Write_Lines(state.report,
                  {"",
                   "Output Verification: Computed forces and moments are within specified "
                   "convergence limits.",
                   ""});
    }
    return;
  }
  // Not tallied as a warning: the return value of the run keeps its meaning
  // for the host (0 for a clean run).
  Write_Report_Warning(state, check, us);
  Write_Message_Warning(state, check, us);
}

}  // namespace ravok
