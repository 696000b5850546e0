// p-y curves of sand after Reese, Cox and Koop (1974), with the sloping-
// ground modification of the wedge resistance ("Sand" layers):
//
//   ultimate resistance ps = min(pst, psd): the shallow wedge pst at the
//     (equivalent) depth z, the flow-around psd at the true depth z_t;
//   P_u = A ps at Y_u = 3b/80 and P_m = B ps at Y_m = b/60, with the
//     empirical A and B of static or cyclic loading as functions of z/b;
//   the curve: the initial line k z_t y up to Y_k, a parabola
//     C y^(1/n) through (Y_m, P_m) with the slope of the straight segment
//     there, the straight segment from (Y_m, P_m) to (Y_u, P_u), and the
//     plateau P_u; never above the initial line.
//
// Units are internal: in, lb, pci in US customary runs; m, kN, kN/m3 in SI
// runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "pycurves/py_model.h"
#include "pycurves/py_node_record.h"
#include "pycurves/sand_soil.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"

namespace ravok {

namespace {

constexpr int kPrintedPoints = 17;

enum class CurveShape { kNormal, kTriLinear, kBiLinear };

// What the curve of a node needs at every deflection.
struct ReeseNode {
  double x = 0.0;        // depth below the pile head
  double phi_deg = 0.0;  // friction angle, degrees
  double p_m = 1.0;
  double y_m = 1.0;
  double Pu = 0.0;
  double Pm = 0.0;
  double Ym = 0.0;
  double Yu = 0.0;
  double m = 0.0;   // slope of the straight segment
  double kz = 0.0;  // slope of the initial line, k z_t
  double n = 0.0;   // the parabola is C y^(1/n)
  double C = 0.0;
  double Yk = 0.0;  // where the initial line meets the parabola
};

// The curve at one station.
struct ReeseCurve : ReeseNode {
  SandSoil soil;
  double pst = 0.0;
  double psd = 0.0;
  double ps = 0.0;
  double A = 0.0;
  double B = 0.0;
  double Pk = 0.0;
  bool cyclic = false;
  CurveShape shape = CurveShape::kNormal;
};

// p(y) of the parabola, segment and plateau, before the cap by the initial
// line; y >= 0 without multipliers.
double Reese_Curve_Without_Cap(const ReeseNode& c, double y) {
  if (y <= c.Yk && y < c.Ym) return c.kz * y;
  if (y <= c.Ym) return c.n == 0.0 ? 0.0 : c.C * std::pow(y, 1.0 / c.n);
  if (y <= c.Yu) return c.Pm + c.m * (y - c.Ym);
  return c.Pu;
}

double Reese_Resistance(const ReeseNode& c, double y) {
  return std::min(Reese_Curve_Without_Cap(c, y), c.kz * y);
}

void Report_Zero_Friction_Angle(RunState& state) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 8, .files = BlockFiles::kMessages},
      {"An error was detected in the input data for friction angle.",
       "Problem:  Zero was input for the friction angle for a sand when computing ",
       "          a p-y curve using the Reese et al. criteria.", "",
       "Solution: Check values of soil strength values and revise the input data.", ""});
}

void Report_Steep_Slope(RunState& state, int layer, double phi_deg) {
  const std::string where = "Reese sand criteria for layer " + std::to_string(layer) + ".";
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 9},
      {"An error was found in the input data when computing a p-y curve using the ", where, "",
       "Problem:  The angle of the ground slope can not be greater than the ",
       "          friction angle of the sand because the slope would be unstable.", "",
       "Solution: Set the value for slope angle to be less than the angle of friction.", ""},
      [&](OutputFile& file) { Write_Steep_Slope_Note(state, file, layer, phi_deg, true); });
}

// The friction-angle warning: the note goes to the message file the first
// time in the run (not for every node of every iteration); the warning is
// tallied every time.
void Warn_Friction_Angle(RunState& state) {
  if (state.warnings.run_count[302] == 0) {
    Write_Lines(state.messages,
                {"", "**** Warning ****", "",
                 "An unreasonable value for friction angle was input for a Reese sand layer. ",
                 "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                 "The input data should be checked for correctness.", "",
                 "The input value for friction angle was used in computations.", ""});
  }
  Raise_PY_Warning(state, -302);
}

