// Rows of moment-curvature curves: one row per axial thrust, one value per
// curve point. The moment-curvature tables and the bending curves given by
// the user keep their rows in vectors sized to the thrusts of the section,
// so that a run holds only the curves its sections have (a row is
// kMaxCurvePoints x 8 bytes = 1.2 KB).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "records/limits.h"

namespace ravok {

using CurveRow = std::array<double, kMaxCurvePoints>;

// Makes `rows` hold `count` rows of zeros (count clamped to 0..kMaxThrusts:
// the thrust counts are checked where they are read or built). Allocates
// only when the rows have never held that many.
inline void Size_Curve_Rows(std::vector<CurveRow>& rows, int count) {
  rows.assign(static_cast<std::size_t>(std::clamp(count, 0, kMaxThrusts)), CurveRow{});
}

}  // namespace ravok
