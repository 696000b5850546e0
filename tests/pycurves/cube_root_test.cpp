// The fast cube root against the extended-precision library root.
#include "pycurves/cube_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace ravok {
namespace {

// |Cube_Root(x) - cbrt(x)| in units of the last place of the double root,
// with the root taken in long double (64-bit significand, so its own error
// is far below the unit measured).
double Error_In_Ulps(double x) {
  const long double exact = cbrtl(static_cast<long double>(x));
  const double nearest = static_cast<double>(exact);
  const double ulp = std::nextafter(nearest, std::numeric_limits<double>::infinity()) - nearest;
  return static_cast<double>(fabsl(static_cast<long double>(Cube_Root(x)) - exact)) / ulp;
}

TEST(CubeRoot, WithinOneUnitInTheLastPlaceOverTheWholeFastRange) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> decade(-300.0, 300.0);
  double worst = 0.0;
  for (int k = 0; k < 300000; ++k) {
    const double x = std::pow(10.0, decade(random));
    worst = std::fmax(worst, Error_In_Ulps(x));
  }
  // The range of y / y50 on a p-y curve, densely.
  for (double x = 1.0e-5; x < 20.0; x *= 1.0001) worst = std::fmax(worst, Error_In_Ulps(x));
  EXPECT_LE(worst, 1.0);
}

TEST(CubeRoot, ExactCubesAndArgumentsLeftToTheLibrary) {
  // Perfect cubes of integers: the root within one unit in the last place
  // (8 and 1/8 exactly).
  for (int k = 1; k <= 2000; ++k) {
    const double cube = static_cast<double>(k) * k * k;
    ASSERT_LE(std::fabs(Cube_Root(cube) - k), std::nextafter(k, 1.0e9) - k) << k;
  }
  EXPECT_EQ(Cube_Root(8.0), 2.0);
  EXPECT_EQ(Cube_Root(0.125), 0.5);
  // Zero, negative, very large and subnormal arguments are the library's
  // (read through a volatile so that neither side is folded at compile time
  // by a different, correctly rounded evaluation).
  for (const double x : {0.0, -27.0, 1.0e306, 4.9e-324}) {
    volatile double argument = x;
    EXPECT_EQ(Cube_Root(argument), std::cbrt(argument)) << x;
  }
  EXPECT_TRUE(std::isinf(Cube_Root(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(Cube_Root(std::nan(""))));
}

}  // namespace
}  // namespace ravok
