// The soil and rock profile: the layer table and the property points at the
// top and bottom of every layer. Filled by the SOIL LAYERS reader in the
// user's units, converted once to internal units (inches, pounds) in US
// customary runs, then read by the soil lookups and the p-y models.
//
// Indexing: layers are numbered from 0 (the top layer) to
// i_Number_of_Layers - 1. Layer l owns profile point 2l at its top and 2l + 1
// at its bottom, so the points are in depth order and consecutive layers give
// two points at every inner interface (the pair the interface rules resolve).
#pragma once

#include <array>

#include "records/limits.h"
#include "records/rows_on_demand.h"

namespace ravok {

// p-y model codes of a soil layer (the type index of the layer line). Their
// names, property lines and models are the rows of pycurves/soil_types.cpp.
inline constexpr int kSoftClay = 1;             // "SoftClay", Matlock soft clay
inline constexpr int kSoftClayWithJ = 2;        // "SoftClyJ", soft clay with input J
inline constexpr int kStiffClayFreeWater = 3;   // "StfClyBW"
inline constexpr int kStiffClayNoWater = 4;     // "StfClyAW"
inline constexpr int kStiffClayNoWaterK = 5;    // "StfClyAK", with input k
inline constexpr int kSandReese = 6;            // "Sand    "
inline constexpr int kApiSand = 7;              // "API Sand"
inline constexpr int kLiquefiedSand = 8;        // "Liq Sand"
inline constexpr int kHybridLiquefiedSand = 9;  // "HyLiqSnd"
inline constexpr int kWeakRock = 10;            // "WeakRock"
inline constexpr int kVuggyLimestone = 11;      // "Vuggy LS"
inline constexpr int kPiedmont = 12;            // "Piedmont" residual soil
inline constexpr int kMassiveRock = 13;         // "MassRock", Hoek-Brown rock mass
inline constexpr int kLoess = 14;               // "KS Loess"
inline constexpr int kCementedSilt = 15;        // "Cem Silt", c-phi soil
inline constexpr int kElasticSubgrade = 16;     // "Elast SG"
inline constexpr int kUserPYCurves = 17;        // "User p-y"
inline constexpr int kFirstSoilModel = kSoftClay;
inline constexpr int kLastSoilModel = kUserPYCurves;

// Field test that gives the initial modulus of a Piedmont residual soil.
inline constexpr int kPiedmontSPT = 1;  // standard penetration test, N60
inline constexpr int kPiedmontCPT = 2;  // cone penetration test, qc
inline constexpr int kPiedmontDMT = 3;  // dilatometer, E_D
inline constexpr int kPiedmontPMT = 4;  // pressuremeter, E_M (any other input code)

// Rock type codes of massive rock: 1 to 42 name a rock of the published
// Hoek-Brown table, 43 to 71 a user-defined constant mi = code - 39.
inline constexpr int kFirstRockType = 1;
inline constexpr int kLastRockType = 71;

// Points of one user-input p-y curve: the curve tables are sized for 49.
inline constexpr int kMaxUserCurvePoints = 49;

// Equivalent depth of a layer top before the layering correction sets it.
inline constexpr double kEquivalentDepthNotComputed = -10000.0;

// Values of one profile point. A value that the layer's model does not read
// stays 0. Units are those of the input until the unit conversion, internal
// units afterwards (US customary: in, psi, pci; SI: m, kPa, kN/m3).
struct SoilPoint {
  double depth = 0.0;  // below the pile head: the layer's top or bottom depth
  double gamma = 0.0;  // effective unit weight (pcf -> pci; kN/m3)
  // Undrained shear strength c of the clays and the cemented c-phi soil
  // (psf -> psi; kPa), or the uniaxial compressive strength qu of weak rock
  // and vuggy limestone (psi, not converted; kPa).
  double strength = 0.0;
  double phi = 0.0;    // friction angle, degrees
  double eps50 = 0.0;  // strain at half the peak deviator stress; 0 = default
  double J = 0.0;      // Matlock's J of soft clay with input J
  double RQD = 0.0;    // rock quality designation of weak rock, percent
  double k_rm = 0.0;   // strain factor of weak rock
  // SPT blow count: N60 of Piedmont soil, (N1)60-cs of hybrid liquefied sand
  // (blows per ft; blows per 0.3 m).
  double SPT = 0.0;
  double cone_tip = 0.0;           // qc of loess and Piedmont soil (psi; kPa)
  double dilatometer = 0.0;        // E_D of Piedmont soil (psi; kPa)
  double pressuremeter = 0.0;      // E_M of Piedmont soil (psi; kPa)
  double elastic_subgrade = 0.0;   // modulus of an elastic subgrade (pci; kN/m3)
  double qu_rock = 0.0;            // qu of intact massive rock (psi; kPa)
  int rock_type = 0;               // massive rock type code 1..71
  double poisson = 0.0;            // Poisson's ratio of massive rock
  double GSI = 0.0;                // Geologic Strength Index of massive rock
  double intact_modulus = 0.0;     // E_i of massive rock (psi; kPa)
  double rock_mass_modulus = 0.0;  // E_rm of massive rock; 0 = from E_i and GSI
  // Residual shear strength S_r of hybrid liquefied sand (psf; kPa), kept in
  // input units: the model converts a psf value itself, whether input or
  // computed from the blow count. 0 asks for the value from the blow count.
  double residual_strength = 0.0;
};

// A user-input p-y curve: (y, p) pairs in increasing y (y in in or m, p in
// lb/in or kN/m, neither converted).
struct UserPYCurve {
  double depth = 0.0;  // the layer's top or bottom depth
  int nPoints = 0;
  std::array<double, kMaxUserCurvePoints> y{};
  std::array<double, kMaxUserCurvePoints> p{};
};

struct SoilProfile {
  int i_Number_of_Layers = 0;
  std::array<int, kMaxLayers> i_SoilLayer_py_Type{};
  std::array<double, kMaxLayers> XLayerTop{};
  std::array<double, kMaxLayers> XLayerBottom{};
  // Subgrade modulus k at the top and bottom of the layer (pci; kN/m3); for
  // weak rock the initial modulus of the rock (psi; kPa). 0 = default.
  std::array<double, kMaxLayers> k_top{};
  std::array<double, kMaxLayers> k_bottom{};
  std::array<int, kMaxLayers> i_PiedmontTestType{};  // kPiedmontSPT..kPiedmontPMT
  // Equivalent depth of the layer top for the layering correction.
  std::array<double, kMaxLayers> EquivalentDepth = [] {
    std::array<double, kMaxLayers> values{};
    values.fill(kEquivalentDepthNotComputed);
    return values;
  }();

  int nProfilePoints = 0;  // 2 * i_Number_of_Layers
  // Rows exist once written (records/rows_on_demand.h): a run pays for the
  // points and curves of its own layers, not for the capacity.
  RowsOnDemand<SoilPoint, kMaxProfilePoints> point;
  // Curves of a "User p-y" layer l: user_curve[2l] at the top, [2l + 1] at
  // the bottom; none for the other layers.
  RowsOnDemand<UserPYCurve, kMaxProfilePoints> user_curve;

  double GroundSurfaceDepth = 0.0;  // XLayerTop of the top layer
};

inline int Top_Point(int layer) { return 2 * layer; }
inline int Bottom_Point(int layer) { return 2 * layer + 1; }

}  // namespace ravok
