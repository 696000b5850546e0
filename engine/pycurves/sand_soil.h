// What the two sand p-y models share ("Sand", Reese, Cox and Koop 1974, and
// "API Sand", the API RP 2A tanh curve): the soil values at a station, the
// default modulus parameter k, the depth used in the shallow-wedge terms,
// and the ultimate resistances of the wedge and flow-around failure modes on
// flat and on sloping ground.
//
// Units are internal: in, lb, pci in US customary runs; m, kN, kN/m3 in SI
// runs. Angles in radians unless a name says degrees.
#pragma once

#include "pycurves/py_model.h"
#include "text/output_file.h"

namespace ravok {

struct RunState;

// Coefficient of earth pressure at rest of both sand models.
inline constexpr double kSandK0 = 0.4;

// The soil of a sand layer at one station.
struct SandSoil {
  double x = 0.0;        // depth below the pile head
  double z_t = 0.0;      // true depth below the ground surface
  double z = 0.0;        // depth of the shallow-wedge terms (equivalent depth)
  double b = 0.0;        // pile width
  double gamma = 0.0;    // mean effective unit weight above the station
  double phi_deg = 0.0;  // friction angle, degrees
  double phi = 0.0;      // friction angle, radians
  double p_m = 1.0;      // p-multiplier
  double y_m = 1.0;      // y-multiplier
  double k = 0.0;        // modulus parameter, force / length^3
  bool default_k = false;
  // Wedge geometry and earth-pressure coefficients (Reese et al. 1974):
  // alpha = phi / 2, beta = 45 deg + phi / 2, Ka = tan^2(45 deg - phi / 2),
  // Kp = tan^2 beta, and Ka_s the Rankine active coefficient of a backfill
  // sloping at the effective slope angle (Ka on flat ground).
  double alpha = 0.0;
  double beta = 0.0;
  double Ka = 0.0;
  double Kp = 0.0;
  double Ka_s = 0.0;
  double D2 = 0.0;     // cos^2|theta| - cos^2 phi; below 1e-10 the slope is unstable
  double theta = 0.0;  // effective slope angle (ground slope - batter)
};

// Looks up b, gamma', phi, the multipliers and k at the station (the
// layer's default k when its top value is <= 0: both layer values are then
// set to 0). Returns false when a lookup failed.
bool Look_Up_Sand(RunState& state, const PYCall& call, const PYStation& station, SandSoil& soil);

// The depth z of the shallow-wedge terms: the true depth, or in a deeper
// layer the equivalent depth of the layering correction while no rock-like
// layer lies above, unless the top layers reach above the pile head.
double Sand_Wedge_Depth(const RunState& state, const PYCall& call, double x);

// Sets the wedge angles, Ka, Kp, D2 and Ka_s of `soil` from phi and theta.
void Set_Earth_Pressures(SandSoil& soil);

// Default k (pci; kN/m3) from the friction angle phi (radians) and gamma':
// sand above the water table when gamma' > 0.045 pci (12.225 kN/m3), else
// submerged. Runtime Error 13 (result 0) outside the two unit systems.
double fn_k_Default_Sand(RunState& state, double phi, double gamma);

// Shallow-wedge resistance on flat ground (with Ka_s in the active term),
// Reese et al. (1974):
//   pst = gamma' z [K0 z tan(phi) sin(beta) / (cos(alpha) tan(beta - phi))
//         + tan(beta) / tan(beta - phi) (b + z tan(beta) tan(alpha))
//         + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka_s b].
double Sand_Wedge_Flat(const SandSoil& soil);

// The bracket of the wedge resistance, pst = gamma' z [bracket], with the
// passive terms scaled by D and the at-rest terms by (1 + E) (D = 1, E = 0 on
// flat ground; z is the depth of the shallow-wedge terms):
//   tan(beta) / tan(beta - phi) (z D tan(alpha) tan(beta) + b) D - Ka_s b
//   + (1 + E) K0 z tan(phi) sin(beta) / (cos(alpha) tan(beta - phi))
//   + (1 + E) K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha))   (length).
double Sand_Wedge_Bracket(const SandSoil& soil, double D, double E);

// Reese et al. (1974), the empirical coefficients A (of P_u) and B (of P_m)
// of static or cyclic loading against z/b, linear between the tabulated
// points; the first segment extends above z/b = 0, beyond z/b = 6 the last
// value holds.
double fn_Reese_Sand_A(double ratio, bool cyclic);
double fn_Reese_Sand_B(double ratio, bool cyclic);

// The sloping-ground factor f = 1 + t when the deflection pushes the wedge
// the way the ground falls (signs of d and theta equal), 1 - t otherwise,
// with t = tan|theta| tan(beta). `zero_pushes_downhill`: a direction value
// within 1e-14 of zero counts as the sign of theta (f = 1 + t); otherwise it
// counts as negative.
double Sand_Slope_f(const SandSoil& soil, double d, bool zero_pushes_downhill);

// Shallow-wedge resistance on sloping ground for the factor f (> 1e-20),
// the wedge of Reese et al. (1974) with the slope modification of its
// passive and at-rest terms: D and E from t and f.
double Sand_Wedge_Sloping(const SandSoil& soil, double f);

// Flow-around resistance at depth, always with the true depth and the flat
// Ka: psd = b gamma' z_t [K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)].
double Sand_Flow_Resistance(const SandSoil& soil);

// The note of a slope steeper than the friction angle, written to `file`
// only when phi lies below the ground slope angle (both in degrees). The
// Reese error names "the sand's friction angle"; the API and not-a-number
// errors "the friction angle" of "this soil".
void Write_Steep_Slope_Note(const RunState& state, OutputFile& file, int layer, double phi_deg,
                            bool reese_wording);

}  // namespace ravok
