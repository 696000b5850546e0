// Values every p-y model reads at a station: position, deflection and soil
// movement, the p- and y-multipliers, the sloping-ground factors; and the
// store of the secant modulus with its soil-movement load term.
#include <cmath>
#include <numbers>

#include "pycurves/py_model.h"
#include "records/unit_system.h"
#include "run/run_state.h"

namespace ravok {

namespace {

// Multiplier at depth x from one column of the modification table, linear
// between rows; at a depth given twice (a step) the deeper row applies.
double Multiplier_At(const MultiplierTable& table,
                     const std::array<double, kMaxMultiplierPoints>& column, double x) {
  const int n = table.nPoints;
  if (n < 2 || x < table.depth[0] || x > table.depth[static_cast<std::size_t>(n - 1)]) return 1.0;
  for (int j = 1; j < n; ++j) {
    const auto row = static_cast<std::size_t>(j);
    if (x > table.depth[row]) continue;
    if (x != table.depth[row]) {
      const double fraction =
          (x - table.depth[row - 1]) / (table.depth[row] - table.depth[row - 1]);
      return column[row - 1] + fraction * (column[row] - column[row - 1]);
    }
    if (j + 1 < n && table.depth[row + 1] == table.depth[row]) return column[row + 1];
    return column[row];
  }
  return 1.0;
}

}  // namespace

PYStation PY_Station(const RunState& state, const PYCall& call, int k) {
  PYStation station;
  const auto i = static_cast<std::size_t>(k);
  if (call.printing) {
    station.depth = state.py.printed_depth[i];
    station.length = state.py.printed_length[i];
    return station;
  }
  const NodeTable& nodes = state.nodes;
  station.depth = nodes.ZNode[i];
  station.length = nodes.XNode[i];
  station.y = Y(nodes, k);
  if (nodes.b_SoilMovementActive) station.y_soil = nodes.soil_movement[i];
  return station;
}

double fn_p_Multiplier_at_Depth_X(const RunState& state, double x) {
  if (!state.model.options.b_UsePYModifiers) return 1.0;
  const MultiplierTable& table = state.model.loading.multipliers;
  return Multiplier_At(table, table.p_multiplier, x);
}

double fn_y_Multiplier_at_Depth_X(const RunState& state, double x) {
  if (!state.model.options.b_UsePYModifiers) return 1.0;
  const MultiplierTable& table = state.model.loading.multipliers;
  return Multiplier_At(table, table.y_multiplier, x);
}

SlopeFactors Sloping_Ground_Factors(double theta) {
  constexpr double kQuarterPi = std::numbers::pi / 4.0;
  const double angle = std::fabs(theta);
  SlopeFactors factors;
  // Flat ground: no reduction either way (and no trigonometry on every
  // node of every pass).
  if (angle <= 1.0e-20) return factors;
  factors.downhill = 1.0 / (1.0 + std::tan(angle));
  // cos(a) / (sqrt(2) cos(a + pi/4)) = 1 / (1 - tan(a)).
  factors.uphill = 0.70710678119 * std::cos(angle) / std::cos(angle + kQuarterPi);
  const bool downhill_positive = theta > 1.0e-20;
  factors.positive_y = downhill_positive ? factors.downhill : factors.uphill;
  factors.negative_y = downhill_positive ? factors.uphill : factors.downhill;
  return factors;
}

double Sloping_Ground_Factor(const SlopeFactors& factors, double theta, double d) {
  if (std::fabs(d) <= 1.0e-20 || std::fabs(theta) <= 1.0e-20) return 1.0;
  return (d > 0.0) == (theta > 0.0) ? factors.downhill : factors.uphill;
}

double PY_Direction_Value(const RunState& state, const PYCall& call, const PYStation& station) {
  if (call.printing) return call.direction == 2 ? -1.0 : 1.0;
  if (state.model.options.b_OppositeDirectionForBatterAndMovement) {
    return station.y - station.y_soil;
  }
  return station.y;
}

void Store_Secant_Modulus(RunState& state, int node, double Es) {
  NodeTable& nodes = state.nodes;
  const auto i = static_cast<std::size_t>(node);
  nodes.Es_Node[i] = Es;
  // The free-field movement drags the pile: the spring pushes with Es y_s,
  // which enters the equations as a lateral load beside w.
  if (nodes.b_SoilMovementActive) {
    nodes.distributed_load[i] = nodes.soil_movement[i] * Es + nodes.distributed_load_report[i];
  }
}

double Report_Depth(const RunState& state, double x) {
  return Is_Us_Customary(state.model.options) ? x / kInchesPerFoot : x;
}

int PY_Curve_Number(const PYCall& call, int k) {
  return call.directions == 2 ? 2 * k - 2 + call.direction : k;
}

}  // namespace ravok
