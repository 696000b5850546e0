// Analyses that repeat the load-case iteration in loops of their own.
#pragma once

namespace ravok {

struct RunState;

// Pile-head stiffness matrix from load case 1.
void Compute_Stiffness_Matrix(RunState& state);

// Push-over analysis of the pile head.
void Compute_Pushover(RunState& state);

// Buckling analysis under increasing axial thrust.
void Compute_Buckling(RunState& state);

}  // namespace ravok
