// Hand calculations of the sand p-y curves ("Sand", Reese, Cox and Koop
// 1974, and "API Sand", API RP 2A) from the published criteria, and the
// reference profile of the sand tests:
//
//   Reese: wedge pst = gamma' z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//            + tan(beta) / tan(beta - phi) (b + z tan(beta) tan(alpha))
//            + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b],
//          flow psd = Ka b gamma' z (tan^8(beta) - 1) + K0 b gamma' z tan(phi) tan^4(beta),
//          alpha = phi / 2, beta = 45 + phi / 2, K0 = 0.4, Ka = tan^2(45 - phi / 2);
//          P_u = A ps at 3b/80, P_m = B ps at b/60, a parabola C y^(1/n) with
//          the slope of the segment at b/60, an initial line k z y.
//   API:   p_us = (C1 z + C2 b) gamma' z, p_ud = C3 b gamma' z with
//          C1 = tan^2(beta) tan(alpha) / tan(beta - phi) + K0 [tan(phi) sin(beta)
//               / (cos(alpha) tan(beta - phi)) + tan(beta) (tan(phi) sin(beta) - tan(alpha))],
//          C2 = tan(beta) / tan(beta - phi) - Ka, C3 = Ka (tan^8(beta) - 1) + K0 tan(phi)
//          tan^4(beta); p = A p_u tanh(k z y / (A p_u)), A = max(0.9, 3 - 0.8 z / b) static, 0.9
//          cyclic.
//
// The hand functions below write these published forms (with tan(beta - phi),
// not the simplified Kp forms of the engine). They are anchored to numbers
// computed separately (stated in the tests).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"

namespace ravok::test::sand {

inline constexpr double kPi = 3.141592653589793;
// Printed table cells carry 5 decimals (F11.5): half a unit of the last digit.
inline constexpr double kPrinted = 5.0e-6;
// Labelled values with 3 decimals.
inline constexpr double kLabelled = 5.0e-4;

inline double Rad(double degrees) { return degrees * kPi / 180.0; }

// The report blocks of the printed sand curves, from each title to the next.
inline std::vector<std::string> Sand_Blocks(const std::string& report) {
  std::vector<std::string> blocks;
  const std::string title = "\np-y Curve ";
  std::size_t at = report.find(title);
  while (at != std::string::npos) {
    const std::size_t next = report.find(title, at + 1);
    blocks.push_back(report.substr(at + 1, next == std::string::npos ? next : next - at));
    at = next;
  }
  return blocks;
}

// Prints the curves of `run`, which must succeed and give one block, and
// returns that block (empty when it does not).
inline std::string Print_Single_Curve(PYRun& run) {
  Print_PY_Curves_At_Depths(run.state());
  EXPECT_EQ(run.status(), 0) << run.Finish().report;
  const std::vector<std::string> blocks = Sand_Blocks(run.Finish().report);
  EXPECT_EQ(blocks.size(), 1u);
  return blocks.size() == 1 ? blocks[0] : std::string();
}

// ---------------------------------------------------------------------------
// Reese et al. (1974) by hand.

struct ReeseHand {
  double pst, psd, ps, A, B, Pu, Pm, Ym, Yu, m, kz, n, C, Yk, Pk;
};

inline double Table(const std::array<double, 10>& values, double ratio) {
  static constexpr std::array<double, 10> kRatio = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
  if (ratio >= 6.0) return values[9];
  std::size_t j = 1;
  while (ratio > kRatio[j]) ++j;
  return values[j - 1] +
         (ratio - kRatio[j - 1]) / (kRatio[j] - kRatio[j - 1]) * (values[j] - values[j - 1]);
}

inline double Reese_Wedge(double phi_deg, double gamma, double b, double z, double Ka) {
  const double phi = Rad(phi_deg);
  const double a = phi / 2.0;
  const double be = kPi / 4.0 + phi / 2.0;
  return gamma * z *
         (0.4 * z * std::tan(phi) * std::sin(be) / (std::tan(be - phi) * std::cos(a)) +
          std::tan(be) / std::tan(be - phi) * (b + z * std::tan(be) * std::tan(a)) +
          0.4 * z * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) - Ka * b);
}

inline double Reese_Flow(double phi_deg, double gamma, double b, double z_t) {
  const double phi = Rad(phi_deg);
  const double be = kPi / 4.0 + phi / 2.0;
  const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  return Ka * b * gamma * z_t * (std::pow(std::tan(be), 8) - 1.0) +
         0.4 * b * gamma * z_t * std::tan(phi) * std::pow(std::tan(be), 4);
}

