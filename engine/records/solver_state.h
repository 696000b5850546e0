// The finite-difference solver's work storage and convergence measures, and
// the results at the nodes derived from the latest deflections (internal
// units: in, lb, in-lb, psi; m, kN, kN-m, kPa).
#pragma once

#include <array>

#include "records/limits.h"

namespace ravok {

// Work storage and convergence measures of the solver, kept between calls of
// one load case.
struct SolverState {
  double dYmax = 0.0;           // largest |change of deflection| of the latest solution
  int dYmax_node = 0;           // its node
  double delta_dYmax = 0.0;     // |dYmax - dYmax of the previous solution|
  double previous_dYmax = 0.0;  // dYmax of the previous solution
  double Vt = 0.0;              // tip shear used in the latest solution
  // Deepest node whose elimination pivot was zero or negative in the latest
  // solution (0: none). The equations of a stable pile are positive
  // definite; a pivot that is not positive means the axial thrust exceeds
  // the critical load of the pile in its soil.
  int non_positive_pivot_node = 0;
  // Recurrence coefficients y(i) = b y(i-1) - a y(i-2) + d + t, per node.
  std::array<double, kNodeTableSize + 2> a{}, b{}, d{}, t{};
  std::array<double, kNodeTableSize + 2> R{};  // stiffnesses with R(0), R(m+1)
  std::array<std::array<double, 5>, 5> A{};    // head system, A[row][column]
  std::array<double, 5> rhs{};
  std::array<double, 5> x{};
};

// Results at the nodes from the latest deflections (computed in node order).
struct NodeResults {
  std::array<double, kNodeTableSize> slope{};
  std::array<double, kNodeTableSize> moment{};
  std::array<double, kNodeTableSize> shear{};
  std::array<double, kNodeTableSize> stress{};
  double max_stress = 0.0;
  double head_shear = 0.0;   // acting pile-head shear
  double head_moment = 0.0;  // acting pile-head moment
};

}  // namespace ravok
