// Equilibrium check of a load case's solution: the shear and moment found by
// integrating the net lateral load down the pile from the pile-head values,
// compared node by node with the shear and moment derived from the
// deflections. Large differences point to an inaccurate solution.
#pragma once

namespace ravok {

struct RunState;

// Running integrals and the largest imbalances of one load case (internal
// units: forces in lbs or kN, moments in in-lbs or kN-m).
struct EquilibriumCheck {
  double running_shear = 0.0;        // Vr at the previous node
  double running_moment = 0.0;       // Mr at the previous node
  double previous_load = 0.0;        // net lateral load q = w - Es y at the previous node
  double previous_y = 0.0;           // deflection of the previous node
  double max_force_imbalance = 0.0;  // signed value of largest magnitude
  int force_node = 0;
  double max_moment_imbalance = 0.0;
  int moment_node = 0;
};

// Starts the integration at node 1 from the pile-head shear and moment
// computed from the deflections.
void Start_Equilibrium_Check(EquilibriumCheck& check, double head_shear, double head_moment,
                             double head_load, double head_y);

// Carries the integration from node i - 1 to node i (i >= 2) and, for nodes
// 3 to m, compares with the shear V and moment M of node i. `load` is the net
// lateral load w - Es y of node i, `h` the increment length and `thrust` the
// axial thrust.
void Update_Equilibrium_Check(EquilibriumCheck& check, int i, double h, double thrust, double y,
                              double load, double shear, double moment);

// Writes the verification line, or warning 5501 to the report and warning
// 550 to the runtime message file when the moment imbalance exceeds the
// limit (1 in-lb, or the same moment in kN-m).
void Write_Output_Verification(RunState& state, const EquilibriumCheck& check);

// Limit of the moment imbalance in internal units (1 in-lb = 0.00011298 kN-m).
double fn_Moment_Imbalance_Limit(bool us_units);

}  // namespace ravok
