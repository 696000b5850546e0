// Ultimate lateral resistances of the layering correction, per soil type.
// Each is the plateau of the type's p-y criterion in a form that depends only
// on depth, so that it can be integrated over depth: the shallow-failure
// (wedge) terms at one depth and the flow-around terms at another. The
// correction's forms are kept apart from the p-y models on purpose: they are
// the calibration of the equivalent depths, not the curves.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "pycurves/equivalent_depths.h"
#include "pycurves/liquefied_sand_soil.h"
#include "pycurves/stiff_clay.h"
#include "records/soil_profile.h"
#include "records/unit_system.h"

namespace ravok {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kK0 = 0.4;  // at-rest earth pressure coefficient of the sands

// Factors of the cyclic soft-clay resistance and the stiff-clay residuals.
constexpr double kMatlockCyclic = 0.7211247851537042;  // 0.5 (3)^(1/3)
constexpr double kHalfRootSix = 1.224744872;  // 0.5 sqrt(6): the static plateau 0.5 sqrt(6 A_s)

// Wedge angles and earth-pressure coefficients of a friction angle (degrees).
struct SandAngles {
  double phi = 0.0;    // radians
  double alpha = 0.0;  // phi / 2
  double beta = 0.0;   // 45 deg + phi / 2
  double Ka = 0.0;     // tan^2(45 deg - phi / 2)
  double Kp = 0.0;     // tan^2(beta)
};

SandAngles Sand_Angles(double phi_degrees) {
  SandAngles a;
  a.phi = phi_degrees * kPi / 180.0;
  a.alpha = a.phi / 2.0;
  a.beta = kPi / 4.0 + a.phi / 2.0;
  const double t = std::tan(kPi / 4.0 - a.phi / 2.0);
  a.Ka = t * t;
  a.Kp = std::tan(a.beta) * std::tan(a.beta);
  return a;
}

// The factor A of the sand criteria by linear interpolation in the published
// table of z / b (the first segment extended above 0, the last value held
// beyond 6); used by the cemented c-phi soil.
double Sand_A_Table(double x, bool cyclic) {
  constexpr std::array<double, 10> ratio = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
  constexpr std::array<double, 10> a_static = {2.83, 2.48, 2.11, 1.76, 1.48,
                                               1.23, 1.06, 0.9,  0.88, 0.88};
  constexpr std::array<double, 10> a_cyclic = {0.75, 0.93, 1.07, 1.11, 1.03,
                                               0.98, 0.94, 0.9,  0.88, 0.88};
  const std::array<double, 10>& a = cyclic ? a_cyclic : a_static;
  if (x >= ratio[9]) return a[9];
  std::size_t j = 1;
  while (j < 9 && x > ratio[j]) ++j;
  return a[j - 1] + (x - ratio[j - 1]) * (a[j] - a[j - 1]) / (ratio[j] - ratio[j - 1]);
}

// Liquefied sands (Rollins et al. 2005, and the hybrid with the residual
// strength): the limit in kN/m, converted to lb/in in US runs.
double Liquefied_Sand_pu(const LayeringSoil& soil) {
  const double z_t = soil.true_depth;
  const bool hybrid = soil.type == kHybridLiquefiedSand;
  const double b_m = soil.us ? soil.b * kMetresPerInch : soil.b;
  const double z_n =
      fn_Liquefied_Normalized_Depth(soil.us, soil.first_layer, hybrid, z_t, soil.gamma);
  const double limit = fn_Layering_Liquefied_Sand_Limit(b_m, z_n);
  if (!hybrid) return soil.us ? limit * kLiqSandKNPerMToLbPerIn : limit;

  // Residual resistance of the soft-clay form with J = 0.5 at the true depth.
  const double S_r = soil.residual_strength;
  double p_ur = S_r > 0.0 ? fn_Layering_Clay_pu(S_r, soil.gamma, 0.5, soil.b, z_t) : 0.0;
  if (soil.us) p_ur /= kHybridKNPerMToLbPerIn;
  const double p = std::min(p_ur, limit);
  return soil.us ? p * kHybridKNPerMToLbPerIn : p;
}

}  // namespace

double fn_Layering_Clay_pu(double c, double gamma, double J, double b, double z) {
  if (c < 1.0e-10) return 0.0;
  return std::min((3.0 + gamma * z / c + J * z / b) * c * b, 9.0 * c * b);
}

double fn_Layering_Soft_Clay_Cyclic_Factor(double c, double gamma, double J, double b, double z) {
  const double x_r = 6.0 * c * b / (gamma * b + J * c);
  return z < x_r ? kMatlockCyclic * z / x_r : kMatlockCyclic;
}

