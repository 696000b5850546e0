// What the three stiff-clay p-y models share: the soil values of a station
// (strength with its checks and warnings, unit weight, eps50 and k with
// their defaults by strength, the depths), the factors A_s and A_c of Reese,
// Cox and Koop (1975), and the printed table common to the three.
//
// The models: "StfClyBW", stiff clay with free water (Reese, Cox and Koop
// 1975); "StfClyAW", stiff clay without free water (Welch and Reese 1972);
// "StfClyAK", the Welch curve bounded by an initial line of slope k z.
//
// Units are internal: in, lb, psi, pci in US customary runs; m, kN, kPa,
// kN/m3 in SI runs.
#pragma once

#include <array>
#include <string_view>

#include "pycurves/py_model.h"

namespace ravok {

struct RunState;

enum class StiffClayModel {
  kFreeWater,    // "StfClyBW"
  kNoFreeWater,  // "StfClyAW"
  kWithK,        // "StfClyAK"
};

// Soil values at one station of a stiff clay layer.
struct StiffClaySoil {
  double x = 0.0;      // depth below the pile head
  double z_t = 0.0;    // true depth below the ground surface
  double z = 0.0;      // depth of the shallow resistance (equivalent depth)
  double b = 0.0;      // pile width
  double c = 0.0;      // undrained shear strength at x
  double gamma = 0.0;  // mean effective unit weight from the ground surface to x
  double eps50 = 0.0;  // input, or the default by strength
  double k = 0.0;      // subgrade modulus parameter (pci; kN/m3), models with k
  double p_m = 1.0;
  double y_m = 1.0;
  double factor = 1.0;  // sloping-ground factor of this station's direction
  bool at_interface = false;
};

// Looks up and checks the soil values of station `k`: the multipliers, b and
// c (Input Data Error 14 or 13 for c < 1e-10 below the layer's first station,
// strength warnings away from interfaces), gamma', eps50, k and the depths.
// Returns false when the run has failed.
bool Stiff_Clay_Soil(RunState& state, const PYCall& call, StiffClayModel model, int k,
                     const PYStation& station, StiffClaySoil& soil);

// Reese, Cox and Koop's empirical factors of the static (A_s) and cyclic
// (A_c) curves as functions of r = z / b, fitted cubics capped at 0.6 (from
// r = 3.3) and 0.3 (from r = 1.5).
double fn_As_Stiff_Clay(double r);
double fn_Ac_Stiff_Clay(double r);

// Points of a printed stiff clay curve.
inline constexpr int kStiffClayPrintedPoints = 17;
using StiffClayPoints = std::array<double, kStiffClayPrintedPoints>;

// The table of the curve at printed depth k and its plot records: each row
// gives y_m y and p_m p for deflection y and resistance p (without the
// multipliers). `name` names the model in Line 7 ("Stiff clay with free
// water"), `what` the curve in Line 8 ("stiff clay w/o water").
void Write_Stiff_Clay_Table(RunState& state, const PYCall& call, int k, const StiffClaySoil& soil,
                            const StiffClayPoints& y, const StiffClayPoints& p,
                            std::string_view name, std::string_view what);

}  // namespace ravok