// The curve from a wedge resistance pst (flat ground unless given). The
// flow-around resistance and the initial slope k z_t take the true depth z_t,
// which differs from z below another layer (z_t < 0: the same as z).
inline ReeseHand Reese_Curve(double phi_deg, double gamma, double k, double b, double z,
                             bool cyclic, double pst, double z_t = -1.0) {
  if (z_t < 0.0) z_t = z;
  static constexpr std::array<double, 10> kAs = {2.83, 2.48, 2.11, 1.76, 1.48,
                                                 1.23, 1.06, 0.9,  0.88, 0.88};
  static constexpr std::array<double, 10> kBs = {2.14, 1.83, 1.54, 1.27, 1.05,
                                                 0.86, 0.71, 0.53, 0.5,  0.5};
  static constexpr std::array<double, 10> kAc = {0.75, 0.93, 1.07, 1.11, 1.03,
                                                 0.98, 0.94, 0.9,  0.88, 0.88};
  static constexpr std::array<double, 10> kBc = {0.53, 0.72, 0.83, 0.86, 0.82,
                                                 0.77, 0.7,  0.55, 0.55, 0.55};
  ReeseHand h{};
  h.pst = pst;
  h.psd = Reese_Flow(phi_deg, gamma, b, z_t);
  h.ps = std::min(h.pst, h.psd);
  h.A = Table(cyclic ? kAc : kAs, z / b);
  h.B = Table(cyclic ? kBc : kBs, z / b);
  h.Pu = h.A * h.ps;
  h.Pm = h.B * h.ps;
  h.Ym = b / 60.0;
  h.Yu = 3.0 * b / 80.0;
  h.m = (h.Pu - h.Pm) / (h.Yu - h.Ym);
  h.kz = k * z_t;
  h.n = h.Pm / (h.m * h.Ym);
  h.C = h.Pm / std::pow(h.Ym, 1.0 / h.n);
  h.Yk = std::pow(h.C / h.kz, h.n / (h.n - 1.0));
  h.Pk = h.C * std::pow(h.Yk, 1.0 / h.n);
  return h;
}

inline ReeseHand Reese_Flat(double phi_deg, double gamma, double k, double b, double z,
                            bool cyclic) {
  const double Ka = std::pow(std::tan(kPi / 4.0 - Rad(phi_deg) / 2.0), 2);
  return Reese_Curve(phi_deg, gamma, k, b, z, cyclic, Reese_Wedge(phi_deg, gamma, b, z, Ka));
}

// The published curve: initial line, parabola, straight segment, plateau,
// never above the initial line.
inline double Reese_p(const ReeseHand& h, double y) {
  double p = h.Pu;
  if (y <= h.Ym) {
    p = h.C * std::pow(y, 1.0 / h.n);
  } else if (y <= h.Yu) {
    p = h.Pm + h.m * (y - h.Ym);
  }
  return std::min(p, h.kz * y);
}

// ---------------------------------------------------------------------------
// The reference US profile: one Reese sand layer from the pile head (ground
// surface) to 70 ft, gamma' = 60 pcf (submerged), phi = 35 degrees, k = 60
// pci; the 24-in pile of the fixture, 50 ft in 6-in increments.
inline const LayerInput kSand{6, 0.0, 70.0, "60 35 60", "60 35 60"};
inline constexpr double kGamma = 60.0 / 1728.0;

inline std::string Sand_Input(const LayerInput& layer, const std::vector<double>& depths,
                              const std::string& options = "", const std::string& before = "") {
  return Pile_Input("PrintPYCurves YES\n" + options, {layer}, before, Printed_Depths(depths));
}

// The printed curve of one depth: labelled values, the shape, and every row.
// Computed separately (same formulas, another program):
//   10 ft: pst = 1827.14199, psd = 5379.34533 lb/in, A = 0.88, B = 0.5,
//          n = 1.64474, Y_k = 0.02138 in (normal shape).
//   40 ft: pst = 25131.25305, psd = 21517.38133 lb/in (deep controls),
//          with k = 60, 50, 20 pci Y_k = 0.33598, 0.53494, 5.53935 in:
//          normal, tri-linear, bi-linear.

// ---------------------------------------------------------------------------
// API sand by hand.

struct ApiHand {
  double C1, C2, C3, pus, pud, pu, A;
};

inline ApiHand Api_Flat(double phi_deg, double gamma, double b, double z, bool cyclic) {
  const double phi = Rad(phi_deg);
  const double a = phi / 2.0;
  const double be = kPi / 4.0 + phi / 2.0;
  const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  ApiHand h{};
  h.C1 = std::pow(std::tan(be), 2) * std::tan(a) / std::tan(be - phi) +
         0.4 * (std::tan(phi) * std::sin(be) / (std::cos(a) * std::tan(be - phi)) +
                std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)));
  h.C2 = std::tan(be) / std::tan(be - phi) - Ka;
  h.C3 = Ka * (std::pow(std::tan(be), 8) - 1.0) + 0.4 * std::tan(phi) * std::pow(std::tan(be), 4);
  h.pus = (h.C1 * z + h.C2 * b) * gamma * z;
  h.pud = h.C3 * b * gamma * z;
  h.pu = std::min(h.pus, h.pud);
  h.A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b);
  return h;
}

// The printed curve is sampled at y_i = i dy with dy = A p_u (pi/8) / (k z),
// so p_i = A p_u tanh(i pi / 8). For phi = 35: C1 = 2.97045, C2 = 3.41918,
// C3 = 53.79345 (computed separately). A = 3 - 0.8 z/b: 2.6 at 1 ft, 0.9 (floor) at 40 ft; cyclic
// 0.9.

}  // namespace ravok::test::sand