// Runtime Errors 31 (secant modulus) and 32 (initial modulus).
void Report_Modulus_Nan(RunState& state, int error, int node, const ReeseNode& curve, int layer) {
  const std::string depth_label =
      error == 31 ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ";
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = error, .files = BlockFiles::kReport},
      {"The computed value of soil modulus computed in Reese Sand is not-a-number for "},
      [&](OutputFile& report) {
        Put_Text(report, "node number " + std::to_string(node) + depth_label);
        Put_Real_Text(report, Format_Fixed(Report_Depth(state, curve.x), 0, 3));
        Put_Line(report, " " + state.labels.depth);
        Write_Lines(
            report,
            {"",
             "This problem is usually due to a required soil property being left equal to zero ",
             "or the combined effect of pile batter and ground slope exceeding the friction ",
             "angle of one of the sand layers.", ""});
        Write_Steep_Slope_Note(state, report, layer, curve.phi_deg, false);
      });
}

// Soil values, checks and curve parameters at station k. Returns false when
// the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, const PYStation& station, ReeseCurve& curve) {
  SandSoil& s = curve.soil;
  if (!Look_Up_Sand(state, call, station, s)) return false;
  if (s.phi < 1.0e-10) {
    Report_Zero_Friction_Angle(state);
    return false;
  }
  if (s.phi_deg < 20.0 || s.phi_deg > 48.0) Warn_Friction_Angle(state);
  if (s.default_k && (s.phi_deg < 29.0 || s.phi_deg > 41.0)) Raise_PY_Warning(state, -3020);
  if (s.D2 < 1.0e-10) {
    Report_Steep_Slope(state, call.layer, s.phi_deg);
    return false;
  }

  // Ultimate resistance: the smaller of wedge and flow-around failure. On
  // sloping ground the wedge depends on the direction of the deflection; a
  // factor f near 0 (pushing uphill against a slope near the friction angle)
  // leaves only the flow-around resistance.
  curve.pst = Sand_Wedge_Flat(s);
  curve.psd = Sand_Flow_Resistance(s);
  const double theta = std::fabs(s.theta);
  if (theta > 1.0e-15) {
    const double f = Sand_Slope_f(s, PY_Direction_Value(state, call, station), false);
    if (f > 1.0e-20) curve.pst = Sand_Wedge_Sloping(s, f);
    if (f <= 1.0e-10 && theta > 1.0e-10) curve.pst = curve.psd;
  }
  curve.ps = std::min(curve.pst, curve.psd);

  curve.cyclic = state.model.options.b_CyclicLoading;
  const double ratio = s.z / s.b;
  curve.A = fn_Reese_Sand_A(ratio, curve.cyclic);
  curve.B = fn_Reese_Sand_B(ratio, curve.cyclic);
  curve.Pu = curve.A * curve.ps;
  curve.Pm = curve.B * curve.ps;
  curve.Ym = s.b / 60.0;
  curve.Yu = 3.0 * s.b / 80.0;
  curve.m = (curve.Pu - curve.Pm) / (curve.Yu - curve.Ym);
  curve.kz = s.k * s.z_t;
  if (s.z_t > 0.0) {
    // The parabola has the segment's slope m at Y_m: n = P_m / (m Y_m); it
    // meets the initial line where C y^(1/n) = kz y.
    curve.n = curve.Pm / (curve.m * curve.Ym);
    curve.C = curve.Pm / std::pow(curve.Ym, 1.0 / curve.n);
    curve.Yk = std::pow(curve.C / curve.kz, curve.n / (curve.n - 1.0));
    curve.Pk = curve.C * std::pow(curve.Yk, 1.0 / curve.n);
  } else if (s.z_t < 0.0) {
    curve.Yk = 2.0 * s.b;
  }
  // Where the initial line meets the other parts decides how the printed
  // curve is sampled; a tie goes to the shape with the larger Y_k.
  if (curve.Yk < curve.Ym) {
    curve.shape = CurveShape::kNormal;
  } else if (curve.Yk < curve.Yu) {
    curve.shape = CurveShape::kTriLinear;
  } else {
    curve.shape = CurveShape::kBiLinear;
  }
  curve.x = s.x;
  curve.phi_deg = s.phi_deg;
  curve.p_m = s.p_m;
  curve.y_m = s.y_m;
  return true;
}

