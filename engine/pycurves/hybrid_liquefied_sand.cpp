// p-y curves of liquefied sand by the hybrid model ("HyLiqSnd") of Franke
// and Rollins (2013): at every deflection the lower of two curves,
//
//   dilative (Rollins et al. 2005):  p_dil(y) = min(p_ud, P_d A (1000 B y)^C),
//   residual (soft-clay form, J = 0.5, from the residual strength S_r):
//     p_ur = min((3 + gamma' z / S_r + 0.5 z / b) S_r b, 9 S_r b),
//     p_res(y) = 0.5 p_ur (y / y50)^(1/3) up to y_ur = 8 y50, p_ur beyond,
//     y50 = 2.5 eps50 b,
//
// in SI quantities (y in m, p in kN/m). US customary runs evaluate p_ur in
// lb/in and convert it, and y and p, with the factors of
// pycurves/liquefied_sand_soil.h. No layering correction, sloping ground or
// cyclic degradation.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
#include "pycurves/liquefied_sand_soil.h"
#include "pycurves/py_model.h"
#include "pycurves/py_node_record.h"
#include "records/unit_system.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr int kPrintedPoints = 17;

// What the curve of a node needs at every deflection (SI quantities).
struct HybridNode {
  DilativeCurve dilative;
  double p_ur = 0.0;  // kN/m
  double y50 = 0.0;   // m
  double p_m = 1.0;
  double y_m = 1.0;
  double Es_factor = 1.0;  // p_m / y_m
  // Deflections (m) outside which the lower of the two curves is known, so
  // that only that curve is evaluated: below y_known_below the dilative
  // power law lies under the residual parabola when dilative_first (C > 1/3),
  // above it otherwise; beyond y_known_above the other way round. Between
  // the two, or when the crossing cannot be placed safely, both are
  // evaluated.
  double y_known_below = 0.0;
  double y_known_above = std::numeric_limits<double>::infinity();
  bool dilative_first = true;
  bool us = true;
};

// How the two curves meet, and the printed deflections that follow.
enum class HybridCase {
  kNone = 0,
  kDilativeBelow = 1,
  kDilativeThenResidual = 2,
  kDilativeToPlateau = 3,
  kTwoCrossings = 4,
  kResidualBelow = 5
};

struct HybridStation : HybridNode {
  double x = 0.0;
  double b = 0.0;
  double b_m = 0.0;
  double gamma = 0.0;
  double z_n = 0.0;
  double eps50 = 0.0;
  bool eps50_computed = false;
  ResidualStrength S_r;
  double y_i = 0.0;  // m, where the power law meets 0.5 p_ur (y / y50)^(1/3)
  double p_i = 0.0;  // kN/m
  double y_x = 0.0;  // m, the second intersection of cases 3 and 4
  HybridCase curve_case = HybridCase::kNone;
};

// p(y) of the hybrid curve, y in m, p in kN/m.
double Residual_p(const HybridNode& n, double y) {
  return y <= 8.0 * n.y50 ? 0.5 * n.p_ur * std::cbrt(y / n.y50) : n.p_ur;
}
double Hybrid_p(const HybridNode& n, double y) {
  return std::min(Residual_p(n, y), Dilative_p(n.dilative, y * 1000.0));
}

// The same value, evaluating only the curve that is the lower at y when the
// node's record knows it. Where the residual parabola lies under the power
// law, min(residual, P_u, power law) is min(residual, P_u); where the power
// law lies under the parabola (whose plateau p_ur = 0.5 p_ur 8^(1/3) is
// never lower at y <= 8 y50), it is the dilative curve itself.
double Hybrid_p_Known_Branch(const HybridNode& n, double y) {
  const bool below = y < n.y_known_below;
  if (!below && !(y > n.y_known_above)) return Hybrid_p(n, y);
  if (below != n.dilative_first) return std::min(Residual_p(n, y), n.dilative.P_u);
  if (y <= 8.0 * n.y50) return Dilative_p(n.dilative, y * 1000.0);
  return Hybrid_p(n, y);
}

