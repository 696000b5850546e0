// Internals shared by the soil lookups: 1-based access to the profile points
// and the error blocks the lookups write. Not for use outside the lookups.
#pragma once

#include <cstddef>
#include <string>

#include "model/soil_lookup.h"

namespace ravok::soil_lookup_detail {

// Depth tolerance of the strength lookups (in; m): a depth this close to a
// profile point is taken as on it.
inline constexpr double kDepthTolerance = 1.0e-6;

// Profile point j, 1-based (1 .. nProfilePoints), as the lookups number them.
inline const SoilPoint& Point(const SoilProfile& soil, int j) {
  return soil.point[static_cast<std::size_t>(j - 1)];
}
inline double Depth(const SoilProfile& soil, int j) { return Point(soil, j).depth; }

// Vertical depth of the pile tip, ZNode(nNodes) of the node table (in; m),
// with which a depth is compared exactly to tell whether it is at the tip;
// NaN, equal to no depth, while the table holds no nodes.
double Pile_Tip_Depth(const RunState& state);

// Number of profile points N when the layer table and the points agree
// (N = 2 x layers, within the capacity); otherwise writes the internal-error
// report naming `routine`, stops the run with status 999 and returns -1, so
// that no lookup indexes outside the profile.
int Checked_Point_Count(RunState& state, const char* routine, double x);

// Internal error 999 of a lookup other than the interface search: two blank
// lines, the routine and the reason, the support line, the depth; then
// Stop_With_Error("RUN00999", 999) with the routine recorded in
// RunState::soil_lookup.
void Stop_With_Lookup_Internal_Error(RunState& state, const char* routine, const char* reason,
                                     double x);

// What the interface search of a strength lookup left when no pair of
// touching layers was found (1-based layers of the last pair tried).
struct InterfaceSearch {
  int KTOP = 0;
  int KBOT = 0;
  double distance_bottom = 0.0;  // |x - XLayerBottom(KTOP)|
  double distance_top = 0.0;     // |x - XLayerTop(KBOT)|
};

// Which strength lookup writes an error: the two have their own texts.
enum class StrengthLookup { kStrength, kRockQu };

// Internal error 999 of the interface search (report file only).
void Stop_With_Interface_Not_Found(RunState& state, StrengthLookup lookup, double x,
                                   const InterfaceSearch& search);

// Input Data Error 5: x lies below the deepest profile point d(N).
void Stop_With_Below_Strength_Profile(RunState& state, StrengthLookup lookup, double x,
                                      double deepest);

// Input Data Error 60: a profile segment of zero thickness at depth x.
void Stop_With_Zero_Thickness(RunState& state, StrengthLookup lookup, double x);

// Runtime Error 30: no interface rule for the classes of the two layers.
// JBOT is the 1-based point above the interface.
void Stop_With_No_Interface_Rule(RunState& state, StrengthLookup lookup, double x, int JBOT,
                                 int class_above, int class_below);

// Input Data Error 4 (friction angle), 3 (average strength) and 15 (average
// unit weight): x lies below the deepest profile point d(N).
void Stop_With_Below_Phi_Profile(RunState& state, double x);
// Input Data Error 31 (RQD of weak rock below the profile) and 49 (an
// interpolated RQD outside 0 to 100 percent).
void Stop_With_Below_RQD_Profile(RunState& state, double x);
void Stop_With_RQD_Out_Of_Range(RunState& state, double RQD);
void Stop_With_Below_Cu_Average_Profile(RunState& state, double x, double deepest);
void Stop_With_Below_Gamma_Profile(RunState& state, double x);

// A depth as the error blocks print it: F0.4 and the run's length label
// ("in" or "m").
std::string Depth_Text(const RunState& state, double x);

// Input Data Error 88 of the checked layer lookup: `problem` names the layer
// and why its values cannot be interpolated.
void Stop_With_Layer_Lookup_Problem(RunState& state, const std::string& problem);

}  // namespace ravok::soil_lookup_detail
