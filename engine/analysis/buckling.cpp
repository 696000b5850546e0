// The trials of the buckling analysis, run by Run_Step_Series (analysis/
// analysis_steps.h) on the full pile with the distributed loads and soil
// movements of the last load case analysed: accepted from the sixth solution
// on, divergent from the eleventh on.
#include "analysis/buckling.h"

#include <algorithm>
#include <cmath>

#include "analysis/analysis_steps.h"
#include "analysis/optional_analyses.h"
#include "records/mei_table.h"
#include "records/pile_section.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Relative tolerance of "the series reached qmax".
constexpr double kSameThrust = 1.0e-12;

bool Same_Thrust(double a, double b) { return std::fabs(a - b) <= kSameThrust * std::fabs(b); }

// The structural limit: the nominal axial compression capacity Pn of pile
// section 1 (kinds 0 to 10, whose capacities the section analysis computes),
// in internal units (the section analysis works in kips in US customary
// runs); 0 when there is none.
double Structural_Limit(const RunState& state) {
  const PileSection& section = state.model.sections.section[0];
  const SectionCapacity& capacity = state.section_capacity[0];
  if (section.SectionKind < kRectangularConcrete ||
      section.SectionKind > kOctagonalPrestressedVoid || !capacity.computed) {
    return 0.0;
  }
  return capacity.Pn * Table_Unit_Scale(state.model.options);
}

// The point of a converged trial: Q, y(1) and the signed moment and shear
// of largest magnitude over the nodes (the first node of a tie).
BucklingPoint Point_Of_Trial(RunState& state) {
  const NodeTable& nodes = state.nodes;
  const NodeResults& r = state.results;
  BucklingPoint point;
  point.thrust = state.head.Q;
  point.head_deflection = Y(nodes, 1);
  for (int i = 1; i <= nodes.nNodes; ++i) {
    Compute_Node_Results(state, i);
    if (i == 1 || std::fabs(r.moment[i]) > std::fabs(point.max_moment)) {
      point.max_moment = r.moment[i];
    }
    if (i == 1 || std::fabs(r.shear[i]) > std::fabs(point.max_shear)) point.max_shear = r.shear[i];
  }
  return point;
}

}  // namespace

double fn_Buckling_Thrust(double qmax, int k, int n) {
  if (k >= n) return qmax;
  if (k <= 1 || n < 2) return 0.0;
  return static_cast<double>(k - 1) * qmax / static_cast<double>(n - 1);
}

void Build_Buckling_Trials(const BucklingControl& control, double qmax, StepTable& trials) {
  trials.count = 0;
  PileHeadCondition head;
  head.i_Type_BC = control.i_HeadFixity + 1;
  head.V = control.shear;
  switch (head.i_Type_BC) {
    case 1:
      head.M = control.moment;
      break;
    case 2:
      head.S = control.slope;
      break;
    default:
      head.Kr = control.rotational_stiffness;
      break;
  }
  for (int k = 1; k <= control.nLoads; ++k) {
    head.Q = fn_Buckling_Thrust(qmax, k, control.nLoads);
    if (!Add_Step(trials, head)) return;
  }
}

void Fit_Buckling_Curve(BucklingResults& results, double qmax) {
  const std::vector<BucklingPoint>& points = results.points;
  results.a = 0.0;
  results.b = 0.0;
  results.r_squared = 0.0;
  results.fitted_capacity = 0.0;
  results.has_asymptote = false;
  int m = static_cast<int>(points.size());
  if (m == 0) {
    results.fit_points = 0;
    results.max_thrust = 0.0;
    results.capacity = 0.0;
    return;
  }
  const double y1 = points[0].head_deflection;
  for (int k = 2; k <= m; ++k) {
    if (points[static_cast<std::size_t>(k - 1)].head_deflection * y1 <= 0.0) {
      m = k - 1;
      break;
    }
  }
  results.fit_points = m;
  results.max_thrust = points[static_cast<std::size_t>(m - 1)].thrust;
  if (m >= 3) {
    // Least squares of z = x / Q [1/force] on x = y - y(1) [length] over
    // points 2 .. m.
    const double p = static_cast<double>(m - 1);
    double x_mean = 0.0;
    double z_mean = 0.0;
    for (int k = 2; k <= m; ++k) {
      const BucklingPoint& point = points[static_cast<std::size_t>(k - 1)];
      const double x = point.head_deflection - y1;
      x_mean += x;
      z_mean += x / point.thrust;
    }
    x_mean /= p;
    z_mean /= p;
    double sxz = 0.0;
    double sxx = 0.0;
    double szz = 0.0;
    for (int k = 2; k <= m; ++k) {
      const BucklingPoint& point = points[static_cast<std::size_t>(k - 1)];
      const double dx = point.head_deflection - y1 - x_mean;
      const double dz = (point.head_deflection - y1) / point.thrust - z_mean;
      sxz += dx * dz;
      sxx += dx * dx;
      szz += dz * dz;
    }
    double a = sxz / sxx;
    double b = z_mean - a * x_mean;
    if (std::isnan(a)) a = 0.0;
    if (std::isnan(b)) b = 1.0;
    const double r = sxz / (p * std::sqrt(sxx / p) * std::sqrt(szz / p));
    results.a = a;
    results.b = b;
    results.r_squared = std::isnan(r) ? 0.0 : r * r;
    // A slope that is not positive (P-delta effect lost in the convergence
    // noise) or not finite gives no asymptote: the fit does not limit.
    results.has_asymptote = a > 0.0 && std::isfinite(a) && std::isfinite(1.0 / a);
    if (results.has_asymptote) results.fitted_capacity = 1.0 / a;
  }
  const bool reached_qmax = Same_Thrust(results.max_thrust, qmax);
  if (m < 3 || !reached_qmax) {
    results.capacity = results.max_thrust;
  } else {
    results.capacity = results.has_asymptote ? std::min(results.fitted_capacity, qmax) : qmax;
  }
  results.limited_by_structure = m >= 3 && Same_Thrust(results.capacity, qmax);
  results.limited_by_thrust = Same_Thrust(results.capacity, results.max_thrust);
}

void Limit_Buckling_Compression(RunState& state) {
  BucklingResults& buckling = state.run_results.buckling;
  double qmax = state.model.loading.buckling.max_compression;
  const double structural = Structural_Limit(state);
  buckling.reduced_to_structure = structural > 0.0 && structural < qmax;
  if (buckling.reduced_to_structure) {
    qmax = structural;
    Record_Warning(state, 356);
  }
  buckling.max_compression = qmax;
}

void Compute_Buckling(RunState& state) {
  const BucklingControl& control = state.model.loading.buckling;
  BucklingResults& buckling = state.run_results.buckling;
  const double qmax = buckling.max_compression;

  StepTable trials;
  Build_Buckling_Trials(control, qmax, trials);
  buckling.points.clear();
  buckling.points.reserve(static_cast<std::size_t>(trials.count));  // before the trials
  const double limit = state.model.options.MaxDeflectionLimit;
  const SeriesEnd end =
      Run_Step_Series(state, trials, "Computing lateral response of pile buckling trial ",
                      {.first_deflection_test = 11, .b_LimitConvergedDeflection = false}, [&](int) {
                        // Beyond the allowable deflection: no point, the next trial
                        // follows.
                        if (std::fabs(Y(state.nodes, 1)) > limit) return;
                        buckling.points.push_back(Point_Of_Trial(state));  // within the room
                      });
  buckling.solutions = end.solutions;
  if (end.outcome == IterationOutcome::kRunError) return;
  Fit_Buckling_Curve(buckling, qmax);
}

}  // namespace ravok
