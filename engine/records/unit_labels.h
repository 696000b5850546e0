// The unit labels a run prints after dimensioned values, as printed
// (without trailing blanks).
#pragma once

#include <string>

namespace ravok {

// Labels as printed (without trailing blanks).
struct UnitLabels {
  std::string depth;          // depths and lengths in input units: ft / m
  std::string dimension;      // section dimensions in input units: in / mm
  std::string length;         // deflections, lengths, internal units: in / m
  std::string force;          // lbs / kN
  std::string stress;         // psi / kPa
  std::string soil_strength;  // psf / kPa
  std::string line_load;      // lb/in / kN/m
  std::string unit_weight;    // pcf / kN/m3
  std::string subgrade;       // pci / kN/m3
  std::string moment;         // in-lb / kN-m
  std::string wide_moment;    // in-lb / kN-m (wide columns)
};

}  // namespace ravok
