// The results of a converged solution taken into the run's results record:
// slope, moment, shear and stress from the deflections (analysis/fd_results),
// the soil reaction p = -Es (y - soil movement) [F/L], and the maxima and
// pile-head values the summaries print.
#include "analysis/run_results.h"

#include <cmath>

#include "analysis/fd_solver.h"
#include "model/node_table.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Values below 1e-20 in magnitude are kept as zero.
double Clean(double value) { return std::fabs(value) < 1.0e-20 ? 0.0 : value; }

// Soil reaction per unit length at node i: p = -Es (y - soil movement);
// zero where the product is not a number because the deflection is zero.
double Soil_Reaction(const RunState& state, int i) {
  const NodeTable& nodes = state.nodes;
  const double y = Y(nodes, i);
  const double relative = nodes.b_SoilMovementActive ? y - nodes.soil_movement[i] : y;
  const double p = -nodes.Es_Node[i] * relative;
  if (std::isnan(p) && y == 0.0) return 0.0;
  return p;
}

}  // namespace

void Size_Run_Results(RunResults& results, int load_cases, int nodes, int units) {
  results.units = units;
  const auto count = static_cast<std::size_t>(load_cases < 0 ? 0 : load_cases);
  if (results.cases.size() == count && results.node_count == nodes) return;
  results.node_count = nodes;
  results.cases.assign(count, LoadCaseResults{});
  for (LoadCaseResults& record : results.cases) {
    record.nodes.reserve(static_cast<std::size_t>(nodes < 0 ? 0 : nodes));
  }
}

void Record_Solution(RunState& state, LoadCaseResults& record) {
  const NodeTable& nodes = state.nodes;
  const NodeResults& r = state.results;
  LoadCaseSummary& summary = record.summary;
  const int m = nodes.nNodes;
  // Within the room taken by Size_Run_Results: no allocation.
  record.nodes.resize(static_cast<std::size_t>(m));

  double previous_y = 0.0;
  for (int i = 1; i <= m; ++i) {
    Compute_Node_Results(state, i);
    NodeResult& node = record.nodes[static_cast<std::size_t>(i - 1)];
    node.depth = nodes.XNode[i];
    node.deflection = Clean(Y(nodes, i));
    node.slope = r.slope[i];
    node.moment = Clean(r.moment[i]);
    node.shear = Clean(r.shear[i]);
    node.soil_reaction = Clean(Soil_Reaction(state, i));
    node.Es = nodes.Es_Node[i];
    node.EI = nodes.EI_Node[i];
    node.distributed_load = nodes.distributed_load_report[i];
    node.stress = r.stress[i];
    if (std::fabs(node.moment) > std::fabs(summary.max_moment) || i == 1) {
      summary.max_moment = node.moment;
      summary.max_moment_depth = node.depth;
    }
    if (std::fabs(node.shear) > std::fabs(summary.max_shear) || i == 1) {
      summary.max_shear = node.shear;
      summary.max_shear_depth = node.depth;
    }
    // Sign changes between nodes; a node of zero deflection carries the sign
    // of the node above it through.
    const double y = node.deflection;
    if (i > 1 && ((previous_y > 0.0 && y < 0.0) || (previous_y < 0.0 && y > 0.0))) {
      ++summary.zero_deflection_points;
    }
    if (y != 0.0) previous_y = y;
  }
  summary.head_shear = r.head_shear;
  summary.head_moment = r.head_moment;
  summary.head_deflection = Clean(Y(nodes, 1));
  summary.head_rotation = r.slope[1];
}

}  // namespace ravok
