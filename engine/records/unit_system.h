// The unit system of a run as one piece of knowledge: which system the
// input declares, and the factors between US customary units, named by
// what they convert. US customary input is in feet, inches, pounds, psf,
// psi and pcf, and the engine computes in inches, pounds, psi and pci; SI
// input is in metres, millimetres, kN and kPa, and the engine computes in
// metres, kN and kPa.
#pragma once

#include "records/options.h"

namespace ravok {

inline constexpr double kInchesPerFoot = 12.0;
inline constexpr double kSquareInchesPerSquareFoot = 144.0;
inline constexpr double kCubicInchesPerCubicFoot = 1728.0;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kKPaPerPsi = 6.894757293168;
inline constexpr double kPoundsPerKip = 1000.0;

// The input declares US customary units ("Units USCS"); IUNITS is 1.
inline constexpr bool Is_Us_Customary(const Options& options) { return options.IUNITS == 1; }

// The input declares SI units ("Units SI"); IUNITS is 2. Before a "Units"
// line is read, a run is neither.
inline constexpr bool Is_SI(const Options& options) { return options.IUNITS == 2; }

}  // namespace ravok
