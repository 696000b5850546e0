// Bending properties of the pile sections: moment-curvature relations,
// nonlinear bending stiffness and capacities, for every axial thrust.
#pragma once

namespace ravok {

struct RunState;

// Computes and reports the bending properties of pile section `section`
// (1-based) and fills its moment-curvature tables.
void Compute_Bending_Properties(RunState& state, int section);

}  // namespace ravok