// Where the branch is known: y_i apart by a relative 1e-6 on either side,
// when the exponents C and 1/3 differ by 1e-3 or more. The rounding of y_i
// is then within 1e-12 of it, while at that distance the two curves differ
// by a factor (1 + 1e-6)^|C - 1/3|, more than 1e-9 away from 1: far beyond
// the rounding of either curve.
void Place_Known_Branches(HybridStation& s) {
  const double gap = s.dilative.C - 1.0 / 3.0;
  if (!(std::isfinite(s.y_i) && s.y_i > 0.0 && std::fabs(gap) >= 1.0e-3)) return;
  constexpr double kMargin = 1.0e-6;
  s.y_known_below = s.y_i * (1.0 - kMargin);
  s.y_known_above = s.y_i * (1.0 + kMargin);
  s.dilative_first = gap > 0.0;
}

double Meters(const HybridNode& n, double y) { return n.us ? y * kMetresPerInch : y; }
double Internal_Length(const HybridNode& n, double y_m) {
  return n.us ? y_m / kMetresPerInch : y_m;
}
double Internal_Force(const HybridNode& n, double p) {
  return n.us ? p * kHybridKNPerMToLbPerIn : p;
}

// Which of the five cases the tests T1 = y_ud < 8 y50, T2 = p_ur < p_ud,
// T3 = y_i > y_ud select; the other three combinations select none.
HybridCase Classify(bool t1, bool t2, bool t3) {
  if (t1 && !t2 && t3) return HybridCase::kDilativeBelow;
  if (t1 && t2 && !t3) return HybridCase::kDilativeThenResidual;
  if (!t1 && t2 && t3) return HybridCase::kDilativeToPlateau;
  if (t1 && !t2 && !t3) return HybridCase::kTwoCrossings;
  if (!t1 && !t2 && t3) return HybridCase::kResidualBelow;
  return HybridCase::kNone;
}

bool Build_Station(RunState& state, const PYCall& call, const PYStation& station,
                   HybridStation& s) {
  const SoilProfile& soil = state.model.soil;
  s.us = Is_Us_Customary(state.model.options);
  s.x = station.depth;
  s.p_m = fn_p_Multiplier_at_Depth_X(state, s.x);
  s.y_m = fn_y_Multiplier_at_Depth_X(state, s.x);
  s.Es_factor = s.p_m / s.y_m;
  s.b = Section_Properties_At(state, station.length).width;
  s.gamma = fn_Gamma_Avg_at_Depth_X(state, s.x);
  if (Run_Failed(state)) return false;
  s.S_r = fn_Hybrid_Residual_Strength(state, call.layer, s.x);
  if (Run_Failed(state)) return false;
  s.eps50 = fn_Eps50_at_Depth_X(state, s.x);
  if (Run_Failed(state)) return false;
  if (s.eps50 <= 0.0) {
    // Strain at half the peak stress from the blow count.
    s.eps50 = std::clamp(0.1537 * std::exp(-0.229 * s.S_r.N), 0.0005, 0.05);
    s.eps50_computed = true;
  }

  // Residual curve, evaluated in the units of the run (lb/in or kN/m) at
  // the true depth below the ground surface.
  const double z_t = s.x - soil.XLayerTop[0];
  const double S_r = s.S_r.value;
  s.p_ur = 0.0;
  if (S_r > 0.0) {
    s.p_ur = std::min((3.0 + s.gamma * z_t / S_r + 0.5 * z_t / s.b) * S_r * s.b, 9.0 * S_r * s.b);
    if (s.us) s.p_ur /= kHybridKNPerMToLbPerIn;
  }
  s.b_m = s.us ? s.b * kMetresPerInch : s.b;
  s.y50 = 2.5 * s.eps50 * s.b_m;
  s.z_n = fn_Liquefied_Normalized_Depth(s.us, call.layer == 1, true, z_t, s.gamma);
  s.dilative = Dilative_Curve(fn_Liquefied_Diameter_Factor(s.b_m, true), s.z_n);

  // Intersections, m and kN/m. The power law meets the residual parabola at
  //   y_i = [p_ur / (2 1000^C A P_d B^C) y50^(-1/3)]^(1 / (C - 1/3)).
  const DilativeCurve& d = s.dilative;
  const double y_ud = d.y_u_mm / 1000.0;
  s.y_i = std::pow(s.p_ur / (2.0 * std::pow(1000.0, d.C) * d.A * d.P_d * std::pow(d.B, d.C)) *
                       std::pow(s.y50, -1.0 / 3.0),
                   1.0 / (d.C - 1.0 / 3.0));
  s.p_i = d.A * d.P_d * std::pow(1000.0 * d.B * s.y_i, d.C);
  s.curve_case = Classify(y_ud < 8.0 * s.y50, s.p_ur<d.P_u, s.y_i> y_ud);
  Place_Known_Branches(s);
  if (s.curve_case == HybridCase::kDilativeToPlateau) {
    s.y_x = std::pow(s.p_ur / (d.A * d.P_d), 1.0 / d.C) / (1000.0 * d.B);
  } else if (s.curve_case == HybridCase::kTwoCrossings) {
    s.y_x = s.y50 * std::pow(2.0 * d.P_u / s.p_ur, 3);
  }
  return true;
}

