// The floating-point conversions that stand in for the C++ library's where
// it lacks them (the WebAssembly build) against the library's own
// std::to_chars and std::from_chars of this build: the same characters, the
// same results, the same errors, for the hard cases and a random sample.
#include "text/charconv_bridge.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace ravok {
namespace {

namespace bridge = charconv_bridge;

struct Text {
  std::string text;
  std::errc error;
};

template <class Convert>
Text Converted(Convert convert, std::size_t room) {
  std::vector<char> buffer(room);
  const std::to_chars_result result = convert(buffer.data(), buffer.data() + room);
  return {std::string(buffer.data(), result.ptr), result.ec};
}

// Values where shortest, fixed and scientific texts are easy to get wrong:
// powers of two (whose gap below is half the gap above), the ends of the
// range, subnormals, integers beyond 2^53 (written exactly in fixed
// notation), the switch between fixed and scientific, ties, carries.
std::vector<double> Hard_Values() {
  std::vector<double> values = {0.0,
                                -0.0,
                                0.1,
                                0.3,
                                4.35,
                                0.5,
                                9.5e-5,
                                1.0e-4,
                                1.0e-5,
                                123000.0,
                                1.0e15,
                                1.0e16,
                                1.0e21,
                                1.0e22,
                                1.0e23,
                                8.41e21,
                                9007199254740993.0,
                                1234567890123456789.0,
                                123456789012345678901.0,
                                9.999999999999999e22,
                                0.9999999999999999,
                                1.7976931348623157e308,
                                2.2250738585072014e-308,
                                4.9406564584124654e-324,
                                1.0e-320,
                                2.5,
                                0.125,
                                1.0e100,
                                -31949.0};
  for (int e = -1074; e <= 1023; e += 7) values.push_back(std::ldexp(1.0, e));
  for (int e = -30; e <= 30; ++e) values.push_back(std::pow(10.0, e));
  for (double& value : std::vector<double>(values)) values.push_back(-value);
  return values;
}

// Random doubles from random bit patterns (every binade) and random decimal
// magnitudes of engineering size.
std::vector<double> Random_Values(std::size_t count) {
  std::mt19937_64 random(20260107);
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  std::vector<double> values;
  while (values.size() < count) {
    const double bits = std::bit_cast<double>(random());
    if (std::isfinite(bits)) values.push_back(bits);
    values.push_back(std::pow(10.0, exponent(random)));
  }
  return values;
}

TEST(CharconvBridge, ShortestTextsAreTheLibrarys) {
  std::vector<double> values = Hard_Values();
  for (double value : Random_Values(40000)) values.push_back(value);
  for (double value : values) {
    SCOPED_TRACE(value);
    const Text ours =
        Converted([&](char* a, char* b) { return bridge::to_chars(a, b, value); }, 32);
    const Text theirs = Converted([&](char* a, char* b) { return std::to_chars(a, b, value); }, 32);
    ASSERT_EQ(ours.text, theirs.text);
    ASSERT_EQ(ours.error, std::errc());
  }
}

TEST(CharconvBridge, FixedAndScientificTextsAreTheLibrarys) {
  std::vector<double> values = Hard_Values();
  for (double value : Random_Values(4000)) values.push_back(value);
  for (double value : values) {
    for (const std::chars_format format :
         {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general}) {
      for (int precision : {0, 1, 2, 5, 9, 16, 17, 25, 40}) {
        SCOPED_TRACE(std::to_string(value) + " precision " + std::to_string(precision));
        const auto ours = Converted(
            [&](char* a, char* b) { return bridge::to_chars(a, b, value, format, precision); },
            400);
        const auto theirs = Converted(
            [&](char* a, char* b) { return std::to_chars(a, b, value, format, precision); }, 400);
        ASSERT_EQ(ours.text, theirs.text);
        ASSERT_EQ(ours.error, theirs.error);
      }
    }
  }
}

// A range exactly as long as the text holds it (the C library writes a
// terminating zero, which must not need room); one character less is
// value_too_large, and so is a shortest text one character too long.
TEST(CharconvBridge, TextsFillTheRangeExactly) {
  for (double value : {0.1, -1234.5678, 1.0e-300, 1.7976931348623157e308}) {
    for (int precision : {0, 3, 17}) {
      const std::chars_format format = std::chars_format::fixed;
      const auto full = Converted(
          [&](char* a, char* b) { return std::to_chars(a, b, value, format, precision); }, 400);
      const std::size_t n = full.text.size();
      const auto exact = Converted(
          [&](char* a, char* b) { return bridge::to_chars(a, b, value, format, precision); }, n);
      EXPECT_EQ(exact.text, full.text);
      EXPECT_EQ(exact.error, std::errc());
      const auto short_range = Converted(
          [&](char* a, char* b) { return bridge::to_chars(a, b, value, format, precision); },
          n - 1);
      EXPECT_EQ(short_range.error, std::errc::value_too_large);
    }
    const auto shortest =
        Converted([&](char* a, char* b) { return std::to_chars(a, b, value); }, 32);
    const auto short_range = Converted(
        [&](char* a, char* b) { return bridge::to_chars(a, b, value); }, shortest.text.size() - 1);
    EXPECT_EQ(short_range.error, std::errc::value_too_large);
  }
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double value : {inf, -inf, nan, -nan}) {
    const auto ours = Converted([&](char* a, char* b) { return bridge::to_chars(a, b, value); }, 8);
    const auto theirs = Converted([&](char* a, char* b) { return std::to_chars(a, b, value); }, 8);
    EXPECT_EQ(ours.text, theirs.text);
  }
}

