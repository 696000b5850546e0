// One linear solution of the laterally loaded pile.
//
// The pile is a beam-column on Winkler springs,
//   (R y'')'' + Q y'' + Es y = w,
// with R = EI (F L^2), Q the axial thrust (F, compression positive), Es the
// secant soil modulus (F / L^2) and w the distributed lateral load (F / L).
// Central differences on a grid of increment h give, at node i (q = Q h^2),
//   R(i-1) y(i-2) - [2R(i-1) + 2R(i) - q] y(i-1)
//     + [R(i-1) + 4R(i) + R(i+1) - 2q + Es(i) h^4] y(i)
//     - [2R(i) + 2R(i+1) - q] y(i+1) + R(i+1) y(i+2) = w(i) h^4,
// the beam-column on an elastic foundation (Hetenyi, 1946) in the central
// difference form of Reese and Matlock (1956). The pentadiagonal system is
// solved by a forward elimination
// from the tip to the head that leaves the recurrence
//   y(i) = b(i) y(i-1) - a(i) y(i-2) + d(i) + t(i),
// a small dense system for the pile-head conditions, and a back-substitution
// from the head down.
#include <cmath>

#include "analysis/fd_solver.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Tip shear force Vt (F) for the tip deflection of the previous solution:
// the tip shear table (tip deflection, shear force) interpolated linearly at
// |y|, the first segment extended below its first point, the last shear
// kept beyond the last point; Vt takes the sign of y.
double Tip_Shear_Force(const RunState& state, double tip_deflection) {
  if (!state.model.options.b_UseTipShear) return 0.0;
  const TipShearCurve& curve = state.model.loading.tip_shear;
  const int n = curve.nPoints;
  if (n < 2) return 0.0;
  const double y = std::fabs(tip_deflection);
  double shear = curve.shear[n - 1];
  for (int k = 1; k < n; ++k) {  // 0-based k: table points k-1 and k
    if (y <= curve.displacement[k]) {
      const double dy = curve.displacement[k] - curve.displacement[k - 1];
      const double dv = curve.shear[k] - curve.shear[k - 1];
      shear = dy != 0.0 ? curve.shear[k - 1] + (y - curve.displacement[k - 1]) * dv / dy
                        : curve.shear[k];
      break;
    }
  }
  return tip_deflection < 0.0 ? -shear : shear;
}

// Stiffnesses of the equations: R(0) .. R(m+1). The stiffness of node 2 is
// replaced by that of node 1 (in the node table as well, so that the results
// use the same value); above the head and below the tip the end values are
// repeated.
void Set_Equation_Stiffnesses(RunState& state) {
  NodeTable& nodes = state.nodes;
  SolverState& s = state.solver;
  const int m = nodes.nNodes;
  nodes.EI_Node[2] = nodes.EI_Node[1];
  for (int i = 1; i <= m; ++i) s.R[i] = nodes.EI_Node[i];
  s.R[0] = s.R[1];
  s.R[m + 1] = s.R[m];
}

