// The fast digit paths against the C library's exact conversion: whenever a
// fast path answers, its digits must be exactly those of "%.*f" / "%.*e".
#include "text/decimal_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace ravok {
namespace {

std::string Library_Fixed(double magnitude, int decimals) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, magnitude);
  return buffer;
}

// "%.*e" as digits without the point, and the exponent.
std::string Library_Significant(double magnitude, int count, int& exponent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, magnitude);
  std::string text(buffer);
  const std::size_t e = text.find('e');
  exponent = std::stoi(text.substr(e + 1));
  std::string digits = text.substr(0, 1) + (count > 1 ? text.substr(2, e - 2) : "");
  return digits;
}

// Random magnitudes over 1e-30 .. 1e30, uniformly in the logarithm and with
// random significands, plus the hard cases: exact binary ties at the last
// printed digit (k + 1/2 scaled by powers of two) and their neighbours one
// unit in the last place away, decimal half-way texts
// that are not exact in binary (0.125 is, 0.0015 is not), carries (9.99...)
// and exact powers of ten.
constexpr std::size_t kRandomCount = 200000;  // the first values of the sample

std::vector<double> Sample_Magnitudes() {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> exponent(-30.0, 30.0);
  std::vector<double> values;
  for (std::size_t k = 0; k < kRandomCount; ++k) values.push_back(std::pow(10.0, exponent(random)));
  for (int k = 0; k < 2000; ++k) {
    values.push_back((k + 0.5) / 8.0);
    values.push_back((k + 0.5) * 1000.0);
    // One unit in the last place either side of an exact tie: a rounding
    // that is decided by the last bit of the binary value.
    values.push_back(std::nextafter((k + 0.5) / 8.0, 0.0));
    values.push_back(std::nextafter((k + 0.5) * 1000.0, 1.0e300));
    values.push_back(k * 0.001 + 0.0005);
    values.push_back(9.9999999 + k * 1.0e-9);
    values.push_back(std::pow(10.0, k % 40 - 20));
    // Round values, which scale to integers or to within rounding of one
    // (k, k / 4, k / 100, k x 1000), and their neighbours one unit in the
    // last place away; a hair below and above powers of ten.
    for (double round : {k * 1.0, k / 4.0, k / 100.0, k * 1000.0, k * 0.001}) {
      values.push_back(round);
      values.push_back(std::nextafter(round, 0.0));
      values.push_back(std::nextafter(round, 1.0e300));
    }
    values.push_back(std::nextafter(std::pow(10.0, k % 40 - 20), 0.0));
    values.push_back(std::nextafter(std::pow(10.0, k % 40 - 20), 1.0e300));
  }
  values.push_back(0.0);
  return values;
}

TEST(DecimalDigits, FixedDigitsAreTheExactConversionsWheneverGiven) {
  int answered = 0;
  int asked = 0;
  const std::vector<double> sample = Sample_Magnitudes();
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const double m = sample[i];
    for (int decimals : {0, 1, 2, 3, 4, 5, 6, 8, 11, 17}) {
      char out[64];
      const int n = Fast_Fixed_Digits(m, decimals, out);
      // The random part of the sample (its hard cases are mostly exact ties).
      const bool ordinary = i < kRandomCount && m < 1.0e9 && decimals <= 8;
      asked += ordinary ? 1 : 0;
      if (n < 0) continue;
      answered += ordinary ? 1 : 0;
      ASSERT_EQ(std::string(out, static_cast<std::size_t>(n)), Library_Fixed(m, decimals))
          << m << " with " << decimals << " decimals";
    }
  }
  // The fast path must carry the ordinary report values (below 1e9 with up
  // to 8 decimals), declining only exact ties.
  EXPECT_GT(answered, asked * 99 / 100);
}

TEST(DecimalDigits, SignificantDigitsAreTheExactConversionsWheneverGiven) {
  int answered = 0;
  int asked = 0;
  const std::vector<double> sample = Sample_Magnitudes();
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const double m = sample[i];
    if (m == 0.0) continue;
    for (int count : {1, 2, 3, 4, 5, 7, 10, 17}) {
      char out[32];
      int exponent = 0;
      const bool ordinary = i < kRandomCount && m > 1.0e-12 && m < 1.0e25 && count <= 7;
      asked += ordinary ? 1 : 0;
      if (!Fast_Significant_Digits(m, count, out, exponent)) continue;
      answered += ordinary ? 1 : 0;
      int library_exponent = 0;
      const std::string expected = Library_Significant(m, count, library_exponent);
      ASSERT_EQ(std::string(out, static_cast<std::size_t>(count)), expected) << m << " " << count;
      ASSERT_EQ(exponent, library_exponent) << m << " " << count;
    }
  }
  // The exponent layouts of the reports (up to 7 digits, values from 1e-12
  // to 1e25) are carried by the fast path, exact ties aside.
  EXPECT_GT(answered, asked * 99 / 100);
}

// Exact ties of the binary value go to the exact conversion (which rounds
// them to even): the fast path must decline them rather than guess.
TEST(DecimalDigits, ExactTiesAreLeftToTheExactConversion) {
  char out[64];
  EXPECT_EQ(Fast_Fixed_Digits(0.125, 2, out), -1);
  EXPECT_EQ(Fast_Fixed_Digits(2.5, 0, out), -1);
  int exponent = 0;
  EXPECT_FALSE(Fast_Significant_Digits(1.25, 2, out, exponent));
  // An ordinary value is answered, with the carry into a new digit.
  ASSERT_TRUE(Fast_Significant_Digits(9.99999996, 7, out, exponent));
  EXPECT_EQ(std::string(out, 7), "1000000");
  EXPECT_EQ(exponent, 1);
}

}  // namespace
}  // namespace ravok
