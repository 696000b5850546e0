// p-y curve of massive rock ("MassRock") after Liang, Yang and Nusairat
// (2009): a hyperbola
//   p = y / (1 / K_i + y / p_u)                    (lb/in; kN/m)
// whose ultimate resistance p_u comes from the Hoek-Brown strength of the
// rock mass. From the intact strength sigma_ci (psi; kPa), the material
// constant m_i of the rock type and the geological strength index GSI:
//   m_b = m_i exp((GSI - 100) / 28),  s = exp((GSI - 100) / 9),
//   a = max(0.5, 0.65 - GSI / 200),
// and at a confining stress sigma_3 the equivalent Mohr-Coulomb strength
//   D = sigma_ci (m_b sigma_3 / sigma_ci + s)^a,  sigma_1 = sigma_3 + D,
//   sigma_n = D^2 / (sigma_ci m_b / 2 + 2 D) + sigma_3,
//   tau = (sigma_n - sigma_3) sqrt(sigma_ci m_b / (2 D) + 1),
//   phi = pi/2 - asin(2 tau / D),  c = tau - sigma_n tan(phi).
// p_u is the smaller of the wedge resistance p_us near the rock surface
// (sigma_3 at a third of the socket depth H) and the flow-around resistance
// p_ud = b (sigma_1 pi/4 - P_active + 2 tau_max / 3) at depth, with the side
// shear tau_max = 0.45 sqrt(sigma_ci) in MPa (5.4194 sqrt(psi) psi;
// 14.23025 sqrt(kPa) kPa). The initial modulus
//   K_i = (b / D_ref) E_rm e^(-2 nu) (EI / (E_rm b^4))^0.284,
// D_ref = 12 in (0.3048 m), takes the rock mass modulus E_rm of the input or
// (E_i / 100) exp(GSI / 21.7), and the initial bending stiffness EI of the
// pile.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

#include "model/node_table.h"
#include "model/rock_types.h"
#include "model/soil_lookup.h"
#include "pycurves/direct_py_curve.h"
#include "pycurves/py_node_record.h"
#include "records/unit_system.h"
#include "run/error_blocks.h"
#include "run/messages.h"
#include "run/run_state.h"
#include "text/number_format.h"
#include "text/report_writer.h"

