// p-y curves of cemented c-phi soil ("Cem Silt"), a soil with both cohesion
// and friction: the Reese sand curve shape built from a frictional and a
// cohesive ultimate resistance.
//
//   frictional, the sand wedge and flow-around of Reese et al. (1974) at the
//     true depth z_t, with the wedge terms at the (equivalent) depth z and
//     the sloping-ground modification:
//       pst = gamma' z_t [wedge bracket at z],
//       psd = b gamma' z_t [K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)],
//       p_u,phi = min(pst, psd);
//   cohesive, the soft-clay form with J = 0.5:
//       N_p = 3 + J z / b + gamma' z_t / c, p_u,c = min(c b N_p, 9 c b);
//   P_u = A p_u,phi at y_u = 3b/80; P_m = 1.5 p_u,phi + p_u,c at y_m = b/60;
//   the initial line k z y, and by where it meets the rest one of three
//   shapes: type 1 with the parabola C y^(1/n) from y_k to y_m, the straight
//   segment to y_u and the plateau P_u; type 2 (tri-linear) with the initial
//   line up to y_mu on the segment; type 3 (bi-linear) with the initial line
//   up to the plateau.
//
// Units are internal: in, lb, psi, pci in US customary runs; m, kN, kPa,
// kN/m3 in SI runs.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "model/node_table.h"
#include "model/soil_lookup.h"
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
constexpr double kJ = 0.5;
constexpr double kInfinite = std::numeric_limits<double>::infinity();

enum class CemShape { kParabolic = 1, kTriLinear = 2, kBiLinear = 3 };

// What the curve of a node needs at every deflection.
struct CemNode {
  double p_m = 1.0;
  double y_m = 1.0;
  double kz = 0.0;
  double Pu = 0.0;
  double Pm = 0.0;
  double Ym = 0.0;
  double Yu = 0.0;
  double m = 0.0;
  double n = 0.0;
  double C = 0.0;
  double Yk = 0.0;
  double Ymu = 0.0;
  double Yur = 0.0;
  double x = 0.0;
  CemShape shape = CemShape::kBiLinear;
};

struct CemStation : CemNode {
  SandSoil soil;
  double c = 0.0;
  double k = 0.0;
  double A = 0.0;
  double B = 0.0;
  double pu_phi = 0.0;
  double pu_c = 0.0;
  bool cyclic = false;
};

// Default k (pci; kN/m3): a cohesive part by c and loading, and a frictional
// part by phi above or below the water table (soil above the water table
// when gamma' > 77.88 pcf, 12.225 kN/m3).
double Default_k(bool us, bool cyclic, double c, double phi_deg, double gamma) {
  constexpr std::array<double, 3> kLimitsPsi = {6.944444444444445, 13.88888888888889,
                                                27.77777777777778};
  constexpr std::array<double, 3> kLimitsKPa = {47.8803, 95.7606, 191.5212};
  constexpr std::array<double, 4> kStaticUS = {250.0, 500.0, 1000.0, 2000.0};
  constexpr std::array<double, 4> kStaticSI = {67861.8, 135723.6, 271447.2, 542894.4};
  constexpr std::array<double, 4> kCyclicUS = {100.0, 200.0, 400.0, 800.0};
  constexpr std::array<double, 4> kCyclicSI = {27144.71, 54289.4, 108578.9, 217157.7};
  const std::array<double, 3>& limits = us ? kLimitsPsi : kLimitsKPa;
  std::size_t row = 0;
  while (row < limits.size() && c >= limits[row]) ++row;
  const std::array<double, 4>& cohesive =
      cyclic ? (us ? kCyclicUS : kCyclicSI) : (us ? kStaticUS : kStaticSI);
  const bool above_water = us ? gamma > 0.04507112268518519 : gamma > 12.225;
  constexpr std::array<double, 3> kAboveUS = {25.0, 90.0, 225.0};
  constexpr std::array<double, 3> kAboveSI = {6786.18, 24430.24, 61075.6};
  constexpr std::array<double, 3> kBelowUS = {20.0, 60.0, 125.0};
  constexpr std::array<double, 3> kBelowSI = {5428.94, 16286.83, 33930.9};
  const std::size_t column = phi_deg <= 30.0 ? 0 : (phi_deg <= 36.0 ? 1 : 2);
  const std::array<double, 3>& frictional =
      above_water ? (us ? kAboveUS : kAboveSI) : (us ? kBelowUS : kBelowSI);
  return cohesive[row] + frictional[column];
}

