// Slope, bending moment, shear force and combined stress at the nodes, from
// the deflections of the latest solution by central differences:
//   S = y',  M = R y'',  V = (R y'')' + Q y'
// (R = EI in F L^2, Q the axial thrust in F, compression positive; S in
// radians, M in F L, V in F, stress in F / L^2).
#include <cmath>

#include "analysis/fd_solver.h"
#include "model/node_table.h"
#include "records/pile_section.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// M(i) = R(i) [y(i+1) - 2 y(i) + y(i-1)] / h^2.
double Moment_From_Deflections(const NodeTable& nodes, int i) {
  const double h = nodes.h;
  return nodes.EI_Node[i] * (Y(nodes, i + 1) - 2.0 * Y(nodes, i) + Y(nodes, i - 1)) / (h * h);
}

// Distance from the neutral axis to the extreme fibre in the direction of
// bending: half the section's depth in that direction. The p-y width is the
// dimension across the bending direction, which differs from it for
// rectangles and H shapes (a W24x76 bent about its strong axis has its
// extreme fibre 11.95 in out, not half its 9 in flange).
double Extreme_Fibre_Distance(const PileSection& section, const SectionAtDepth& props, double x) {
  const double half_width = 0.5 * props.width;
  const int kind = section.SectionKind;
  if (kind == kRectangularConcrete) return section.depth > 0.0 ? 0.5 * section.depth : half_width;
  // Steel H and AISC sections bend like the elastic shapes of the same form.
  int shape = 0;
  if (kind == kElastic || kind == kElasticPlastic) shape = section.ElasticShape;
  if (kind == kSteelHStrong) shape = kShapeHStrong;
  if (kind == kSteelHWeak) shape = kShapeHWeak;
  if (kind == kAiscStrong) shape = kShapeAiscStrong;
  if (kind == kAiscWeak) shape = kShapeAiscWeak;
  const bool pipe = section.aisc_type_code == kAiscPipeType;
  switch (shape) {
    case kShapeRectangular: {
      const double length = section.bottom_depth - section.top_depth;
      const double t = length > 0.0 ? (x - section.top_depth) / length : 0.0;
      const double f = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
      return 0.5 * (section.second_top + f * (section.second_bottom - section.second_top));
    }
    case kShapeHStrong:
      return 0.5 * section.section_depth;
    case kShapeHWeak:
      return 0.5 * section.flange_width;
    case kShapeAiscStrong:
      return pipe ? 0.5 * section.diameter : 0.5 * section.section_depth;
    case kShapeAiscWeak:
      return pipe ? 0.5 * section.diameter : 0.5 * section.flange_width;
    case kShapeEmbeddedPole:
      return 0.5 * props.second_width;  // the pole, not the drilled hole
    default:
      return half_width;
  }
}

// Combined axial and bending stress |Q| / A + |M| c / I at distance x along
// the pile, c being the distance to the extreme fibre in bending. Zero where
// the section has no area or no moment of inertia.
double Combined_Stress(const RunState& state, double x, double Q, double M) {
  const SectionAtDepth props = Section_Properties_At(state, x);
  if (props.inertia == 0.0 || props.area == 0.0) return 0.0;
  double c = 0.5 * props.width;
  if (props.section >= 1 && props.section <= kMaxSections) {
    c = Extreme_Fibre_Distance(state.model.sections.section[props.section - 1], props, x);
  }
  return std::fabs(Q) / props.area + std::fabs(M) * c / props.inertia;
}

// Node 1: the acting pile-head shear and moment are taken from the solution
// where the boundary condition does not prescribe them.
void Compute_Head_Results(RunState& state) {
  const NodeTable& nodes = state.nodes;
  const PileHeadCondition& head = state.head;
  NodeResults& r = state.results;
  const double h = nodes.h;
  const double Q = head.Q;

  double slope = (Y(nodes, 2) - Y(nodes, 0)) / (2.0 * h);
  const double moment = Moment_From_Deflections(nodes, 1);
  double shear = 0.0;
  if (head.i_Type_BC == 5) {
    // The head slope is prescribed; the shear comes from the one-sided
    // second-order difference of the moments at nodes 1 to 3.
    slope = head.S;
    const double m2 = Moment_From_Deflections(nodes, 2);
    const double m3 = Moment_From_Deflections(nodes, 3);
    shear = (-3.0 * moment + 4.0 * m2 - m3) / (2.0 * h) + Q * slope;
  } else {
    shear = fn_Head_Shear_From_Deflections(state);
  }
  r.slope[1] = slope;
  r.moment[1] = moment;
  r.shear[1] = shear;

  const int type = head.i_Type_BC;
  r.head_shear = (type == 4 || type == 5) ? shear : head.V;
  r.head_moment = (type == 2 || type == 3 || type == 5) ? moment : head.M;
}

}  // namespace

double fn_Head_Shear_From_Deflections(const RunState& state) {
  const NodeTable& nodes = state.nodes;
  const double h = nodes.h;
  const double slope = (Y(nodes, 2) - Y(nodes, 0)) / (2.0 * h);
  return nodes.EI_Node[1] * (Y(nodes, 3) - 2.0 * Y(nodes, 2) + 2.0 * Y(nodes, 0) - Y(nodes, -1)) /
             (2.0 * h * h * h) +
         state.head.Q * slope;
}

void Compute_Node_Results(RunState& state, int i) {
  const NodeTable& nodes = state.nodes;
  NodeResults& r = state.results;
  const int m = nodes.nNodes;
  const double h = nodes.h;
  const double Q = state.head.Q;

  if (i == 1) {
    Compute_Head_Results(state);
  } else if (i < m) {
    r.slope[i] = (Y(nodes, i + 1) - Y(nodes, i - 1)) / (2.0 * h);
    r.moment[i] = Moment_From_Deflections(nodes, i);
    const double moment_below = Moment_From_Deflections(nodes, i + 1);
    r.shear[i] = (moment_below - r.moment[i - 1]) / (2.0 * h) + Q * r.slope[i];
  } else {
    // Tip: free of moment, loaded by the tip shear of the solution.
    r.slope[i] = (Y(nodes, i) - Y(nodes, i - 1)) / h;
    r.moment[i] = 0.0;
    r.shear[i] = state.solver.Vt;
  }

  r.stress[i] = Combined_Stress(state, nodes.XNode[i], Q, r.moment[i]);
  r.max_stress = std::fmax(r.max_stress, std::fabs(r.stress[i]));
}

}  // namespace ravok