namespace ravok {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr DirectPlotLabels kPlotLabels = {
    "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
    "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ",
    "): y (in), p (lb/in), for Massive Rock",
    "): y (m),  p (kN/m),  for Massive Rock",
};

// Usual ranges of the modulus ratios E / sigma_ci.
constexpr double kLowIntactRatio = 75.0;
constexpr double kLowMassRatio = 10.0;
constexpr double kHighRatio = 350.0;

// The equivalent Mohr-Coulomb strength at one confining stress.
struct MohrCoulomb {
  double sigma3 = 0.0;
  double sigma1 = 0.0;
  double sigma_n = 0.0;
  double tau = 0.0;
  double phi = 0.0;  // radians
  double c = 0.0;
};

MohrCoulomb Equivalent_Mohr_Coulomb(double sigma_ci, double m_b, double s, double a,
                                    double sigma3) {
  MohrCoulomb mc;
  mc.sigma3 = sigma3;
  const double D = sigma_ci * std::pow(m_b * sigma3 / sigma_ci + s, a);
  mc.sigma1 = sigma3 + D;
  mc.sigma_n = D * D / (sigma_ci * m_b / 2.0 + 2.0 * D) + sigma3;
  mc.tau = (mc.sigma_n - sigma3) * std::sqrt(sigma_ci * m_b / (2.0 * D) + 1.0);
  // 2 tau / D = 2 sqrt(u + 1) / (u + 2) <= 1 with u = sigma_ci m_b / (2 D);
  // the bound keeps a rounding error out of asin.
  mc.phi = kPi / 2.0 - std::asin(std::min(1.0, 2.0 * mc.tau / D));
  mc.c = mc.tau - mc.sigma_n * std::tan(mc.phi);
  return mc;
}

// Every value of the curve at a station, as the report prints them.
struct MassRockValues {
  double EI = 0.0;
  double sigma_ci = 0.0;
  double gamma = 0.0;
  double nu = 0.0;
  int mi = 0;
  double GSI = 0.0;
  double E_i = 0.0;
  double E_rm_input = 0.0;
  double E_rm = 0.0;
  double m_b = 0.0;
  double a = 0.0;
  double s = 0.0;
  double H = 0.0;
  double sigma_top = 0.0;
  MohrCoulomb shallow;
  double theta = 0.0;
  double beta = 0.0;
  double Ka = 0.0;
  double Ko = 0.0;
  double Zo = 0.0;
  double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
  MohrCoulomb deep;
  double Ka_deep = 0.0;
  double P_active = 0.0;
  double tau_max = 0.0;
  double p_us = 0.0;
  double p_ud = 0.0;
};

// What the curve of a node needs at every deflection.
struct MassRockCurve : DirectSoil {
  double p_u = 0.0;
  double K_i = 0.0;
};

double Massive_Rock_Resistance(const MassRockCurve& curve, double y) {
  if (y <= 0.0) return 0.0;
  return y / (y / curve.p_u + 1.0 / curve.K_i);
}

// Input Errors 83 to 89: a per-point value of the layer that cannot be
// interpolated at x (83, 84, 87, 88) or is out of range (85, 86, 89).
void Report_Layer_Value_Problem(RunState& state, int number, const std::string& problem, int layer,
                                double x, bool depths, const char* value_label, double value) {
  const SoilProfile& soil = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  Write_Error_Block(state,
                    {.kind = ErrorKind::kInputData, .number = number, .blank_lines_before = 2},
                    {problem, ""}, [&](OutputFile& file) {
                      const std::string& unit = state.labels.depth;
                      auto depth_line = [&](const char* label, double depth) {
                        Put_Text(file, label);
                        Put_Real_Text(file, Format_Fixed(Report_Depth(state, depth), 0, 3));
                        Put_Line(file, " " + unit);
                      };
                      if (depths) {
                        depth_line("Top depth of layer         = ,", soil.XLayerTop[l]);
                        depth_line("Bottom depth of layer      = ,", soil.XLayerBottom[l]);
                        if (number == 83 || number == 87)
                          depth_line("Nodal point depth of layer = ,", x);
                      } else {
                        Put_Text(file, value_label);
                        Put_Real_Text(file, Format_Exp(value, 10, 3));
                        End_Line(file);
                      }
                      Write_Lines(file, {"Please revise the input data for this layer.", ""});
                    });
}

// nu or E_rm at x, interpolated between the layer's top and bottom points.
bool Layer_Value(RunState& state, int layer, double x, SoilValue which, double& value) {
  const SoilProfile& soil = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  const double top = soil.XLayerTop[l];
  const double bottom = soil.XLayerBottom[l];
  const bool nu = which == SoilValue::Poisson;
  // The texts are built only when a value is refused: this runs at every
  // node of the layer.
  const auto of_layer = [layer] { return " for layer " + std::to_string(layer) + "."; };
  const std::string_view name = nu ? "Poisson's ratio" : "rock mass modulus";
  if (x < top || x > bottom) {
    Report_Layer_Value_Problem(
        state, nu ? 83 : 87,
        "The nodal point depth is out-of-range for " + std::string(name) + of_layer(), layer, x,
        true, "", 0.0);
    return false;
  }
  if (bottom - top <= 0.0) {
    Report_Layer_Value_Problem(
        state, nu ? 84 : 88,
        "The depth range for " + std::string(name) + " is less than or equal to zero" + of_layer(),
        layer, x, true, "", 0.0);
    return false;
  }
  const double v_top = Soil_Point_Value(soil, Top_Point(layer - 1), which);
  const double v_bottom = Soil_Point_Value(soil, Bottom_Point(layer - 1), which);
  value = v_top + (x - top) * (v_bottom - v_top) / (bottom - top);
  if (nu && value <= 0.0) {
    Report_Layer_Value_Problem(
        state, 85,
        "The interpolated value for Poisson's ratio is less than or equal to zero" + of_layer(),
        layer, x, false, "Interpolated value of Poisson's ratio = ", value);
    return false;
  }
  if (nu && value >= 0.5) {
    Report_Layer_Value_Problem(
        state, 86,
        "The interpolated value for Poisson's ratio is greater than or equal to 0.5" + of_layer(),
        layer, x, false, "Interpolated value of Poisson's ratio = ", value);
    return false;
  }
  if (!nu && value < 0.0) {
    Report_Layer_Value_Problem(
        state, 89, "The interpolated value for rock mass modulus is less than zero" + of_layer(),
        layer, x, false, "Interpolated value of rock mass modulus = ", value);
    return false;
  }
  return true;
}

// Input Data Error 82: neither modulus is positive.
void Report_No_Modulus(RunState& state) {
  Write_Error_Block(state, {.kind = ErrorKind::kInputData, .number = 82}, {},
                    [&](OutputFile& file) {
                      Put_Line(file, &file == &state.report
                                         ? "Problem:  The input values for Intact Rock Modulus "
                                           "and Rock Mass Modulus "
                                         : "Problem:  The input values for Intact Rock Modulus, "
                                           "and Rock Mass Modulus ");
                      Write_Lines(file, {"          for massive rock properties are both equal "
                                         "to zero.",
                                         "",
                                         "Solution: Correct the input data so that the input "
                                         "data for either Option ",
                                         "          1 or 2 input is valid."});
                    });
}

// The wedge resistance near the rock surface (psi, in; kPa, m throughout).
void Shallow_Resistance(MassRockValues& v, double b) {
  const MohrCoulomb& mc = v.shallow;
  const double phi = mc.phi;
  const double c = mc.c;
  const double H = v.H;
  const double gamma = v.gamma;
  const double top = v.sigma_top;
  v.theta = phi / 2.0;
  v.beta = kPi / 4.0 + phi / 2.0;
  const double tan_b = std::tan(v.beta);
  const double tan_t = std::tan(v.theta);
  const double tan_phi = std::tan(phi);
  v.Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2.0);
  v.Ko = 1.0 - std::sin(phi);
  const double sigma_bar = 0.5 * gamma * H + top;
  v.C1 = (H * tan_b / std::cos(v.theta)) * (sigma_bar * v.Ko * tan_phi + c);
  const double C_b = (2.0 * H * tan_b * tan_t + b) * c;
  v.C2 = (((top + gamma * H) * b + (2.0 * top + gamma * H) * H * tan_b * tan_t) * tan_b +
          2.0 * v.C1 * std::cos(v.theta) * std::cos(v.beta) + C_b) /
         (std::sin(v.beta) - tan_phi * std::cos(v.beta));
  v.C3 = C_b / std::cos(v.beta) + tan_phi * v.C2;
  v.C4 = H * tan_b * v.Ko * sigma_bar / std::cos(v.theta);
  // Depth of the zone of tension at the rock surface; a weightless rock has
  // no active pressure to subtract.
  if (gamma > 1.0e-10) {
    v.Zo = 2.0 * c / (std::sqrt(v.Ka) * gamma) - top / gamma;
    v.C5 = std::max(0.0, (H - v.Zo) * v.Ko * b * gamma);
  } else {
    v.Zo = 0.0;
    v.C5 = 0.0;
  }
  v.p_us = (2.0 * v.C1 * std::cos(v.theta) + v.C3) * std::sin(v.beta) + v.C2 * std::cos(v.beta) -
           2.0 * v.C4 * std::sin(v.theta) - v.C5;
}