void Report_Zero_Cohesion(RunState& state, int layer, double x, double c) {
  const std::string number = std::to_string(layer);
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 48},
      {"Problem:  A negative or zero value of cohesion was input for Layer " + number + ",",
       "          a soil defined as cemented silt.", ""},
      [&](OutputFile& file) {
        Put_Text(file, "          Layer = " + number + ", Depth = ");
        Put_Real_Text(file, Format_Fixed(Report_Depth(state, x), 0, 3));
        Put_Text(file, " " + state.labels.depth + ", c = ");
        Put_Real_Text(file, Format_Fixed(c, 0, 4));
        Put_Line(file, " " + state.labels.stress);
        Write_Lines(file, {"", "Solution: Please revise and correct the input data. ",
                           "          Both cohesion and friction angle should be non-zero for "
                           "cemented silt."});
      });
}

void Report_Zero_Friction_Angle(RunState& state) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 10},
      {"", "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
       "", "Solution:  Please revise and correct the input data. ",
       "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
}

void Report_Steep_Slope(RunState& state, int layer) {
  const std::string where =
      "than the angle of friction for cemented silt for layer " + std::to_string(layer) + ".";
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = 23},
      {"A runtime error occurred due to the input ground slope angle being greater ", where, "",
       "Problem:  The angle of the ground slope can not be greater than the angle of ",
       "          friction for cemented silt.", "",
       "Solution: Set the value for slope angle to be less than the angle of friction ",
       "          or convert the layer into an equivalent strength clay layer.", ""});
}

