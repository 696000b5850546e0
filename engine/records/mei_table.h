// Moment-curvature tables of the pile sections: per section, per axial
// thrust, the moment, bending stiffness and curvature of each point, with
// curvature increasing along the curve. In US customary runs moments are in
// in-kips, stiffnesses in kip-in^2 and thrusts in kips; in SI runs kN-m,
// kN-m^2 and kN.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "records/curve_rows.h"
#include "records/limits.h"
#include "records/options.h"
#include "records/unit_system.h"

namespace ravok {

struct MEITable {
  int nThrusts = 0;
  std::array<double, kMaxThrusts> MEI_Thrust{};  // ascending
  // Indexed [section - 1][thrust - 1][point - 1].
  std::array<std::array<int, kMaxThrusts>, kMaxSections> NumMEIPoints{};
  std::array<std::array<double, kMaxThrusts>, kMaxSections> MEI_MomentCapacity{};
  // The curves of a section hold one row per thrust of that section: the
  // builder of the section's table sizes them (Size_Section_Curves) before
  // filling them, and a section never built has none.
  std::array<std::vector<CurveRow>, kMaxSections> MEI_Moment;
  std::array<std::vector<CurveRow>, kMaxSections> MEI_EI;
  std::array<std::vector<CurveRow>, kMaxSections> MEI_Curvature;
  // The thrusts of each section's own rows (section s at [s - 1]),
  // ascending: the run's list for sliced and elastic sections, the thrusts
  // given with a user-defined section for that section. Recorded by the
  // bending-analysis driver after each section; a section with none
  // recorded uses the run's list above.
  std::array<int, kMaxSections> nSectionThrusts{};
  std::array<std::array<double, kMaxThrusts>, kMaxSections> SectionThrust{};
};

// Gives section `section` (1-based, 1..kMaxSections) `thrusts` rows of
// zeros in each of its three curves, and clears its point counts and
// capacities, so that a thrust with points always has its rows.
inline void Size_Section_Curves(MEITable& mei, int section, int thrusts) {
  const auto s = static_cast<std::size_t>(std::clamp(section, 1, kMaxSections) - 1);
  mei.NumMEIPoints[s].fill(0);
  mei.MEI_MomentCapacity[s].fill(0.0);
  Size_Curve_Rows(mei.MEI_Moment[s], thrusts);
  Size_Curve_Rows(mei.MEI_EI[s], thrusts);
  Size_Curve_Rows(mei.MEI_Curvature[s], thrusts);
}

// The tables hold kips, in-kips and kip-in^2 in US customary runs, where
// the run computes in pounds; SI tables and runs both use kN. A thrust,
// moment or stiffness of the run divided by this is in table units.
inline constexpr double Table_Unit_Scale(const Options& options) {
  return Is_Us_Customary(options) ? kPoundsPerKip : 1.0;
}

}  // namespace ravok