// Deflections of the printed curve, sampled densely where the curve bends.
std::array<double, kPrintedPoints> Printed_Deflections(const ReeseCurve& c) {
  std::array<double, kPrintedPoints> y{};
  switch (c.shape) {
    case CurveShape::kNormal:
      y[1] = c.Yk;
      for (int j = 1; j <= 10; ++j) {
        y[static_cast<std::size_t>(j + 1)] = c.Yk + j * (c.Ym - c.Yk) / 11.0;
      }
      y[12] = c.Ym;
      y[13] = 13.0 * c.soil.b / 480.0;
      y[14] = c.Yu;
      y[15] = 1.2 * c.Yu;
      y[16] = 1.4 * c.Yu;
      break;
    case CurveShape::kTriLinear: {
      // y* is where the initial line meets the chord from (Y_k, P_k) to
      // (Y_u, P_u).
      const double slope = (c.Pu - c.Pk) / (c.Yu - c.Yk);
      const double y_star = (c.Pu - slope * c.Yu) / (c.kz - slope);
      y[1] = y_star;
      for (int j = 1; j <= 12; ++j) {
        y[static_cast<std::size_t>(j + 1)] = y_star + j * (c.Yu - y_star) / 13.0;
      }
      y[14] = c.Yu;
      y[15] = 1.2 * c.Yu;
      y[16] = 1.4 * c.Yu;
      break;
    }
    case CurveShape::kBiLinear: {
      const double y_p = c.Pu / c.kz;
      for (int j = 1; j <= 14; ++j) y[static_cast<std::size_t>(j)] = j * y_p / 14.0;
      y[15] = 1.2 * y_p;
      y[16] = 1.4 * y_p;
      break;
    }
  }
  return y;
}

void Write_Values(RunState& state, const ReeseCurve& c) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const SandSoil& s = c.soil;
  Write_PY_Value(state, "Pile Diameter", us ? s.b : s.b * 1000.0, 3, units.dimension);
  Write_PY_Value(state, "Angle of Friction", s.phi_deg, 3, "degrees");
  Write_PY_Value(state, "Average Effective Unit Weight",
                 us ? s.gamma * kCubicInchesPerCubicFoot : s.gamma, 3, units.unit_weight);
  Write_PY_Value(state, "k_py", s.k, 3, units.subgrade);
  Write_PY_Value(state, "K active", s.Ka, 3);
  Write_PY_Value(state, "K passive", s.Kp, 3);
  Write_PY_Value(state, "K0", kSandK0, 3);
  Write_PY_Value(state, "Pst", c.pst, 3, units.line_load);
  Write_PY_Value(state, "Psd", c.psd, 3, units.line_load);
  Write_PY_Value(state, c.psd <= c.pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)",
                 c.ps, 3, units.line_load);
  Write_PY_Value(state, c.cyclic ? "A (cyclic)" : "A (static)", c.A, 4);
  Write_PY_Value(state, c.cyclic ? "B (cyclic)" : "B (static)", c.B, 4);
  Write_PY_Value(state, "C = Pm/(Ym^(1/n))", c.C, 3);
  Write_PY_Value(state, "n = Pm/(m Ym)", c.n, 3);
  Write_PY_Value(state, "m = (Pu-Pm)/(Yu-Ym)", c.m, 4, units.stress);
  Write_PY_Value(state, "Yk = [c/(kx)]^(n/(n-1))", c.Yk, 4, units.length);
  Write_PY_Value(state, "Pk", c.Pk, 3, units.line_load);
  Write_PY_Value(state, "Ym = b/60", c.Ym, 3, units.length);
  Write_PY_Value(state, "Pm = B ps", c.Pm, 3, units.line_load);
  Write_PY_Value(state, "Yu = 3b/80", c.Yu, 3, units.length);
  Write_PY_Value(state, "Pu = A Ps", c.Pu, 3, units.line_load);
  Write_PY_Value(state, "Maximum Es value", c.kz, 3, units.stress);
  Write_PY_Value(state, "p-multiplier", s.p_m, 5);
  Write_PY_Value(state, "y-multiplier", s.y_m, 5);
  Put_Blank_Lines(state.report, 1);
}