// The curve at a station with the pile's initial bending stiffness EI. False
// when the run has failed.
bool Build_Curve(RunState& state, int layer, const DirectSoil& soil, double x, double EI,
                 MassRockValues& v, MassRockCurve& curve) {
  static_cast<DirectSoil&>(curve) = soil;
  const SoilProfile& profile = state.model.soil;
  const auto l = static_cast<std::size_t>(layer - 1);
  const bool us = Is_Us_Customary(state.model.options);
  const double b = soil.b;
  v.EI = EI;
  v.gamma = fn_Gamma_Avg_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  v.sigma_ci = fn_HB_qu_at_Depth_X(state, x);
  if (Run_Failed(state)) return false;
  if (!Layer_Value(state, layer, x, SoilValue::Poisson, v.nu)) return false;
  if (!fn_Value_in_Layer_Checked(state, layer, x, SoilValue::IntactModulus, v.E_i)) return false;
  if (!Layer_Value(state, layer, x, SoilValue::RockMassModulus, v.E_rm_input)) return false;
  if (v.E_rm_input <= 0.0) {
    const double ratio = v.E_i / v.sigma_ci;
    if (ratio < kLowIntactRatio || ratio > kHighRatio) Raise_PY_Warning(state, 331);
  } else {
    const double ratio = v.E_rm_input / v.sigma_ci;
    if (ratio < kLowMassRatio || ratio > kHighRatio) Raise_PY_Warning(state, 330);
  }
  if (v.E_i <= 0.0 && v.E_rm_input <= 0.0) {
    Report_No_Modulus(state);
    return false;
  }
  const SoilPoint& top_point = profile.point[static_cast<std::size_t>(Top_Point(layer - 1))];
  RockTypeEntry rock;
  if (!Rock_Type_Of(top_point.rock_type, rock)) {
    Stop_With_Error(state, "RUN00999", 999);
    return false;
  }
  v.mi = rock.mi;
  v.GSI = top_point.GSI;
  v.m_b = v.mi * std::exp((v.GSI - 100.0) / 28.0);
  v.s = std::exp((v.GSI - 100.0) / 9.0);
  v.a = std::max(0.5, 0.65 - v.GSI / 200.0);

  // Stresses: at the rock surface, at a third of the socket depth H, and at
  // the station (vertical effective stress = average gamma' x depth).
  const double z0 = profile.XLayerTop[0];
  const double rock_top = profile.XLayerTop[l];
  v.H = x - rock_top;
  const double at_third = rock_top + v.H / 3.0;
  const double gamma_third = fn_Gamma_Avg_at_Depth_X(state, at_third);
  if (Run_Failed(state)) return false;
  const double gamma_top = fn_Gamma_Avg_at_Depth_X(state, rock_top);
  if (Run_Failed(state)) return false;
  const double sigma_H3 = std::max(0.0, (at_third - z0) * gamma_third);
  v.sigma_top = std::max(0.0, gamma_top * (rock_top - z0));
  const double sigma_z = std::max(0.0, (x - z0) * v.gamma);

  v.shallow = Equivalent_Mohr_Coulomb(v.sigma_ci, v.m_b, v.s, v.a, sigma_H3);
  Shallow_Resistance(v, b);

  v.deep = Equivalent_Mohr_Coulomb(v.sigma_ci, v.m_b, v.s, v.a, sigma_z);
  v.Ka_deep = std::pow(std::tan(kPi / 4.0 - v.deep.phi / 2.0), 2.0);
  v.P_active = std::max(0.0, sigma_z * v.Ka_deep - 2.0 * v.deep.c * std::sqrt(v.Ka_deep));
  v.tau_max = (us ? 5.4194 : 14.23025) * std::sqrt(v.sigma_ci);
  v.p_ud = b * (v.deep.sigma1 * kPi / 4.0 - v.P_active + 2.0 * v.tau_max / 3.0);
  curve.p_u = std::min(v.p_us, v.p_ud);

  v.E_rm = v.E_rm_input > 0.0 ? v.E_rm_input : (v.E_i / 100.0) * std::exp(v.GSI / 21.7);
  const double D_ref = us ? 12.0 : 0.3048;
  curve.K_i = (b / D_ref) * v.E_rm * std::exp(-2.0 * v.nu) *
              std::pow(EI / (v.E_rm * std::pow(b, 4.0)), 0.284);
  return true;
}

