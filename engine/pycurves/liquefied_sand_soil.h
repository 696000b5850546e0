// What the two liquefied-sand p-y models share ("Liq Sand", the dilative
// curve of Rollins et al. 2005, and "HyLiqSnd", the hybrid of that curve
// with a residual-strength curve after Franke and Rollins 2013), also used
// by the layering correction: the dilative curve, the normalized depth, and
// the residual shear strength of a hybrid layer.
//
// The dilative curve is a fit in SI quantities: depth in m, deflection in
// mm, resistance in kN/m. US customary runs convert into and out of it.
#pragma once

#include <limits>

namespace ravok {

struct RunState;
struct PYCall;

// kN/m per lb/in, the factor of the dilative curve of "Liq Sand" and of the
// residual curve of "HyLiqSnd" (the two models carry slightly different
// constants for the same conversion).
inline constexpr double kLiqSandKNPerMToLbPerIn = 5.710147152;
inline constexpr double kHybridKNPerMToLbPerIn = 5.710146660845636;

// The dilative curve at one depth, Rollins et al. (2005):
//   A = 3e-7 (z_n + 1)^6.05, B = 2.8 (z_n + 1)^0.11, C = 2.85 (z_n + 1)^-0.41,
//   p(y) = min(P_u, P_d A (B y_mm)^C)                            (kN/m),
//   P_u = P_d min(p_150, 15) with p_150 = A (150 B)^C, the resistance per
//   unit P_d at 150 mm; y_u = 150 mm when p_150 < 15, else the deflection at
//   which the power law reaches 15 P_d, (15 / A)^(1/C) / B mm.
struct DilativeCurve {
  double P_d = 0.0;  // diameter factor
  double A = 0.0;
  double B = 0.0;
  double C = 0.0;
  double p_150 = 0.0;  // kN/m per unit P_d
  double P_u = 0.0;    // kN/m
  double y_u_mm = 0.0;
  // Beyond this deflection (mm) the power law lies above P_u by far more
  // than its rounding, so that p is P_u without evaluating it: y_u plus a
  // relative 1e-6 when C >= 1e-3 (the power law is then at least a factor
  // 1 + 1e-9 above P_u there), else never.
  double y_plateau_mm = std::numeric_limits<double>::infinity();
  bool capped = false;  // p_150 >= 15: the curve reaches its cap before 150 mm
};
DilativeCurve Dilative_Curve(double P_d, double z_n);

// p of the dilative curve at y_mm (kN/m): P_u beyond y_plateau_mm.
double Dilative_p(const DilativeCurve& curve, double y_mm);

// The diameter factor of a pile of b_m meters: b_m / 0.3 up to 0.3 m, else
// 3.81 ln(b_m) + 5.6. The hybrid model scales the small-pile branch by
// 1.0128636155181834 (= 3.81 ln 0.3 + 5.6) to make it continuous at 0.3 m,
// and takes the logarithmic branch from 0.3 m itself.
double fn_Liquefied_Diameter_Factor(double b_m, bool hybrid);

// The normalized depth z_n in meters at true depth z_t below the ground
// surface (internal units): in the top layer z_t itself; below it the
// effective vertical stress gamma' z_t over 10 kN/m3. US runs (z_t in in,
// gamma' in pci) use each model's own constants: "Liq Sand" 0.0368396 pci
// for 10 kN/m3, "HyLiqSnd" 271.4471312 kN/m3 per pci.
double fn_Liquefied_Normalized_Depth(bool us, bool first_layer, bool hybrid, double z_t,
                                     double gamma);

// Residual shear strength of liquefied sand from its blow count (N1)60-cs,
// in psf: linear to 0 below 5 blows, the cubic fit
//   S_r = ((0.083467 N + 2.000777) N - 12.642774) N + 90.689977
// from 5 to 16, the value at 16 beyond.
double fn_Residual_Strength_From_Blows(double N);

// The residual shear strength of "HyLiqSnd" layer `layer` (1-based) at
// depth x in internal units (psi; kPa): the input values interpolated within
// the layer, or, when both are 0, the value from the blow count. A psf
// value (computed, or input in a US run) is converted here, once: / 144 to
// psi, / 20.8854351212083 to kPa.
struct ResidualStrength {
  double value = 0.0;       // psi; kPa
  double psf_or_kpa = 0.0;  // as computed from the blow count (psf US, kPa SI)
  double N = 0.0;           // the blow count at x
  bool computed = false;
};
ResidualStrength fn_Hybrid_Residual_Strength(RunState& state, int layer, double x);

// The depth lines of a printed curve of these models (no layer-number line):
// the layer top, the curve below the pile head and below the ground surface.
void Write_Liquefied_Depth_Lines(RunState& state, const PYCall& call, double x);

}  // namespace ravok