void Print_Curve(RunState& state, const PYCall& call, int k, const ReeseCurve& c) {
  const bool us = Is_Us_Customary(state.model.options);
  OutputFile& report = state.report;
  Write_PY_Title(state, c.cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using "
                                   "Reese Criteria"
                                 : "p-y Curve in Sand for Static Loading Conditions Computed Using "
                                   "Reese Criteria");
  Write_PY_Depth_Lines(state, call, c.soil.x);
  Write_PY_Slope_Lines(state, call, c.soil.z);
  Write_Values(state, c);
  if (call.below_rock != 0) {
    Write_Lines(report,
                {"This layer is below one or more layers of rock. In this case, the layering ",
                 "correction is not used and the true depth below the ground surface is used ",
                 "when computing the p-y curve. ", ""});
  } else {
    Write_Lines(report, {"This p-y curve is computed using the equivalent depth.", ""});
  }
  switch (c.shape) {
    case CurveShape::kNormal:
      Put_Line(report, "This curve has the normal shape where Yk < Ym < Yu.");
      break;
    case CurveShape::kTriLinear:
      Put_Line(report, "This curve has a tri-linear shape because Ym < Yk < Yu.");
      break;
    case CurveShape::kBiLinear:
      Put_Line(report, "This curve has a bi-linear shape because Ym < Yu < Yk.");
      break;
  }

  // Where the initial line lies below the curve the printed point is on the
  // line; the last two such points mark where the line reaches P_u.
  const std::array<double, kPrintedPoints> deflections = Printed_Deflections(c);
  std::array<double, kPrintedPoints> y{};
  std::array<double, kPrintedPoints> p{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < deflections.size(); ++i) {
    double yi = deflections[i];
    double pi = Reese_Curve_Without_Cap(c, yi);
    if (c.kz * yi < pi) {
      pi = c.kz * yi;
      if (i == 15) {
        yi = c.Pu / c.kz;
        pi = c.Pu;
      } else if (i == 16) {
        yi = 1.025 * c.Yu + c.Pu / c.kz;
        pi = c.Pu;
      }
    }
    y[i] = yi * c.soil.y_m;
    p[i] = pi * c.soil.p_m;
    Print_PY_Row(state, y[i], p[i]);
  }
  if (c.soil.default_k) {
    Write_Lines(report,
                {"", "The above p-y curve was computed using internal default values of k.", ""});
  }

  std::string line7 = "Line 7:  ";
  if (call.per_direction) line7 += call.direction == 2 ? "(-) " : "(+) ";
  line7 += us ? "Reese sand p-y curve depth (in), no. p-y points on curve no. "
              : "Reese sand p-y curve depth (m), no. p-y points on curve no. ";
  Write_PY_Plot_Curve(state, call, k, line7,
                      us ? "): y(in), p(lb/in), for sand" : "): y(m),  p(kN/m),  for sand", y, p);
}

}  // namespace

void PY_Sand_Reese(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      ReeseCurve curve;
      if (!Build_Curve(state, call, PY_Station(state, call, k), curve)) return;
      Print_Curve(state, call, k, curve);
    }
    return;
  }
  const int layer = call.layer;
  Update_PY_Node_Moduli<ReeseNode>(
      state, call,
      [](RunState& s, const PYCall& c, int, const PYStation& station, ReeseNode& node) {
        ReeseCurve curve;
        if (!Build_Curve(s, c, station, curve)) return false;
        node = curve;
        return true;
      },
      [layer](RunState& s, int k, const PYStation& station, const ReeseNode& curve) {
        const double y = std::fabs(station.y - station.y_soil) / curve.y_m;
        if (y < 1.0e-14) {
          if (std::isnan(curve.kz)) {
            Report_Modulus_Nan(s, 32, k, curve, layer);
            return false;
          }
          Store_Secant_Modulus(s, k, curve.kz);
          return true;
        }
        const double Es = Reese_Resistance(curve, y) * curve.p_m / (y * curve.y_m);
        if (std::isnan(Es)) {
          Report_Modulus_Nan(s, 31, k, curve, layer);
          return false;
        }
        Store_Secant_Modulus(s, k, Es);
        return true;
      });
}

}  // namespace ravok