void Print_Curve(RunState& state, const PYCall& call, int k, const DirectStation& at,
                 const MassRockValues& v, const MassRockCurve& curve) {
  const bool us = Is_Us_Customary(state.model.options);
  const UnitLabels& units = state.labels;
  const std::string& stress = units.stress;
  const std::string& length = units.length;
  Write_Direct_PY_Head(
      state, call, k,
      "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", 10);
  Write_PY_Diameter(state, at.b);
  Write_PY_Exp(state, "Bending Stiffness of pile (Initial)", v.EI, us ? "lb-in^2" : "kN-m^2");
  Write_PY_Value(state, "Uniaxial compressive strength", v.sigma_ci, 3, stress);
  Write_PY_Value(state, "Average Effective Unit Weight",
                 us ? v.gamma * kCubicInchesPerCubicFoot : v.gamma, 3, units.unit_weight);
  Write_PY_Value(state, "Poisson's Ratio", v.nu, 4);
  Write_PY_Int(state, "Hoek-Brown Material Index, mi", v.mi);
  Write_PY_Value(state, "Geological Strength Index, GSI", v.GSI, 3);
  Write_PY_Value(state, "Intact Rock Modulus", v.E_i, 3, stress);
  Write_PY_Value(state, "Blast damage factor", 0.0, 3);
  Write_PY_Value(state, "m_b", v.m_b, 5);
  Write_PY_Value(state, "a", v.a, 5);
  Write_PY_Exp(state, "s", v.s);
  Write_PY_Value(
      state, v.E_rm_input > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)",
      v.E_rm, 3, stress);
  Write_PY_Value(state, "H_socket", v.H, 3, length);
  Write_PY_Value(state, "Effective overburden stress at rock surface ", v.sigma_top, 3, stress);
  Write_PY_Value(state, "Sigma at H_socket/3 for p_us", v.shallow.sigma3, 3, stress);
  Write_PY_Value(state, "Sigma_1 for p_us", v.shallow.sigma1, 3, stress);
  Write_PY_Value(state, "Sigma_n for p_us", v.shallow.sigma_n, 3, stress);
  Write_PY_Value(state, "Tau for p_us", v.shallow.tau, 3, stress);
  Write_PY_Value(state, "Effective friction in radians for p_us ", v.shallow.phi, 5);
  Write_PY_Value(state, "Effective friction in degrees for p_us ", v.shallow.phi * 180.0 / kPi, 3,
                 "degrees");
  Write_PY_Value(state, "Effective cohesion for p_us", v.shallow.c, 3, stress);
  Write_PY_Value(state, "Theta in radians for p_us", v.theta, 5);
  Write_PY_Value(state, "Beta in radians for p_us", v.beta, 5);
  Write_PY_Value(state, "Ka for p_us", v.Ka, 5);
  Write_PY_Value(state, "Ko for p_us", v.Ko, 5);
  Write_PY_Value(state, "Zo for p_us", v.Zo, 3, length);
  Write_PY_Exp(state, "C1", v.C1);
  Write_PY_Exp(state, "C2", v.C2);
  Write_PY_Exp(state, "C3", v.C3);
  Write_PY_Exp(state, "C4", v.C4);
  Write_PY_Exp(state, "C5", v.C5);
  Write_PY_Value(state, "Sigma_3 used for p_ud", v.deep.sigma3, 3, stress);
  Write_PY_Value(state, "Sigma_1 for p_ud", v.deep.sigma1, 3, stress);
  Write_PY_Value(state, "Effective friction angle in radians for p_ud", v.deep.phi, 5);
  Write_PY_Value(state, "Effective friction angle in degrees for p_ud", v.deep.phi * 180.0 / kPi, 3,
                 "degrees");
  Write_PY_Value(state, "Effective cohesion for p_ud", v.deep.c, 3, stress);
  Write_PY_Value(state, "Ka for p_ud", v.Ka_deep, 5);
  Write_PY_Value(state, "P_active", v.P_active, 3, stress);
  Write_PY_Value(state, "Maximum interface shear stress, Tau_max", v.tau_max, 3, stress);
  Write_PY_Value(state, "p_us", v.p_us, 3, units.line_load);
  Write_PY_Value(state, "p_ud", v.p_ud, 3, units.line_load);
  Write_PY_Value(
      state,
      v.p_ud <= v.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)",
      curve.p_u, 3, units.line_load);
  Write_PY_Exp(state, "K_i", curve.K_i, stress);
  Write_Direct_Multiplier_Lines(state, at);
  Put_Blank_Lines(state.report, 1);
  Put_Line(state.report,
           v.E_rm_input > 0.0
               ? "Computation Option 2: Input value for rock mass modulus used in computations."
               : "Computation Option 1: Rock mass modulus value computed internally.");
  // 0; the deflections where p / p_u = r, y = (p_u / K_i) r / (1 - r); 28.8 p_u / K_i.
  constexpr double kRatios[] = {0.1,  0.2, 0.3,   0.4,  0.5,  0.6,  0.7, 0.8,
                                0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
  const double y_ref = curve.p_u / curve.K_i;
  DirectCurvePoints y{};
  std::size_t i = 1;
  for (double r : kRatios) y[i++] = y_ref * r / (1.0 - r);
  y[16] = 1.2 * 24.0 * y_ref;
  Print_Direct_PY_Curve_Of(
      state, call, k, at, y, [&curve](double d) { return Massive_Rock_Resistance(curve, d); },
      kPlotLabels);
}

}  // namespace

