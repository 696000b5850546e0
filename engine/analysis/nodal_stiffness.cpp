// Secant bending stiffness of the nodes from the moment-curvature tables.
//
// The pile solution is linear in the nodal stiffnesses EI_Node; nonlinear
// bending enters by repeating the solution with EI_Node replaced, node by
// node, by the secant stiffness M / phi that the section's M-EI curve gives
// at the node's curvature phi = |y''| (central difference of the latest
// deflections). The tables hold in-kips and kip-in^2 in US customary runs,
// so moments are divided by 1000 on the way in and stiffnesses multiplied
// by 1000 on the way out; SI runs use kN-m and kN-m^2 throughout.
#include "analysis/nodal_stiffness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/fd_solver.h"
#include "model/node_table.h"
#include "records/mei_table.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/run_state.h"

namespace ravok {

namespace {

std::size_t Index(int one_based) { return static_cast<std::size_t>(one_based - 1); }

}  // namespace

namespace {

// Column of an ascending thrust list T(1..n) for thrust Q.
int Thrust_Column(int n, const std::array<double, kMaxThrusts>& T, double Q) {
  if (n < 1 || Q <= T[0]) return 1;
  for (int t = 1; t < n; ++t) {
    if (T[Index(t)] <= Q && Q < T[Index(t + 1)]) return t;
  }
  return n;
}

// True when section s has a curve of at least one point for thrust index t.
bool Has_Curve(const MEITable& mei, int s, int t) {
  const std::size_t si = Index(s);
  return t >= 1 && static_cast<std::size_t>(t) <= mei.MEI_Moment[si].size() &&
         mei.NumMEIPoints[si][Index(t)] >= 1;
}

// Runtime Error 49: a nonlinear section without the curve its nodes need.
// The thrust list of the tables always holds a thrust in a pile response,
// so this ends the run before a missing row could be read.
void Stop_Without_Curve(RunState& state, int section, int thrust_index) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = kRuntimeErrorNoCurve, .blank_lines_before = 2},
      {"Problem:  The moment-curvature table of pile section " + std::to_string(section) +
           " holds no curve for axial thrust",
       "          number " + std::to_string(thrust_index) +
           ", so the bending stiffness of its nodes cannot be found.",
       "Solution: Check the section data and the axial thrusts of the input, and send the input "
       "data file",
       "          to the developers."});
}

}  // namespace

int fn_Thrust_Index(const RunState& state, double Q) {
  return Thrust_Column(state.mei.nThrusts, state.mei.MEI_Thrust, Q);
}

double fn_Node_Curvature(const RunState& state, int node) {
  const NodeTable& nodes = state.nodes;
  if (node >= nodes.nNodes) return 0.0;
  const double h = nodes.h;
  return std::fabs((Y(nodes, node + 1) - 2.0 * Y(nodes, node) + Y(nodes, node - 1)) / (h * h));
}

int fn_Node_Section(const RunState& state, double x) {
  const int sections = state.model.nSections;
  for (int s = 1; s <= sections; ++s) {
    // Point 2s (0-based 2s - 1) is the bottom of section s.
    if (x <= state.model.sections.point[static_cast<std::size_t>(2 * s - 1)].distance) return s;
  }
  return std::max(1, sections);
}

