// Nodal bending stiffness from the moment-curvature tables: during the
// iteration of a load case every node of a nonlinear section gets the secant
// stiffness EI = M / phi of its section's M-EI curve at the node's current
// curvature, interpolated between the curves of the two neighbouring axial
// thrusts; nodes of elastic-plastic sections that reach their plastic moment
// get Mp / phi; elastic sections keep their elastic stiffness.
#pragma once

namespace ravok {

struct RunState;

// Runtime Error 49 (stable; listed in docs/engine-interface.md): a nonlinear
// section whose moment-curvature table holds no curve for the thrust of the
// load case, raised before any row of it is read.
inline constexpr int kRuntimeErrorNoCurve = 49;

// Column of the moment-curvature tables for axial thrust Q, given in the
// table's thrust unit (kips in US customary runs, kN in SI): 1 when
// Q <= T(1); the t with T(t) <= Q < T(t+1); nThrusts when Q >= T(nThrusts).
// 1 when the tables hold no thrust.
int fn_Thrust_Index(const RunState& state, double Q);

// Absolute curvature |y(i+1) - 2 y(i) + y(i-1)| / h^2 of node i from the
// latest deflections (node 1 uses the phantom deflection above the head);
// 0 at the tip, where the moment is zero.
double fn_Node_Curvature(const RunState& state, int node);

// Section of the node at distance x along the pile: the first section whose
// bottom is at or below x (the last section when x lies below them all).
int fn_Node_Section(const RunState& state, double x);

// Bending stiffness of node `node` (internal units, lb-in^2 or kN-m^2) from
// the curve of section `section` at thrust index `thrust_index`, for the
// node's moment `moment` in the table's units (in-kips or kN-m). Sets
// EI_Initial(node) to the curve's first stiffness, and b_BeyondCurve(node)
// and b_AnyBeyondCurve when the curvature lies at or beyond the curve's end.
double fn_Table_Stiffness(RunState& state, int node, int section, int thrust_index, double moment);

// Rewrites EI_Node, EI_Initial and b_BeyondCurve of every node (and sets
// b_AnyBeyondCurve) from the latest solution, for thrust index
// `thrust_index` and axial thrust Q (kips or kN). Runs only when the
// analysis computes the pile response (analysis type 3 or more). A node of
// a nonlinear section whose table lacks a curve it needs ends the run with
// Runtime Error 49.
void Update_Nodal_Stiffness(RunState& state, int thrust_index, double Q);

}  // namespace ravok