// The printed deflections of the case (m).
std::array<double, kPrintedPoints> Printed_Deflections(const HybridStation& s) {
  std::array<double, kPrintedPoints> y{};
  const double y_ud = s.dilative.y_u_mm / 1000.0;
  const double y_ur = 8.0 * s.y50;
  switch (s.curve_case) {
    case HybridCase::kDilativeThenResidual: {
      // n points up to y_i (0 first), 15 - n on to 8 y50, then Y and 1.5 Y:
      // 17 for n within 1 to 15.
      const double ratio = std::trunc(17.0 * s.p_i / s.p_ur) - 1.0;
      const int n = ratio >= 1.0 ? static_cast<int>(std::min(ratio, 15.0)) : 1;
      std::size_t i = 1;
      for (int k = 1; k <= n - 1; ++k) y[i++] = k * s.y_i / (n - 1);
      for (int m = 1; m <= 15 - n; ++m) y[i++] = s.y_i + m * (y_ur - s.y_i) / (16 - n);
      const double Y = std::max(y_ud, y_ur);
      y[i++] = Y;
      y[i] = 1.5 * Y;
      break;
    }
    case HybridCase::kTwoCrossings:
      for (int k = 1; k <= 8; ++k) y[static_cast<std::size_t>(k)] = k * s.y_i / 8.0;
      for (int j = 1; j <= 6; ++j) {
        y[static_cast<std::size_t>(8 + j)] = s.y_i + j * (s.y_x - s.y_i) / 7.0;
      }
      y[15] = s.y_x;
      y[16] = 1.5 * s.y_x;
      break;
    default: {
      // Cases 1, 5, 3 and the combinations without a case: by 1/15 of the
      // dilative y_u (of y_x in case 3), then 1.5 times it.
      const double last = s.curve_case == HybridCase::kDilativeToPlateau ? s.y_x : y_ud;
      for (int k = 0; k <= 15; ++k) y[static_cast<std::size_t>(k)] = k * last / 15.0;
      y[16] = 1.5 * last;
      break;
    }
  }
  return y;
}

void Write_Intersections(RunState& state, const HybridStation& s) {
  const UnitLabels& units = state.labels;
  const char* kCount = "Number of intersection points between curves";
  switch (s.curve_case) {
    case HybridCase::kDilativeThenResidual:
    case HybridCase::kDilativeToPlateau: {
      const bool first = s.curve_case == HybridCase::kDilativeThenResidual;
      Write_PY_Int(state, kCount, 1);
      Write_PY_Value(state, "Intersection point y_i ", Internal_Length(s, first ? s.y_i : s.y_x), 5,
                     units.length);
      Write_PY_Value(state, "Intersection point p_i ", Internal_Force(s, first ? s.p_i : s.p_ur), 3,
                     units.line_load);
      break;
    }
    case HybridCase::kTwoCrossings:
      Write_PY_Int(state, kCount, 2);
      Write_PY_Value(state, "First intersection point y_1i ", Internal_Length(s, s.y_i), 5,
                     units.length);
      Write_PY_Value(state, "First intersection point p_1i ", Internal_Force(s, s.p_i), 3,
                     units.line_load);
      Write_PY_Value(state, "Second intersection point y_2i ", Internal_Length(s, s.y_x), 5,
                     units.length);
      Write_PY_Value(state, "Second intersection point p_2i ", Internal_Force(s, s.dilative.P_u), 3,
                     units.line_load);
      break;
    case HybridCase::kDilativeBelow:
    case HybridCase::kResidualBelow:
      Write_PY_Int(state, kCount, 0);
      break;
    case HybridCase::kNone:
      break;
  }
}

