// The pile-head stiffness matrix: the secant stiffnesses of the pile head as
// functions of the load level, from two series of nonlinear solutions. The
// first series pushes the head with its rotation held at zero and gives
// K22 = |V / y| and K32 = |M / y|; the second turns the head with its
// deflection held at zero and gives K23 = |V / theta| and K33 = |M / theta|
// (forces lb or kN, moments in-lb or kN-m, deflections in or m, rotations
// radians).
#pragma once

#include "analysis/analysis_steps.h"

namespace ravok {

struct RunState;

// Load level k of n rising to vmax: logarithmic (distribution 0) v(1) =
// vmax / n, v(k) = v(1) + (vmax - v(1)) ln k / ln n; arithmetic
// (distribution 1) v(k) = k vmax / n. The last level is vmax exactly.
double fn_Stiffness_Step_Value(int distribution, int k, int n, double vmax);

// The 2n steps of the control data ("FOUNDATION STIFFNESS"), with the axial
// thrust of load case 1 in every step:
//   method 0: type 2, shear v(k) up to load case 1's value 1, slope 0; then
//             type 4, deflection 0, moment v(k) up to its value 2;
//   method 1: type 5, deflection v(k) up to load case 1's computed head
//             deflection, slope 0; then type 5, deflection 0, slope v(k) up
//             to its computed head rotation;
//   method 2: as method 1 with the input maxima.
// In method 0 a maximum below 1e-7 in magnitude becomes 10 lb (0.0444822
// kN) of shear or 1 in-lb (0.0001129848 kN-m) of moment.
void Build_Stiffness_Steps(const RunState& state, StepTable& steps);

// K = |numerator / denominator|, or 0 when the denominator is 0.
double fn_Stiffness_Ratio(double numerator, double denominator);

}  // namespace ravok
