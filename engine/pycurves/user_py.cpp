// User-input p-y curves ("User p-y"): one curve of (y, p) points at the top
// of the layer and one at its bottom, in the internal units (in and lb/in,
// or m and kN/m). The resistance at deflection y on one curve is linear
// between its points, from the origin to the first point when that point
// lies at y_1 > 0, and held at the last p beyond the last point. Between the
// two curves p is interpolated linearly by depth x:
//   p(x, y) = p_top(y) + (p_bottom(y) - p_top(y)) (x - x_top) / (x_bottom - x_top),
// and 0 outside the layer. The reader guarantees at least two points per
// curve, y_1 >= 0 and increasing y.
#include <string>

#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "run/run_state.h"

namespace ravok {

namespace {

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
    "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ",
    "): y(in), p(lb/in), for user-input p-y curve",
    "): y(m),  p(kN/m),  for user-input p-y curve",
};

// Printed deflections as multiples of the pile width.
constexpr DirectCurvePoints kPrintedMultiples = {0.0,     0.0002, 0.00125, 0.0025, 0.00375, 0.005,
                                                 0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                                 0.01375, 0.015,  0.04,    0.075,  0.1};

// p on one curve at deflection y >= 0.
double Curve_Resistance(const UserPYCurve& curve, double y) {
  const int n = curve.nPoints;
  if (y < curve.y[0]) return curve.p[0] * y / curve.y[0];  // y_1 > 0 here
  if (y == curve.y[0]) return curve.p[0];
  const auto last = static_cast<std::size_t>(n - 1);
  if (y > curve.y[last]) return curve.p[last];
  std::size_t k = 1;
  while (k < last && y > curve.y[k]) ++k;
  const double fraction = (y - curve.y[k - 1]) / (curve.y[k] - curve.y[k - 1]);
  return curve.p[k - 1] + fraction * (curve.p[k] - curve.p[k - 1]);
}

// Initial slope of one curve: from the origin to the first point when that
// lies at y_1 > 0, else from the origin to the second point.
double Initial_Slope(const UserPYCurve& curve) {
  if (curve.y[0] > 0.0) return curve.p[0] / curve.y[0];
  return curve.p[1] / curve.y[1];
}

// The two curves of a layer and the weight of the bottom curve at depth x;
// `inside` false outside the layer's depth range.
struct UserCurves {
  const UserPYCurve* top = nullptr;
  const UserPYCurve* bottom = nullptr;
  double weight = 0.0;
  bool inside = false;

  double Resistance(double y) const {
    if (!inside) return 0.0;
    const double p_top = Curve_Resistance(*top, y);
    return p_top + (Curve_Resistance(*bottom, y) - p_top) * weight;
  }
  double Slope() const {
    if (!inside) return 0.0;
    const double K_top = Initial_Slope(*top);
    return K_top + (Initial_Slope(*bottom) - K_top) * weight;
  }
};

// The two curves of layer `layer` (1-based), without a depth.
UserCurves Layer_Curves(const RunState& state, int layer) {
  const SoilProfile& soil = state.model.soil;
  const int l = layer - 1;
  UserCurves curves;
  curves.top = &soil.user_curve[static_cast<std::size_t>(Top_Point(l))];
  curves.bottom = &soil.user_curve[static_cast<std::size_t>(Bottom_Point(l))];
  return curves;
}

UserCurves Curves_At(const RunState& state, int layer, double x) {
  const SoilProfile& soil = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  const double top = soil.XLayerTop[l];
  const double bottom = soil.XLayerBottom[l];
  UserCurves curves = Layer_Curves(state, layer);
  curves.inside = top <= x && x <= bottom;
  curves.weight = curves.inside ? (x - top) / (bottom - top) : 0.0;
  return curves;
}

// What the curve of a node needs at every deflection besides the layer's
// two curves.
struct UserNode : DirectSoil {
  double weight = 0.0;
  bool inside = false;
  double K = 0.0;  // initial slope
};

void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                 const UserCurves& curves) {
  Write_Direct_PY_Head(state, call, k,
                       "p-y Curve Computed by Interpolation Between User-input Curves", 12);
  Write_PY_Diameter(state, at.b);
  Write_PY_Value(state, "p-multiplier", at.p_m, 3);
  Write_PY_Value(state, "y-multiplier", at.y_m, 3);
  DirectCurvePoints y{};
  DirectCurvePoints p{};
  Tabulate_Direct_Curve(
      kPrintedMultiples, at.b, [&curves](double d) { return curves.Resistance(d); }, y, p);
  Print_Direct_PY_Curve(state, call, k, at, y, p, kPlotLabels);
}

}  // namespace

void PY_User_Curves(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      Print_Curve(state, call, k, at, Curves_At(state, call.layer, at.station.depth));
    }
    return;
  }
  const int layer = call.layer;
  Update_PY_Node_Moduli<UserNode>(
      state, call,
      [](RunState& s, const PYCall& c, int, const PYStation& station, UserNode& node) {
        static_cast<DirectSoil&>(node) = Direct_Soil(s, station);
        const UserCurves curves = Curves_At(s, c.layer, station.depth);
        node.weight = curves.weight;
        node.inside = curves.inside;
        node.K = curves.Slope();
        return true;
      },
      [layer](RunState& s, int k, const PYStation& station, const UserNode& node) {
        UserCurves curves = Layer_Curves(s, layer);
        curves.weight = node.weight;
        curves.inside = node.inside;
        const DirectStation at = Direct_Station(station, node);
        Store_Secant_Modulus(s, k, Direct_Secant_Modulus(at, curves.Resistance(at.y), node.K));
        return true;
      });
}

}  // namespace ravok