void Write_Values(RunState& state, const PYCall& call, const HybridStation& s) {
  const UnitLabels& units = state.labels;
  Write_Liquefied_Depth_Lines(state, call, s.x);
  if (call.layer > 1) {
    Write_PY_Value(state, "Normalized depth below ground surface in meters", s.z_n, 3, "m");
  }
  Write_PY_Value(state, "Pile Diameter", s.us ? s.b : s.b * 1000.0, 3, units.dimension);
  Write_PY_Value(state, "Pile Diameter in meters ", s.b_m, 3, "m");
  if (s.us) {
    // pcf from the kN/m3 value: 6.36588050287927 pcf per kN/m3.
    Write_PY_Value(state, "Average Effective Unit Weight", s.gamma, 5, "pci");
    Write_PY_Value(state, "Average Effective Unit Weight", s.gamma * 271.4471312 * 6.36588050287927,
                   3, "pcf");
  } else {
    Write_PY_Value(state, "Average Effective Unit Weight", s.gamma, 5, units.unit_weight);
  }
  if (s.S_r.computed) {
    Write_PY_Value(state, "Input value for SPT blowcount (N1)60-cs", s.S_r.N, 1,
                   s.us ? "bl/ft" : "bl/0.3 m");
    Write_PY_Value(state, "Computed value for residual shear strength", s.S_r.psf_or_kpa, 4,
                   units.soil_strength);
  }
  Write_PY_Value(state,
                 s.eps50_computed ? "Value of Epsilon_50 computed from STP blowcount"
                                  : "Input value for Epsilon_50",
                 s.eps50, 4);
  const DilativeCurve& d = s.dilative;
  if (d.A <= 0.0001) {
    Put_Label(state.report, "A Coefficient ");
    Put_Real_Text(state.report, Format_Exp(d.A, 12, 5));
    End_Line(state.report);
  } else {
    Write_PY_Value(state, "A Coefficient ", d.A, 6);
  }
  Write_PY_Value(state, "B Coefficient ", d.B, 6);
  Write_PY_Value(state, "C Coefficient ", d.C, 6);
  Write_PY_Value(state, "Diameter Factor Pd", d.P_d, 6);
  Write_PY_Value(state, "Y50 on Residual Curve", Internal_Length(s, s.y50), 5, units.length);
  Write_PY_Value(state, "Yu on Residual Curve", Internal_Length(s, 8.0 * s.y50), 5, units.length);
  Write_PY_Value(state, "Pu on Residual Curve", Internal_Force(s, s.p_ur), 3, units.line_load);
  Write_PY_Value(state, "Yu on Dilative Curve ", Internal_Length(s, d.y_u_mm / 1000.0), 5,
                 units.length);
  Write_PY_Value(state, "Pu on Dilative Curve", Internal_Force(s, d.P_u), 3, units.line_load);
  Write_Intersections(state, s);
  Write_PY_Value(state, "Upper limit for Pu", Internal_Force(s, d.P_u), 3, units.line_load);
  Write_PY_Value(state, "p-multiplier", s.p_m, 5);
  Write_PY_Value(state, "y-multiplier", s.y_m, 5);
  Put_Blank_Lines(state.report, 1);
}

void Write_Depth_Notes(RunState& state, const PYCall& call, const HybridStation& s) {
  OutputFile& report = state.report;
  if (call.layer > 1) {
    Put_Line(report,
             "The depth of the p-y curve was normalized to the initial vertical stress divided ");
    Put_Line(report, s.us ? "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)"
                          : "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    Put_Blank_Lines(report, 1);
  }
  if (s.z_n > 6.0) {
    Put_Line(report,
             "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    Put_Line(report, s.us ? "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)"
                          : "of 6.0 meters recommended by Rollins, et al. (2005)");
    Put_Blank_Lines(report, 1);
  }
}