// Forward elimination from the tip (node m) to the head (node 1). The tip
// carries zero moment, y(m+1) = 2 y(m) - y(m-1), and the shear Vt; both are
// eliminated from the equations of nodes m and m-1. The denominators are
// the pivots of the elimination: positive while the pile is stable under its
// thrust. The deepest one that is not is recorded for the iteration to
// report; a zero one gives non-finite deflections, which the iteration also
// detects.
void Eliminate_From_Tip(RunState& state) {
  const NodeTable& nodes = state.nodes;
  SolverState& s = state.solver;
  const int m = nodes.nNodes;
  const double h = nodes.h;
  const double h3 = h * h * h;
  const double h4 = h3 * h;
  const double q = state.head.Q * h * h;
  const auto& R = s.R;
  auto& a = s.a;
  auto& b = s.b;
  auto& d = s.d;
  auto& t = s.t;
  int unstable_node = 0;

  // Tip node m.
  double den = R[m] + R[m - 1] + nodes.Es_Node[m] * h4 - 2.0 * q;
  a[m] = (R[m] + R[m - 1]) / den;
  b[m] = 2.0 * (R[m] + R[m - 1] - q) / den;
  d[m] = nodes.distributed_load[m] * h4 / den;
  t[m] = -2.0 * s.Vt * h3 / den;
  if (!(den > 0.0)) unstable_node = m;

  // Node m-1.
  double g = 2.0 * R[m - 1] - q;
  den = R[m - 2] + 4.0 * R[m - 1] + nodes.Es_Node[m - 1] * h4 - 2.0 * q - b[m] * g;
  a[m - 1] = R[m - 2] / den;
  b[m - 1] = (2.0 * (R[m - 1] * (1.0 - a[m]) + R[m - 2]) - (1.0 - a[m]) * q) / den;
  d[m - 1] = (nodes.distributed_load[m - 1] * h4 + g * d[m]) / den;
  t[m - 1] = g * t[m] / den;
  if (!(den > 0.0) && unstable_node == 0) unstable_node = m - 1;

  // Nodes m-2 .. 1.
  for (int i = m - 2; i >= 1; --i) {
    const double r_up = R[i - 1];
    const double r_i = R[i];
    const double r_down = R[i + 1];
    g = 2.0 * r_i + (2.0 - b[i + 2]) * r_down - q;
    den = (2.0 * r_i - q) * (2.0 - b[i + 1]) + nodes.Es_Node[i] * h4 + r_up +
          ((1.0 - a[i + 2]) - b[i + 1] * (2.0 - b[i + 2])) * r_down;
    a[i] = r_up / den;
    b[i] = (2.0 * (r_i + r_up) - (1.0 - a[i + 1]) * q -
            (2.0 * r_i + (2.0 - b[i + 2]) * r_down) * a[i + 1]) /
           den;
    d[i] = (nodes.distributed_load[i] * h4 + g * d[i + 1] - r_down * d[i + 2]) / den;
    t[i] = (g * t[i + 1] - r_down * t[i + 2]) / den;
    if (!(den > 0.0) && unstable_node == 0) unstable_node = i;
  }
  s.non_positive_pivot_node = unstable_node;
}

}  // namespace

void Clear_Convergence_Measures(SolverState& solver) {
  solver.dYmax = 0.0;
  solver.dYmax_node = 0;
  solver.delta_dYmax = 0.0;
  solver.previous_dYmax = 0.0;
  solver.Vt = 0.0;
  solver.non_positive_pivot_node = 0;
}

void Solve_Pile(RunState& state, int iteration) {
  NodeTable& nodes = state.nodes;
  SolverState& s = state.solver;
  const int m = nodes.nNodes;

  if (iteration <= 1) s.previous_dYmax = 0.0;
  s.Vt = Tip_Shear_Force(state, iteration <= 1 ? 0.0 : Y(nodes, m));

  Set_Equation_Stiffnesses(state);
  Eliminate_From_Tip(state);

  const double old_y1 = Y(nodes, 1);
  const double old_y2 = Y(nodes, 2);
  if (!Solve_Head_System(state)) return;

  // Back-substitution down the pile, tracking the largest change of
  // deflection from the previous solution (ties keep the upper node).
  double largest = std::fmax(std::fabs(Y(nodes, 1) - old_y1), std::fabs(Y(nodes, 2) - old_y2));
  int largest_node = 2;
  for (int i = 3; i <= m; ++i) {
    const double old_y = Y(nodes, i);
    const double y = s.d[i] + s.t[i] + s.b[i] * Y(nodes, i - 1) - s.a[i] * Y(nodes, i - 2);
    Y(nodes, i) = y;
    const double change = std::fabs(y - old_y);
    if (change > largest) {
      largest = change;
      largest_node = i;
    }
  }
  Y(nodes, m + 1) = 2.0 * Y(nodes, m) - Y(nodes, m - 1);

  s.dYmax = largest;
  s.dYmax_node = largest_node;
  s.delta_dYmax = std::fabs(largest - s.previous_dYmax);
  s.previous_dYmax = largest;
}

}  // namespace ravok
