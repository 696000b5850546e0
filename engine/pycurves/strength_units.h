// Soil strengths stated in psf by the published criteria, in the units of a
// run: psi in US customary runs (144 square inches to the square foot), kPa
// in SI runs (6.894757293168 kPa to the psi).
#pragma once

#include "records/unit_system.h"

namespace ravok {

constexpr double Psf_In_Psi(double psf) { return psf / kSquareInchesPerSquareFoot; }
constexpr double Psf_In_KPa(double psf) { return psf / kSquareInchesPerSquareFoot * kKPaPerPsi; }

}  // namespace ravok
