// Cube root for the p-y curves whose resistance grows with (y / y50)^(1/3):
// it is evaluated at every node on every pass of a load case.
#pragma once

#include <cmath>

#include "text/library_compat.h"

namespace ravok {

// The cube root of x to within one unit in the last place, about twice as
// fast as the library's for the arguments of the p-y curves (positive and
// between 1e-300 and 1e300); every other argument is left to std::cbrt.
//
// The first guess divides the bit pattern of x by three: the exponent field
// then holds about (1023 + e) / 3, and adding 681.967 x 2^52 (that is
// 1023 - 1023/3 less 0.0331, the offset that best centres the error) gives
// a root within about 5 per cent. Two Halley steps for t^3 = x,
//   t <- t (t^3 + 2x) / (2 t^3 + x),
// each cube the relative error (5e-2 -> 1e-4 -> 1e-12), and one Newton step,
//   t <- t - (t^3 - x) / (3 t^2),
// squares it to the rounding level.
inline double Cube_Root(double x) {
  if (!(x >= 1.0e-300 && x <= 1.0e300)) return std::cbrt(x);
  using Bits = unsigned long long;
  double t = compat::bit_cast<double>(compat::bit_cast<Bits>(x) / 3 + 0x2A9F7893782DA1CEull);
  double t3 = t * t * t;
  t *= (t3 + 2.0 * x) / (2.0 * t3 + x);  // the ratio first: t x would leave the range
  t3 = t * t * t;
  t *= (t3 + 2.0 * x) / (2.0 * t3 + x);
  t3 = t * t * t;
  return t - (t3 - x) / (3.0 * t * t);
}

}  // namespace ravok