void Write_Case_Note(RunState& state, HybridCase curve_case) {
  OutputFile& report = state.report;
  const bool us = Is_Us_Customary(state.model.options);
  switch (curve_case) {
    case HybridCase::kDilativeBelow:
      Write_Lines(report,
                  {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                   "because it underlies the residual stress curve."});
      break;
    case HybridCase::kDilativeThenResidual:
      Write_Lines(report,
                  {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                   "liquefied sand and the upper section is defined by residual stress curve.",
                   "The intersection point of the two curves is detailed above."});
      break;
    case HybridCase::kDilativeToPlateau:
      Write_Lines(report,
                  {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                   us ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                      : "curve at a pile displacement less than 0.150 meters (150 mm).",
                   "The intersection point of the two curves is detailed above."});
      break;
    case HybridCase::kTwoCrossings:
      Write_Lines(
          report,
          {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
           "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
           "two curves. The first section of the p-y curve is defined by the dilative ",
           "curve for liquefied sand, the middle section of the p-y curve is defined by ",
           "the parabolic section of the residual strength curve, and the upper section ",
           "of the p-y curve is defined by the peak strength of the dilative curve for ",
           "liquefied sand. The intersection points of the two curves are detailed above."});
      break;
    default:
      break;
  }
}

void Print_Curve(RunState& state, const PYCall& call, int k, const HybridStation& s) {
  OutputFile& report = state.report;
  Put_Blank_Lines(report, 2);
  Put_Line(report, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  Put_Line(report, std::string(60, '-'));
  Put_Blank_Lines(report, 1);
  Write_Values(state, call, s);
  Write_Depth_Notes(state, call, s);

  const std::array<double, kPrintedPoints> deflections = Printed_Deflections(s);
  std::array<double, kPrintedPoints> y{};
  std::array<double, kPrintedPoints> p{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < deflections.size(); ++i) {
    y[i] = Internal_Length(s, deflections[i]) * s.y_m;
    p[i] = Internal_Force(s, Hybrid_p(s, deflections[i])) * s.p_m;
    Print_PY_Row(state, y[i], p[i]);
  }
  Put_Blank_Lines(report, 1);
  Write_PY_Plot_Curve(state, call, k,
                      "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points "
                      "on p-y curve no. ",
                      s.us ? "): y(in), p(lb/in), hybrid model for liquefied sand"
                           : "): y(m), p(kN/m), hybrid model for liquefied sand",
                      y, p);
}

}  // namespace

void PY_Hybrid_Liquefied_Sand(RunState& state, const PYCall& call) {
  if (call.printing) {
    HybridCase last = HybridCase::kNone;
    for (int k = call.first; k <= call.last; ++k) {
      HybridStation s;
      if (!Build_Station(state, call, PY_Station(state, call, k), s)) return;
      Print_Curve(state, call, k, s);
      last = s.curve_case;
    }
    // The note of the layer's last printed curve.
    Write_Case_Note(state, last);
    return;
  }
  Update_PY_Node_Moduli<HybridNode>(
      state, call,
      [](RunState& st, const PYCall& c, int, const PYStation& station, HybridNode& node) {
        HybridStation s;
        if (!Build_Station(st, c, station, s)) return false;
        node = s;
        return true;
      },
      [](RunState& st, int k, const PYStation& station, const HybridNode& node) {
        // Es = (p_m / y_m) p(y') / y' (force / length^2); 0 at y' = 0.
        const double y = std::fabs(station.y - station.y_soil) / node.y_m;
        if (y < 1.0e-14) {
          Store_Secant_Modulus(st, k, 0.0);
          return true;
        }
        const double p = Internal_Force(node, Hybrid_p_Known_Branch(node, Meters(node, y)));
        Store_Secant_Modulus(st, k, node.Es_factor * p / y);
        return true;
      });
}

}  // namespace ravok
