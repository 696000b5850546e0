// Shared by the stiff clay tests: readers of printed blocks and nodal
// moduli, and the two reference profiles the tests compute by hand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pycurves/py_fixture.h"
#include "pycurves/py_framework.h"
#include "run/run_state.h"

namespace ravok::test {

// Printed table cells carry 5 decimals (F11.5) above 0.001 and 8 below:
// half a unit of the last printed digit bounds the rounding.
inline double Cell_Tolerance(double value) { return std::fabs(value) > 0.001 ? 5.0e-6 : 5.0e-9; }
// Labelled values carry 3 decimals.
constexpr double kLabelled = 5.0e-4;

// The value of the line of `block` whose label is exactly `label` (blanks up
// to the "= " in column 56); NaN when there is none.
inline double Value_Of(const std::string& block, const std::string& label) {
  std::istringstream lines(block);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 58 || line.substr(55, 2) != "= ") continue;
    std::string head = line.substr(0, 55);
    head.erase(head.find_last_not_of(' ') + 1);
    if (head == label) return std::strtod(line.c_str() + 57, nullptr);
  }
  return std::nan("");
}

inline std::vector<std::string> Printed_Blocks(const std::string& input, int& status) {
  PYRun run(input);
  Print_PY_Curves_At_Depths(run.state());
  status = run.status();
  return PY_Blocks(run.Finish().report);
}

// Secant modulus of node `node` after a pass with every node deflected by y.
inline double Node_Modulus(const std::string& input, int node, double y, int* status = nullptr) {
  PYRun run(input);
  Set_Up_PY_For_Load_Case(run.state());
  run.Deflect_All(y);
  Compute_Soil_Moduli(run.state());
  if (status != nullptr) *status = run.status();
  return run.state().nodes.Es_Node[static_cast<std::size_t>(node)];
}

// The reference "StfClyBW" profile, US units: 0 to 70 ft, gamma' = 50 pcf,
// c = 2000 psf = 13.8889 psi, eps50 = 0.007, k = 500 pci; 24-in pile, 50 ft,
// nodes every 6 in. Then gamma' b = 50 (24) / 1728 = 0.694444 and
// 2.83 c = 39.305556, so p_ct = 40 z + 2 c b = 40 z + 666.667 lb/in and
// p_cd = 11 c b = 3666.667 lb/in: the wedge governs down to z = 75 in
// (6.25 ft). y50 = 0.007 (24) = 0.168 in.
inline const LayerInput kFreeWater{3, 0.0, 70.0, "50 2000 0.007 500", "50 2000 0.007 500"};
constexpr double kC = 2000.0 / 144.0;
constexpr double kPcd = 11.0 * kC * 24.0;
constexpr double kY50BW = 0.168;

// SI profile: gamma' = 9 kN/m3, c = 100 kPa, eps50 = 0.005; 0.61-m pile.
// p_u = min((1.83 + 0.5 z) 100 + 9 (0.61) z, 549) = min(183 + 55.49 z, 549):
// at 3 m 349.47 kN/m (wedge), at 9 m 549 kN/m (flow; the wedge would give
// 682.41). y50 = 2.5 (0.005) 0.61 = 0.007625 m.
inline const LayerInput kWelchSI{4, 0.0, 20.0, "9 100 0.005", "9 100 0.005"};
constexpr double kY50SI = 0.007625;

}  // namespace ravok::test
