// Moment-curvature tables of the pile sections: per section, per axial
// thrust, the moment, bending stiffness and curvature of each point, with
// curvature increasing along the curve. In US customary runs moments are in
// in-kips, stiffnesses in kip-in^2 and thrusts in kips; in SI runs kN-m,
// kN-m^2 and kN.
#pragma once

#include <array>

#include "model/limits.h"

namespace ravok {

using CurveRow = std::array<double, kMaxCurvePoints>;

struct MEITable {
  int nThrusts = 0;
  std::array<double, kMaxThrusts> MEI_Thrust{};  // ascending
  // Indexed [section - 1][thrust - 1][point - 1].
  std::array<std::array<int, kMaxThrusts>, kMaxSections> NumMEIPoints{};
  std::array<std::array<double, kMaxThrusts>, kMaxSections> MEI_MomentCapacity{};
  std::array<std::array<CurveRow, kMaxThrusts>, kMaxSections> MEI_Moment{};
  std::array<std::array<CurveRow, kMaxThrusts>, kMaxSections> MEI_EI{};
  std::array<std::array<CurveRow, kMaxThrusts>, kMaxSections> MEI_Curvature{};
  // The thrusts of each section's own rows (section s at [s - 1]),
  // ascending: the run's list for sliced and elastic sections, the thrusts
  // given with a user-defined section for that section. Recorded by the
  // bending-analysis driver after each section; a section with none
  // recorded uses the run's list above.
  std::array<int, kMaxSections> nSectionThrusts{};
  std::array<std::array<double, kMaxThrusts>, kMaxSections> SectionThrust{};
};

}  // namespace ravok