void Report_Unstable_Slope(RunState& state, int layer) {
  const std::string where =
      "curve using the criteria for silt for layer " + std::to_string(layer) + ".";
  Write_Error_Block(
      state, {.kind = ErrorKind::kInputData, .number = 11},
      {"An error was detected in the input data when computing a p-y.", where, "",
       "Problem:  The angle of the ground slope can not be greater ",
       "than the internal friction angle of cohesionless silt.", "",
       "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
}

void Report_Shape_Error(RunState& state) {
  Write_Error_Block(
      state, {.kind = ErrorKind::kRuntime, .number = 46, .blank_lines_before = 2},
      {"Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
       "Solution: Check the input data for the cemented c-phi soil layers.", ""});
}

// The cohesive N_p on sloping ground: the passive wedge is smaller pushing
// downhill, factor 1 / (1 + tan|theta|), larger uphill,
// cos|theta| / (sqrt 2 cos(|theta| + pi/4)) = 1 / (1 - tan|theta|).
double Cohesive_Slope_Factor(double theta, double d) {
  const double angle = std::fabs(theta);
  if (angle <= 1.0e-20) return 1.0;
  const bool downhill = (d > 1.0e-20) == (theta > 1.0e-20);
  if (downhill) return 1.0 / (1.0 + std::tan(angle));
  return std::cos(angle) * 0.7071067811865476 / std::cos(angle + std::numbers::pi / 4.0);
}

// The sloping-ground factor f of the wedge: 1 + t with the deflection
// downhill, 1 - t uphill, 1 for a direction value or slope of exactly 1e-14.
double Wedge_Slope_f(const SandSoil& s, double d) {
  if (d == 1.0e-14 || s.theta == 1.0e-14) return 1.0;
  return Sand_Slope_f(s, d, false);
}

// p(y) of the curve, y >= 0, without multipliers.
double Cem_p(const CemNode& c, double y) {
  switch (c.shape) {
    case CemShape::kParabolic:
      if (y < c.Yk) return c.kz * y;
      if (y <= c.Ym) return c.n == 0.0 ? 0.0 : c.C * std::pow(y, 1.0 / c.n);
      if (y <= c.Yu) return c.Pm + c.m * (y - c.Ym);
      return c.Pu;
    case CemShape::kTriLinear:
      if (y < c.Ymu) return c.kz * y;
      if (y < c.Yu) return c.kz * c.Ymu + c.m * (y - c.Ymu);
      return c.Pu;
    case CemShape::kBiLinear:
      return y < c.Yur ? c.kz * y : c.Pu;
  }
  return 0.0;
}

void Write_Values_To_Pu(RunState& state, const PYCall& call, const CemStation& c);

// Soil values, checks and curve parameters at a station. Returns false when
// the run has failed.
bool Build_Curve(RunState& state, const PYCall& call, const PYStation& station, CemStation& c) {
  SoilProfile& profile = state.model.soil;
  const bool us = Is_Us_Customary(state.model.options);
  const auto l = static_cast<std::size_t>(call.layer - 1);
  SandSoil& s = c.soil;
  const double x = station.depth;
  c.x = x;
  s.x = x;
  s.z_t = x - profile.XLayerTop[0];
  s.b = Section_Properties_At(state, station.length).width;
  c.p_m = s.p_m = fn_p_Multiplier_at_Depth_X(state, x);
  c.y_m = s.y_m = fn_y_Multiplier_at_Depth_X(state, x);
  s.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  c.c = fn_c(state, x);
  if (Run_Failed(state)) return false;
  if (c.c < 1.0e-10 && x > profile.XLayerTop[l]) {
    Report_Zero_Cohesion(state, call.layer, x, c.c);
    return false;
  }
  s.phi_deg = fn_Phi_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  s.phi = s.phi_deg * std::numbers::pi / 180.0;
  if (s.phi < 1.0e-10) {
    Report_Zero_Friction_Angle(state);
    return false;
  }

  c.cyclic = state.model.options.b_CyclicLoading;
  if (profile.k_top[l] > 0.0) {
    // A layer with k at its top only has that k throughout.
    if (profile.k_bottom[l] == 0.0) profile.k_bottom[l] = profile.k_top[l];
    c.k = fn_Value_in_Layer(state, call.layer, x, SoilValue::SubgradeK);
    if (Run_Failed(state)) return false;
  } else {
    s.default_k = true;
    c.k = Default_k(us, c.cyclic, c.c, s.phi_deg, s.gamma);
  }
  s.k = c.k;

  s.theta = state.model.loading.batter_slope.effective_slope;
  if (s.phi < std::fabs(s.theta)) {
    Report_Steep_Slope(state, call.layer);
    return false;
  }
  Set_Earth_Pressures(s);
  if (s.D2 < 1.0e-10 && c.c <= 0.0) {
    Report_Unstable_Slope(state, call.layer);
    return false;
  }
  s.z = Sand_Wedge_Depth(state, call, x);
  const double ratio = s.z / s.b;
  c.A = fn_Reese_Sand_A(ratio, c.cyclic);
  c.B = fn_Reese_Sand_B(ratio, c.cyclic);

  // Frictional resistance (force / length).
  const double d = PY_Direction_Value(state, call, station);
  const double psd = Sand_Flow_Resistance(s);
  double pst = s.gamma * s.z_t * Sand_Wedge_Bracket(s, 1.0, 0.0);
  if (std::fabs(s.theta) > 1.0e-20) {
    const double t = std::tan(std::fabs(s.theta)) * std::tan(s.beta);
    const double f = Wedge_Slope_f(s, d);
    if (f > 1.0e-20) {
      const double u = t / f;
      pst = s.gamma * s.z_t * Sand_Wedge_Bracket(s, 1.0 / f, (4.0 * u - 3.0) * u * u);
    } else {
      pst = psd;
    }
  }
  c.pu_phi = std::min(pst, psd);

  // Cohesive resistance (force / length); none without cohesion.
  if (c.c >= 1.0e-10) {
    const double Np =
        (3.0 + kJ * s.z / s.b + s.gamma * s.z_t / c.c) * Cohesive_Slope_Factor(s.theta, d);
    c.pu_c = std::min(c.c * s.b * Np, 9.0 * c.c * s.b);
  }

  c.Ym = s.b / 60.0;
  c.Yu = 3.0 * s.b / 80.0;
  c.Pu = c.A * c.pu_phi;
  c.Pm = 1.5 * c.pu_phi + c.pu_c;
  c.m = (c.Pu - c.Pm) / (c.Yu - c.Ym);
  c.kz = c.k * s.z;
  double q = c.Pm;
  if (s.z_t >= 0.0) {
    q = c.Pm - c.m * c.Ym;
    // The parabola through (y_m, P_m) with the segment's slope there.
    c.n = c.Pm > 0.0 && c.m != 0.0 ? c.Pm / (std::fabs(c.m) * c.Ym) : 0.0;
    c.C = c.n == 0.0 ? 0.0 : c.Pm / std::pow(c.Ym, 1.0 / c.n);
    c.Yk = c.kz == 0.0 || c.n == 0.0 ? 0.0 : std::pow(c.C / c.kz, c.n / (c.n - 1.0));
  } else {
    c.n = 0.0;
    c.m = 0.0;
    c.Yk = 2.0 * s.b;
  }

  // Where the initial line meets the segment (y_mu) and the plateau (y_ur);
  // a line that never meets them (parallel, or no initial slope) meets them
  // at infinity.
  c.Ymu = c.kz - c.m > 0.0 ? q / (c.kz - c.m) : kInfinite;
  c.Yur = c.kz > 0.0 ? c.Pu / c.kz : kInfinite;
  if (c.Ymu < c.Ym || c.Ymu >= c.Yu) {
    if (c.Yur < c.Yu) {
      if (!(c.Yk >= 0.0 && c.Yk < c.Ym)) {
        Write_Values_To_Pu(state, call, c);
        Report_Shape_Error(state);
        return false;
      }
      c.shape = CemShape::kParabolic;
    } else {
      c.shape = CemShape::kBiLinear;
    }
  } else {
    c.shape = c.Yur < c.Yu ? CemShape::kTriLinear : CemShape::kBiLinear;
  }
  return true;
}

// Deflections of the printed curve.
std::array<double, kPrintedPoints> Printed_Deflections(const CemNode& c) {
  std::array<double, kPrintedPoints> y{};
  switch (c.shape) {
    case CemShape::kParabolic:
      y[1] = c.Yk;
      for (int j = 1; j <= 12; ++j) {
        y[static_cast<std::size_t>(j + 1)] = c.Yk + j * (c.Ym - c.Yk) / 13.0;
      }
      y[14] = c.Ym;
      y[15] = c.Yu;
      y[16] = 1.05 * c.Yu;
      break;
    case CemShape::kTriLinear:
      for (int j = 0; j <= 13; ++j) y[static_cast<std::size_t>(j)] = j * c.Ymu / 14.0;
      y[14] = c.Ymu;
      y[15] = c.Yu;
      y[16] = 1.05 * c.Yu;
      break;
    case CemShape::kBiLinear: {
      // Without an initial slope the curve is p = 0: spaced by y_u.
      const double last = std::isfinite(c.Yur) ? c.Yur : c.Yu;
      for (int j = 0; j <= 15; ++j) y[static_cast<std::size_t>(j)] = j * last / 15.0;
      y[16] = 1.05 * last;
      break;
    }
  }
  return y;
}

void Write_Values_To_Pu(RunState& state, const PYCall& call, const CemStation& c) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const SoilProfile& soil = state.model.soil;
  const SandSoil& s = c.soil;
  const auto l = static_cast<std::size_t>(call.layer - 1);
  const std::string layer = std::to_string(call.layer);
  Write_PY_Title(state, c.cyclic
                            ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                            : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Write_PY_Depth_Lines(state, call, c.x);
  Write_PY_Value(state, "Equiv. depth of top of Layer " + layer + " below pile head",
                 Report_Depth(state, soil.XLayerTop[0] + soil.EquivalentDepth[l]), 3, units.depth);
  Write_PY_Value(state, "Equiv. depth of top of Layer " + layer + " below ground surface",
                 Report_Depth(state, soil.EquivalentDepth[l]), 3, units.depth);
  Write_PY_Value(state, "Equiv. depth of p-y curve below ground surface", Report_Depth(state, s.z),
                 3, units.depth);
  Write_PY_Diameter(state, s.b);
  // Internal units: pci in US customary runs, then pcf on its own line.
  Write_PY_Value(state, "Avg. eff. unit weight to depth ", s.gamma, 5,
                 us ? "pci" : units.unit_weight);
  if (us)
    Write_PY_Value(state, "Average Effective Unit Weight", s.gamma * kCubicInchesPerCubicFoot, 3,
                   "pcf");
  Write_PY_Value(state, "Undrained cohesion", c.c, 3, units.stress);
  if (us) Write_PY_Value(state, "Undrained cohesion", c.c * kSquareInchesPerSquareFoot, 3, "psf");
  Write_PY_Value(state, "Angle of friction, phi", s.phi_deg, 3, " deg.");
  Write_PY_Value(state, "k (interp. from input)", c.k, 3, units.subgrade);
  Write_PY_Angle_Lines(state, call);
  Write_PY_Value(state, "x/B ratio", s.z / s.b, 3);
  Write_PY_Value(state, "A parameter = fn(x/B)", c.A, 3);
  Write_PY_Value(state, "B parameter = fn(x/B)", c.B, 3);
  Write_PY_Value(state, "ym = b/60", c.Ym, 5, units.length);
  Write_PY_Value(state, "yu = 3b/80", c.Yu, 5, units.length);
  Write_PY_Value(state, "Pu,phi", c.pu_phi, 3, units.line_load);
  Write_PY_Value(state, "Pu,c", c.pu_c, 3, units.line_load);
  Write_PY_Value(state, "Pm = 1.5 Pu,phi + 1.0 Pu,c", c.Pm, 3, units.line_load);
  Write_PY_Value(state, "Pu = A Pu,phi", c.Pu, 3, units.line_load);
}

void Print_Curve(RunState& state, const PYCall& call, int k, const CemStation& c) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  OutputFile& report = state.report;
  Write_Values_To_Pu(state, call, c);
  switch (c.shape) {
    case CemShape::kParabolic:
      Put_Line(report,
               "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Write_PY_Value(state, "Slope m from point m to point u", c.m, 3, units.stress);
      Write_PY_Value(state, "Parabola exponent n", c.n, 3);
      Write_PY_Value(state, "S", c.C, 3);
      Write_PY_Value(state, "yk", c.Yk, 5, units.length);
      Write_PY_Value(state, "Pk", c.kz * c.Yk, 3, units.line_load);
      break;
    case CemShape::kTriLinear:
      Put_Line(report, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_PY_Value(state, "Ymu", c.Ymu, 5, units.length);
      Write_PY_Value(state, "Pmu", c.kz * c.Ymu, 3, units.line_load);
      break;
    case CemShape::kBiLinear:
      Put_Line(report, "This is a type 3 (bi-linear) curve with Yu < Yur.");
      Write_PY_Value(state, "Yur", std::isfinite(c.Yur) ? c.Yur : c.Yu, 5, units.length);
      Write_PY_Value(state, "Pur", c.Pu, 3, units.line_load);
      break;
  }
  Write_PY_Value(state, "p-multiplier", c.p_m, 5);
  Write_PY_Value(state, "y-multiplier", c.y_m, 5);

  const std::array<double, kPrintedPoints> deflections = Printed_Deflections(c);
  std::array<double, kPrintedPoints> y{};
  std::array<double, kPrintedPoints> p{};
  Print_PY_Heading(state);
  for (std::size_t i = 0; i < deflections.size(); ++i) {
    y[i] = deflections[i] * c.y_m;
    p[i] = Cem_p(c, deflections[i]) * c.p_m;
    Print_PY_Row(state, y[i], p[i]);
  }
  std::string line7 = "Line 7:  ";
  if (call.per_direction) line7 += call.direction == 2 ? "(-) " : "(+) ";
  line7 += us ? "Cemented silt p-y curve depth (in), no. p-y points on curve no. "
              : "Cemented silt p-y curve depth (m), no. p-y points on curve no. ";
  Write_PY_Plot_Curve(
      state, call, k, line7,
      us ? "): y(in), p(lb/in), for cemented c-phi" : "): y(m),  p(kN/m),  for cemented c-phi", y,
      p);
}

}  // namespace

void PY_Cemented_Silt(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      CemStation c;
      if (!Build_Curve(state, call, PY_Station(state, call, k), c)) return;
      Print_Curve(state, call, k, c);
    }
    return;
  }
  Update_PY_Node_Moduli<CemNode>(
      state, call,
      [](RunState& s, const PYCall& c, int, const PYStation& station, CemNode& node) {
        CemStation curve;
        if (!Build_Curve(s, c, station, curve)) return false;
        node = curve;
        return true;
      },
      [](RunState& s, int k, const PYStation& station, const CemNode& curve) {
        const double y = std::fabs(station.y - station.y_soil) / curve.y_m;
        // Es = p_m p(y') / (y' y_m) (force / length^2); at y' < 1e-14 the
        // initial slope k z.
        const double Es = y < 1.0e-14 ? curve.kz : curve.p_m * Cem_p(curve, y) / (y * curve.y_m);
        if (Es < 0.0) {
          // A negative spring would be solved and reported as a result.
          Report_Shape_Error(s);
          return false;
        }
        Store_Secant_Modulus(s, k, Es);
        return true;
      });
}

}  // namespace ravok
