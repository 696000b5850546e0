// One linear solution of the laterally loaded pile by central finite
// differences, and the results (slope, moment, shear, stress) derived from
// the deflections node by node.
#pragma once

#include <array>

#include "records/limits.h"
#include "records/solver_state.h"

namespace ravok {

struct RunState;
struct SolverState;

// Forms and solves the equations for the current stiffnesses, soil moduli,
// loads and pile-head condition; writes the deflections and the convergence
// measures. Raises Runtime Error 11 on a small pivot of the head system.
void Solve_Pile(RunState& state, int iteration);

// The convergence measures of a new nonlinear solution, cleared. The work
// arrays of the elimination are not: every solution writes each entry it
// reads before reading it.
void Clear_Convergence_Measures(SolverState& solver);

// Slope, moment, shear and combined stress of node i (call for i = 1, 2, ...
// in order: the shear of node i uses the moment of node i - 1).
void Compute_Node_Results(RunState& state, int i);

// Shear at the pile head from the deflections about it, R(1) [y(3) - 2y(2)
// + 2y(0) - y(-1)] / (2h^3) + Q S(1), with S(1) the central-difference
// slope: the shear the difference equations balance at node 1, whatever
// the head condition prescribes.
double fn_Head_Shear_From_Deflections(const RunState& state);

// Gauss elimination without row exchanges of the n x n system (n = 4 or 5)
// in state.solver.A, rhs -> x. Raises Runtime Error 11 on a pivot below
// 1e-50 in magnitude; returns false then.
bool Gauss_Solve(RunState& state, int n);

// Pile-head system of the current solution (after the elimination from the
// tip): writes y(2), y(1), y(0) and y(-1) for the boundary-condition type of
// state.head. Returns false, leaving the deflections untouched, when the
// Gauss solve raised Runtime Error 11.
bool Solve_Head_System(RunState& state);

}  // namespace ravok