void PY_Massive_Rock(RunState& state, const PYCall& call) {
  if (call.printing) {
    for (int k = call.first; k <= call.last; ++k) {
      const DirectStation at = Direct_Station(state, call, k);
      // The curve printed at a depth uses the elastic stiffness of the pile
      // section there.
      const double EI = Section_Properties_At(state, at.station.length).EI;
      MassRockValues values;
      MassRockCurve curve;
      if (!Build_Curve(state, call.layer, at, at.station.depth, EI, values, curve)) return;
      Print_Curve(state, call, k, at, values, curve);
    }
    return;
  }
  Update_PY_Node_Moduli<MassRockCurve>(
      state, call,
      [](RunState& s, const PYCall& c, int k, const PYStation& station, MassRockCurve& curve) {
        MassRockValues values;
        const double EI = s.nodes.EI_Initial[static_cast<std::size_t>(k)];
        return Build_Curve(s, c.layer, Direct_Soil(s, station), station.depth, EI, values, curve);
      },
      [](RunState& s, int k, const PYStation& station, const MassRockCurve& curve) {
        const DirectStation at = Direct_Station(station, curve);
        Store_Secant_Modulus(
            s, k, Direct_Secant_Modulus(at, Massive_Rock_Resistance(curve, at.y), curve.K_i));
        return true;
      },
      // K_i grows with the pile's EI^0.284: a node's curve is kept while its
      // initial stiffness is unchanged.
      PYStiffnessKey::kYes);
}

}  // namespace ravok
