// Anderson acceleration of the secant iteration (Anderson, 1965, in the
// form of Walker and Ni, 2011, with restarts).
//
// With x(k) the deflections at which the moduli of solution k were
// evaluated and G(x(k)) that solution, the residual is f(k) = G(x(k)) - x(k)
// (its largest entry is dYmax). From the differences of the last m <= 4
// iterates, dX(j) = x(j+1) - x(j) and dF(j) = f(j+1) - f(j), the mixing
// coefficients gamma solve the least-squares problem
//   min || f(k) - dF gamma ||_2
// (modified Gram-Schmidt on the columns of dF, newest first; a column whose
// remainder falls below 1e-8 of its length adds nothing the newer ones do
// not hold and is left out), and the next deflections are
//   x(k+1) = G(x(k)) - (dX + dF) gamma.
// With no history this is the plain step x(k+1) = G(x(k)). For a linear map
// G the step is the GMRES iterate of the equations I - G (Walker and Ni,
// 2011): the slowly decaying error of a softening curve (liquefied sand) is
// removed in a few solutions rather than shrinking by a constant factor per
// solution.
//
// The first two solutions (from the starting moduli, then from the first
// secant moduli) are far from the solution and are not used: differences
// are collected from the third solution on. Whenever the largest residual
// grows from one solution to the next, the history is dropped and the next
// step is the plain one (a restart): far from the solution, or across the
// step of a p-y curve (the small-deflection modulus of soft clay below
// 1e-5 y50), differences do not describe the map. The same mixing ends the
// alternation of a node's deflection across such a step, on which the
// plain iteration can settle for good: the mixed deflection falls between
// the two it alternates between, and within the tolerance of the step.
#include "analysis/accelerated_iteration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "run/run_state.h"

namespace ravok {

namespace {

using Vector = std::vector<double>;
constexpr int kDepth = AcceleratedIterationState::kDepth;

// The first solution whose differences enter the history.
constexpr int kFirstMixedSolution = 3;

// Entry i of column c of a column-major block of `entries` rows.
double* Column(Vector& block, int entries, int column) {
  return block.data() + static_cast<std::size_t>(column) * static_cast<std::size_t>(entries);
}

double Dot(const double* a, const double* b, int n) {
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

void Grow(Vector& v, std::size_t size) {
  if (v.size() < size) v.resize(size, 0.0);
}

// The history column of the given age (0: the newest).
int Column_Of_Age(const AcceleratedIterationState& a, int age) {
  return (a.oldest + a.columns - 1 - age + kDepth) % kDepth;
}

// The mixing coefficients gamma (per history column) of the least-squares
// fit of f by the columns of dF, from R gamma = Q^T f.
void Mixing_Coefficients(AcceleratedIterationState& a, double (&gamma)[kDepth]) {
  const int n = a.entries;
  double R[kDepth][kDepth] = {};
  int column_of[kDepth] = {};  // history column of each basis vector
  int basis = 0;
  for (int age = 0; age < a.columns; ++age) {
    const int c = Column_Of_Age(a, age);
    double* q = Column(a.q, n, basis);
    const double* df = Column(a.dF, n, c);
    std::copy(df, df + n, q);
    const double length = std::sqrt(Dot(q, q, n));
    for (int j = 0; j < basis; ++j) {
      const double* qj = Column(a.q, n, j);
      R[j][basis] = Dot(qj, q, n);
      for (int i = 0; i < n; ++i) q[i] -= R[j][basis] * qj[i];
    }
    const double rest = std::sqrt(Dot(q, q, n));
    if (!(rest > 1.0e-8 * length)) continue;
    for (int i = 0; i < n; ++i) q[i] /= rest;
    R[basis][basis] = rest;
    column_of[basis] = c;
    ++basis;
  }
  double solved[kDepth] = {};
  for (int j = basis - 1; j >= 0; --j) {
    double sum = Dot(Column(a.q, n, j), a.f.data(), n);
    for (int l = j + 1; l < basis; ++l) sum -= R[j][l] * solved[l];
    solved[j] = sum / R[j][j];
  }
  for (double& g : gamma) g = 0.0;
  for (int j = 0; j < basis; ++j) gamma[column_of[j]] = solved[j];
}

// Adds the differences from the previous iterate to the history, in place
// of the oldest once it is full.
void Push_Differences(AcceleratedIterationState& a) {
  const int n = a.entries;
  int c = a.oldest;
  if (a.columns < kDepth) {
    c = (a.oldest + a.columns) % kDepth;
    ++a.columns;
  } else {
    a.oldest = (a.oldest + 1) % kDepth;
  }
  double* dx = Column(a.dX, n, c);
  double* df = Column(a.dF, n, c);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    dx[i] = a.x[k] - a.x_previous[k];
    df[i] = a.f[k] - a.f_previous[k];
  }
}

}  // namespace

void Start_Accelerated_Iteration(RunState& state) {
  AcceleratedIterationState& a = state.accelerated;
  a.entries = state.nodes.nNodes + 4;
  a.columns = 0;
  a.oldest = 0;
  a.have_previous = false;
  a.previous_norm = 0.0;
  const auto n = static_cast<std::size_t>(a.entries);
  for (Vector* v : {&a.x, &a.f, &a.x_previous, &a.f_previous}) Grow(*v, n);
  for (Vector* v : {&a.dX, &a.dF, &a.q}) Grow(*v, n * kDepth);
}

void Keep_Evaluation_Point(RunState& state) {
  AcceleratedIterationState& a = state.accelerated;
  const double* y = state.nodes.deflection.data();
  std::copy(y, y + a.entries, a.x.begin());
}

void Accelerate_Deflections(RunState& state) {
  AcceleratedIterationState& a = state.accelerated;
  const int n = a.entries;
  double* y = state.nodes.deflection.data();
  double norm = 0.0;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    a.f[k] = y[k] - a.x[k];
    norm = std::max(norm, std::fabs(a.f[k]));
  }
  if (a.have_previous && norm > a.previous_norm) {
    a.columns = 0;
    a.oldest = 0;
  } else if (a.have_previous && state.load_case.iteration > kFirstMixedSolution) {
    Push_Differences(a);
  }
  a.previous_norm = norm;

  if (a.columns > 0) {
    double gamma[kDepth] = {};
    Mixing_Coefficients(a, gamma);
    // x(k+1) = x(k) + f(k) - (dX + dF) gamma, and y holds x(k) + f(k).
    for (int c = 0; c < a.columns; ++c) {
      const double* dx = Column(a.dX, n, c);
      const double* df = Column(a.dF, n, c);
      const double g = gamma[c];
      for (int i = 0; i < n; ++i) y[i] -= g * (dx[i] + df[i]);
    }
  }
  std::swap(a.x, a.x_previous);
  std::swap(a.f, a.f_previous);
  a.have_previous = true;
}

}  // namespace ravok
