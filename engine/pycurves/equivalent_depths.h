// The layering correction of layered soil profiles after Georgiadis (1983):
// a deeper layer's top is given an equivalent depth, the depth at which the
// layer's own soil would have built up the same integrated ultimate lateral
// resistance as the real layers above it. The ultimate resistances used here
// are those of the correction itself: they follow the p-y criteria of each
// soil type in simplified form (shallow wedge against flow-around failure)
// and deliberately differ in detail from the p-y models.
//
// Units are internal: in, lb, psi, pci in US customary runs; m, kN, kPa,
// kN/m3 in SI runs. Resistances are force per length of pile; their
// integrals over depth are forces (lb; kN).
#pragma once

#include <array>

#include "records/limits.h"

namespace ravok {

struct RunState;

// Soil and pile values at one point of an integral of ultimate resistance.
struct LayeringSoil {
  int type = 0;              // p-y model code of the layer
  bool us = true;            // US customary run (else SI)
  bool cyclic = false;       // cyclic loading
  bool solver = false;       // the equivalent-depth solver's forms (else the layer integral's)
  double b = 0.0;            // pile width
  double gamma = 0.0;        // mean effective unit weight from the ground surface down
  double c = 0.0;            // undrained shear strength
  double phi = 0.0;          // friction angle, degrees
  double J = 0.5;            // Matlock's J of soft clay
  double true_depth = 0.0;   // depth below the ground surface
  bool first_layer = false;  // the point lies in the top layer
  // Liquefied sands: residual shear strength of "HyLiqSnd" (psi; kPa).
  double residual_strength = 0.0;
  // "KS Loess": cone tip resistance after the near-head reduction (psi;
  // kPa) and the number of load cycles (at least 1).
  double cone_tip = 0.0;
  double cycles = 1.0;
  // "User p-y": the last p of the layer's curves interpolated at the point.
  double user_last_p = 0.0;
};

// Ultimate lateral resistance p_u of the layer's soil (force per length), the
// shallow-failure terms at depth `shallow` below the layer's own ground
// surface and the flow-around terms at depth `deep`. Types without a
// resistance in the correction (rocks, "Piedmont", "Elast SG") give 0.
double fn_Layering_pu(const LayeringSoil& soil, double shallow, double deep);

// The type's own ultimate-resistance forms, exposed for testing.
// Soft and stiff clay after Matlock (1970) and Welch and Reese (1972):
// min((3 + gamma' z / c + J z / b) c b, 9 c b); 0 for a clay without strength.
double fn_Layering_Clay_pu(double c, double gamma, double J, double b, double z);
// Matlock's cyclic reduction of soft clay: 0.72 (z / x_r while z < x_r),
// x_r = 6 c b / (gamma' b + J c).
double fn_Layering_Soft_Clay_Cyclic_Factor(double c, double gamma, double J, double b, double z);
// Stiff clay with free water after Reese, Cox and Koop (1975): the residual
// resistance of the static curve, p_c (0.5 sqrt(6 A_s) - 0.75 A_s - 0.411), or
// of the cyclic curve, p_c (0.936 A_c - 0.102 x 4.1 A_s), with p_c = min(2 c_a b
// + gamma' b z + 2.83 c_a z, 11 c b) and A_s, A_c at z / b.
double fn_Layering_Stiff_Clay_Free_Water_pu(double c_avg, double c, double gamma, double b,
                                            double z, bool cyclic);
// Reese, Cox and Koop (1974) sand: wedge resistance pst at depth z and
// flow-around resistance psd at depth d, with K0 = 0.4 (flat ground).
double fn_Layering_Sand_Wedge(double phi, double gamma, double b, double z);
double fn_Layering_Sand_Flow(double phi, double gamma, double b, double d);
// The empirical factor A of the sand's ultimate resistance as a polynomial of
// x = z / b (static or cyclic), 0.88 beyond x = 4.5.
double fn_Layering_Sand_A(double x, bool cyclic);
// API sand coefficients C1, C2, C3 (flat ground, K0 = 0.4) and the resistance
// min((C1 z + C2 b) gamma' z, C3 b gamma' d) without the factor A.
double fn_Layering_API_Sand_pu(double phi, double gamma, double b, double z, double d);
// Limit P_u of the dilative curve of liquefied sand after Rollins et al.
// (2005), kN/m, for a pile of b_m meters at the normalized depth z_n (m).
double fn_Layering_Liquefied_Sand_Limit(double b_m, double z_n);

// Bookkeeping of one run of the correction, per 0-based layer.
struct LayeringTable {
  std::array<double, kMaxLayers> F0{};  // integral of p_u from the ground surface to the layer top
  std::array<double, kMaxLayers> F1{};  // integral of p_u over the layer (to the pile tip)
  std::array<bool, kMaxLayers> same_type{};
  std::array<bool, kMaxLayers> rock{};  // rock-like, or below a rock-like layer
};

// Integral F1 of p_u over layer `layer` (1-based) by Simpson's rule on 100
// intervals from its top to its bottom or the pile tip.
double Compute_F1(RunState& state, int layer);

// Equivalent depth of layer `layer` (1-based) whose soil must build up the
// integral F0: the root of integral_0^z p_u dz' = F0, stepped by 1 cm. Sets
// `found` false (result 0) when no finite root is reached within 10 times
// (pile length + true depth of the layer top) or 10^6 steps; a soil that
// offers no resistance never reaches F0, and the caller keeps the true depth.
double Solve_Equivalent_Depth(RunState& state, int layer, double F0, bool& found);

// Writes the table "Layering Correction Equivalent Depths of Soil & Rock
// Layers" to the report.
void Write_Layering_Table(RunState& state, const LayeringTable& table);

}  // namespace ravok