double fn_Layering_Stiff_Clay_Free_Water_pu(double c_avg, double c, double gamma, double b,
                                            double z, bool cyclic) {
  const double p_c = std::min(2.0 * c_avg * b + gamma * b * z + 2.83 * c_avg * z, 11.0 * c * b);
  const double A_s = fn_As_Stiff_Clay(z / b);
  if (cyclic) return p_c * (0.936 * fn_Ac_Stiff_Clay(z / b) - 0.4182 * A_s);
  return p_c * (kHalfRootSix * std::sqrt(A_s) - 0.411 - 0.75 * A_s);
}

double fn_Layering_Sand_Wedge(double phi, double gamma, double b, double z) {
  const SandAngles a = Sand_Angles(phi);
  const double tan_phi = std::tan(a.phi);
  const double tan_beta = std::tan(a.beta);
  const double tan_alpha = std::tan(a.alpha);
  const double tan_beta_phi = std::tan(a.beta - a.phi);
  const double sin_beta = std::sin(a.beta);
  return gamma * z *
         (kK0 * z * tan_phi * sin_beta / (std::cos(a.alpha) * tan_beta_phi) - a.Ka * b +
          (b + z * tan_beta * tan_alpha) * tan_beta / tan_beta_phi +
          kK0 * z * tan_beta * (tan_phi * sin_beta - tan_alpha));
}

double fn_Layering_Sand_Flow(double phi, double gamma, double b, double d) {
  const SandAngles a = Sand_Angles(phi);
  const double t4 = std::pow(std::tan(a.beta), 4);
  return b * gamma * d * (a.Ka * (t4 * t4 - 1.0) + kK0 * t4 * std::tan(a.phi));
}

double fn_Layering_Sand_A(double x, bool cyclic) {
  if (x > 4.5) return 0.88;
  if (cyclic) {
    return (((0.085777777176 - 0.006414918343 * x) * x - 0.39451281907) * x + 0.66530380578) * x +
           0.69106991751;
  }
  return ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
}

double fn_Layering_API_Sand_pu(double phi, double gamma, double b, double z, double d) {
  const SandAngles a = Sand_Angles(phi);
  const double tan_beta = std::tan(a.beta);
  const double tan_alpha = std::tan(a.alpha);
  const double tan_phi = std::tan(a.phi);
  const double C1 =
      tan_beta * (a.Kp * tan_alpha +
                  kK0 * (tan_phi * std::sin(a.beta) * (1.0 / std::cos(a.alpha) + 1.0) - tan_alpha));
  const double C2 = a.Kp - a.Ka;
  const double C3 = a.Kp * a.Kp * (a.Kp + kK0 * tan_phi) - a.Ka;
  return std::min((C1 * z + C2 * b) * gamma * z, C3 * b * gamma * d);
}

double fn_Layering_Liquefied_Sand_Limit(double b_m, double z_n) {
  return Dilative_Curve(fn_Liquefied_Diameter_Factor(b_m, true), z_n).P_u;
}

double fn_Layering_pu(const LayeringSoil& soil, double shallow, double deep) {
  const double b = soil.b;
  switch (soil.type) {
    case kSoftClay:
    case kSoftClayWithJ: {
      const double p = fn_Layering_Clay_pu(soil.c, soil.gamma, soil.J, b, shallow);
      if (!soil.cyclic || p == 0.0) return p;
      return p * fn_Layering_Soft_Clay_Cyclic_Factor(soil.c, soil.gamma, soil.J, b, shallow);
    }
    case kStiffClayNoWater:
    case kStiffClayNoWaterK:
      return fn_Layering_Clay_pu(soil.c, soil.gamma, 0.5, b, shallow);
    case kStiffClayFreeWater:
      return fn_Layering_Stiff_Clay_Free_Water_pu(soil.c, soil.c, soil.gamma, b, shallow,
                                                  soil.cyclic);
    case kSandReese:
      return fn_Layering_Sand_A(shallow / b, soil.cyclic) *
             std::min(fn_Layering_Sand_Wedge(soil.phi, soil.gamma, b, shallow),
                      fn_Layering_Sand_Flow(soil.phi, soil.gamma, b, deep));
    case kApiSand: {
      // The solver takes A at its own depth, the layer integral at the true
      // depth; 0.9 under cyclic loading in both.
      const double depth_of_A = soil.solver ? shallow : deep;
      const double A = soil.cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * depth_of_A / b);
      return A * fn_Layering_API_Sand_pu(soil.phi, soil.gamma, b, shallow, deep);
    }
    case kCementedSilt:
      return Sand_A_Table(shallow / b, soil.cyclic) *
             fn_Layering_API_Sand_pu(soil.phi, soil.gamma, b, shallow, deep);
    case kLiquefiedSand:
    case kHybridLiquefiedSand:
      return Liquefied_Sand_pu(soil);
    case kLoess:
      return b * 0.409 * soil.cone_tip / (1.0 + 0.24 * std::log(soil.cycles));
    case kUserPYCurves:
      return soil.user_last_p;
    default:
      return 0.0;
  }
}

}  // namespace ravok