struct Reading {
  std::uint64_t bits;
  std::errc error;
  std::ptrdiff_t used;
};

// Reads `text` into a value that starts as a marker, so that a value left
// unchanged on an error shows.
template <class Read>
Reading Read_With(Read read, const std::string& text) {
  double value = -42.5;
  const std::from_chars_result result = read(text.data(), text.data() + text.size(), value);
  return {std::bit_cast<std::uint64_t>(value), result.ec, result.ptr - text.data()};
}

void Expect_Same_Reading(const std::string& text) {
  SCOPED_TRACE(text);
  const Reading ours = Read_With(
      [](const char* a, const char* b, double& v) { return bridge::from_chars(a, b, v); }, text);
  const Reading theirs = Read_With(
      [](const char* a, const char* b, double& v) { return std::from_chars(a, b, v); }, text);
  EXPECT_EQ(ours.error, theirs.error);
  EXPECT_EQ(ours.used, theirs.used);
  if (std::isnan(std::bit_cast<double>(theirs.bits))) {
    EXPECT_TRUE(std::isnan(std::bit_cast<double>(ours.bits)));
  } else {
    EXPECT_EQ(ours.bits, theirs.bits);
  }
}

// Out of range (overflow, a nonzero value below half the smallest
// subnormal), the smallest subnormals, texts the format refuses or reads
// in part, and long digit strings (the parser's slow path).
TEST(CharconvBridge, ReadingIsTheLibrarys) {
  for (const char* text : {"0",
                           "-0",
                           "1",
                           "-1.5",
                           "1e-400",
                           "1e400",
                           "-1e400",
                           "2.4e-324",
                           "2.5e-324",
                           "4.9e-324",
                           "1.8e308",
                           "1.7976931348623158e308",
                           "1.797693134862315807e308",
                           "0e999",
                           "0.000e-999",
                           "+1",
                           "  1",
                           ".5",
                           "5.",
                           "1e",
                           "1e+",
                           "0x10",
                           "1e-320",
                           "inf",
                           "-infinity",
                           "nan",
                           "NaN",
                           "abc",
                           "",
                           "-",
                           "1.2.3",
                           "12e5x",
                           "1,5",
                           "2.22507385850720113605740979670913197593481954635164564e-308",
                           "9007199254740993.000000000000000000000000000000000000001",
                           "0.1000000000000000055511151231257827021181583404541015625",
                           "123456789012345678901234567890123456789e-20"}) {
    Expect_Same_Reading(text);
  }
  std::mt19937_64 random(7);
  for (double value : Random_Values(20000)) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    Expect_Same_Reading(text);
    std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 25), value);
    Expect_Same_Reading(text);
  }
}

}  // namespace
}  // namespace ravok