double fn_Table_Stiffness(RunState& state, int node, int section, int thrust_index, double moment) {
  const MEITable& mei = state.mei;
  NodeTable& nodes = state.nodes;
  const std::size_t s = Index(section);
  const std::size_t t = Index(thrust_index);
  const auto n_node = static_cast<std::size_t>(node);
  const auto& M = mei.MEI_Moment[s][t];
  const auto& EI = mei.MEI_EI[s][t];
  const auto& phi = mei.MEI_Curvature[s][t];
  const int n = mei.NumMEIPoints[s][t];
  const double scale = Table_Unit_Scale(state.model.options);

  nodes.EI_Initial[n_node] = EI[0] * scale;
  // Below the first point of the curve the section is on its initial
  // (uncracked, elastic) branch.
  if (n < 1 || std::fabs(moment) <= M[0]) return EI[0] * scale;
  const double curvature = fn_Node_Curvature(state, node);
  if (curvature <= phi[0]) return EI[0] * scale;

  const std::size_t last = Index(n);
  double result = 0.0;
  if (curvature < phi[last]) {
    // Segment j with phi(j) < curvature <= phi(j+1); M linear in phi.
    std::size_t j = last - 1;
    for (std::size_t k = 0; k < last; ++k) {
      if (phi[k] < curvature && curvature <= phi[k + 1]) {
        j = k;
        break;
      }
    }
    double M_at = M[j];
    if (M[j + 1] != M[j]) {
      M_at = M[j] + (M[j + 1] - M[j]) * (curvature - phi[j]) / (phi[j + 1] - phi[j]);
    }
    result = M_at / curvature;
  } else {
    // Past the end of the curve: the last moment is held, so the secant
    // stiffness keeps falling with the curvature.
    result = M[last] / curvature;
    nodes.b_BeyondCurve[n_node] = true;
    nodes.b_AnyBeyondCurve = true;
  }
  return result * scale;
}

void Update_Nodal_Stiffness(RunState& state, int thrust_index, double Q) {
  if (state.model.options.i_Analysis_Type < 3) return;
  NodeTable& nodes = state.nodes;
  const MEITable& mei = state.mei;
  const double scale = Table_Unit_Scale(state.model.options);

  for (int i = 1; i <= nodes.nNodes; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const int s = fn_Node_Section(state, nodes.XNode[n]);
    const PileSection& section = state.model.sections.section[Index(s)];
    if (section.SectionKind == kElastic) continue;
    // Only the node's moment is used here, and it follows from the
    // deflections about the node alone.
    Compute_Node_Results(state, i);

    nodes.b_BeyondCurve[n] = false;
    const double moment = state.results.moment[n] / scale;
    // A section with its own thrusts (user-defined) is looked up by them.
    const std::size_t si = Index(s);
    const bool own = mei.nSectionThrusts[si] > 0;
    const int nT = own ? mei.nSectionThrusts[si] : mei.nThrusts;
    const auto& T = own ? mei.SectionThrust[si] : mei.MEI_Thrust;
    const int t = own ? Thrust_Column(nT, T, Q) : thrust_index;
    const bool between = t < nT && Q > T[0];
    if (!Has_Curve(mei, s, t) || (between && !Has_Curve(mei, s, t + 1))) {
      Stop_Without_Curve(state, s, Has_Curve(mei, s, t) ? t + 1 : t);
      return;
    }

    if (section.SectionKind == kElasticPlastic) {
      // Once the node's moment reaches its plastic moment the node hinges:
      // the moment stays Mp whatever the curvature, EI = Mp / phi.
      const double Mp = nodes.plastic_moment[n] / scale;
      const double M_max = std::max(mei.MEI_Moment[Index(s)][Index(t)][0], std::fabs(moment));
      const double curvature = fn_Node_Curvature(state, i);
      if (Mp <= M_max && i != nodes.nNodes && curvature != 0.0) {
        nodes.EI_Node[n] = std::fabs(Mp / curvature) * scale;
      } else {
        const double elastic = Section_Properties_At(state, nodes.XNode[n]).EI;
        nodes.EI_Node[n] = elastic;
        nodes.EI_Initial[n] = elastic;
      }
      continue;
    }

    double EI = fn_Table_Stiffness(state, i, s, t, moment);
    if (between) {
      // Linear interpolation in thrust between the curves of T(t) and T(t+1).
      const double EI_next = fn_Table_Stiffness(state, i, s, t + 1, moment);
      const double T_t = T[Index(t)];
      const double T_next = T[Index(t + 1)];
      EI = EI_next - (EI_next - EI) * (T_next - Q) / (T_next - T_t);
    }
    nodes.EI_Node[n] = EI;
  }
}

}  // namespace ravok
