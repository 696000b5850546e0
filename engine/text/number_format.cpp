#include "text/number_format.h"

#include "text/decimal_digits.h"
#include "text/library_compat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ravok {
namespace {

// Widths beyond the capacity of a NumberText are held to it.
int Held_Width(int width) {
  return width < NumberText::kCapacity ? width : NumberText::kCapacity - 1;
}

int Asterisks(char* out, int width) {
  const int n = width > 0 ? Held_Width(width) : 1;
  std::memset(out, '*', static_cast<std::size_t>(n));
  return n;
}

// `body` of `n` characters right-aligned in `width` columns (as it is when
// width is 0 or the body fills the field).
int Right_Aligned(char* out, const char* body, int n, int width) {
  const int pad = width > n ? Held_Width(width) - n : 0;
  for (int k = 0; k < pad; ++k) out[k] = ' ';
  for (int k = 0; k < n; ++k) out[pad + k] = body[k];
  return pad + n;
}

// Text of an infinity or a NaN in a field of `width` (0: as needed), as the
// Fortran run-time library writes them for F and E descriptors.
int Non_Finite(char* out, double value, int width) {
  std::string_view text;
  if (std::isnan(value)) {
    text = "NaN";
  } else {
    const bool negative = std::signbit(value);
    if (width == 0 || width >= (negative ? 9 : 8)) {
      text = negative ? "-Infinity" : "Infinity";
    } else {
      text = negative ? "-Inf" : "Inf";
    }
  }
  const int n = static_cast<int>(text.size());
  if (width != 0 && n > width) return Asterisks(out, width);
  return Right_Aligned(out, text.data(), n, width);
}

// Blanks and then `n` characters of the field start at out + pad.
char* Padded(char* out, int pad) {
  for (int k = 0; k < pad; ++k) out[k] = ' ';
  return out + pad;
}

// Fw.d written in one pass for a field of 1 to 40 columns and up to 17
// decimals, from the integer round(|value| x 10^d); -1 when the digits need
// the exact conversion.
int Fixed_Direct(char* out, double value, int width, int decimals) {
  unsigned long long rounded = 0;
  if (width < 1 || width > 40 || !Fast_Fixed_Integer(std::fabs(value), decimals, rounded)) {
    return -1;
  }
  const bool negative = std::signbit(value);
  const int significant = Decimal_Digit_Count(rounded);
  // At least one digit before the point.
  const int digits = significant > decimals ? significant : decimals + 1;
  int whole = digits - decimals;
  int length = (negative ? 1 : 0) + digits + 1;
  // The part before the point is "0" when rounded < 10^d.
  const bool zero_whole = whole == 1 && (decimals == 0 ? rounded == 0 : significant <= decimals);
  if (length > width && zero_whole) {
    // The leading zero of a value below 1 is optional and is the first thing
    // dropped when the field is tight.
    whole = 0;
    --length;
  }
  if (length > width) return Asterisks(out, width);
  char* p = Padded(out, width - length);
  if (negative) *p++ = '-';
  if (whole == 0) {
    // Only the decimals, which are all the digits of rounded < 10^d.
    *p = '.';
    Write_Decimal_Digits(rounded, decimals, p + 1);
    return width;
  }
  // The digits one place to the right, then the whole part back one place
  // to make room for the point.
  Write_Decimal_Digits(rounded, digits, p + 1);
  for (int k = 0; k < whole; ++k) p[k] = p[k + 1];
  p[whole] = '.';
  return width;
}

// The exponent of an Ew.d field, four characters: E+dd, or a three-digit
// exponent with its sign and no letter E. Returns the end of what it wrote.
char* Write_Exponent(char* p, int exponent) {
  const auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  const char sign = exponent < 0 ? '-' : '+';
  if (magnitude <= 99) {
    p[0] = 'E';
    p[1] = sign;
    p[2] = decimal_digits_detail::kDigitPairs[2 * magnitude];
    p[3] = decimal_digits_detail::kDigitPairs[2 * magnitude + 1];
    return p + 4;
  }
  const unsigned tens = magnitude % 100;
  p[0] = sign;
  p[1] = static_cast<char>('0' + magnitude / 100);
  p[2] = decimal_digits_detail::kDigitPairs[2 * tens];
  p[3] = decimal_digits_detail::kDigitPairs[2 * tens + 1];
  return p + 4;
}

// Ew.d written in one pass for a field of 1 to 40 columns and 1 to 17
// significant digits of a finite non-zero value; -1 when the digits need the
// exact conversion. The exponent takes four characters whether it is E+dd or
// +ddd.
int Exp_Direct(char* out, double value, int width, int decimals) {
  unsigned long long digits = 0;
  int power = 0;
  if (width < 1 || width > 40 || value == 0.0 ||
      !Fast_Significant_Integer(std::fabs(value), decimals, digits, power)) {
    return -1;
  }
  const bool negative = std::signbit(value);
  int length = (negative ? 1 : 0) + 2 + decimals + 4;
  const bool zero = length <= width;  // the optional leading zero
  if (!zero) --length;
  if (length > width) return Asterisks(out, width);
  char* p = Padded(out, width - length);
  if (negative) *p++ = '-';
  if (zero) *p++ = '0';
  *p++ = '.';
  // Up to nine digits (every layout of the reports) in 32-bit arithmetic.
  if (decimals <= 9) {
    Write_Short_Digits(static_cast<unsigned>(digits), decimals, p);
  } else {
    Write_Decimal_Digits(digits, decimals, p);
  }
  p += decimals;
  Write_Exponent(p, power + 1);
  return width;
}

}  // namespace

int Shortest_Real_Chars(char* out, double value) {
  // to_chars without a format gives the shortest form that round-trips,
  // fixed or exponent, whichever is shorter; 24 characters hold any double.
  const auto result = compat::to_chars(out, out + kShortestRealChars, value);
  return static_cast<int>(result.ptr - out);
}

std::string Format_Shortest_Real(double value) {
  char text[kShortestRealChars];
  return std::string(text, static_cast<std::size_t>(Shortest_Real_Chars(text, value)));
}

int Int_Chars(char* out, long long value, int width) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const int n = static_cast<int>(result.ptr - buffer);
  if (width > 0 && n > width) return Asterisks(out, width);
  return Right_Aligned(out, buffer, n, width);
}

int Fixed_Chars(char* out, double value, int width, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(out, value, width);
  if (const int n = Fixed_Direct(out, value, width, decimals); n >= 0) return n;
  const bool negative = std::signbit(value);
  // Sign and digits; the exact decimal expansion rounds ties of the binary
  // value to even, as the C library does.
  char field[NumberText::kCapacity];
  int n = 0;
  if (negative) field[n++] = '-';
  const int fast = Fast_Fixed_Digits(std::fabs(value), decimals, field + n);
  if (fast >= 0) {
    n += fast;
  } else {
    const auto result = compat::to_chars(field + n, field + sizeof field - 1, std::fabs(value),
                                         std::chars_format::fixed, decimals);
    // Only a value near the top of the double range with more than 40
    // decimals is longer than the field can ever be.
    if (result.ec != std::errc()) return Asterisks(out, width);
    n = static_cast<int>(result.ptr - field);
  }
  if (decimals == 0) field[n++] = '.';
  if (width <= 0) return Right_Aligned(out, field, n, 0);
  const int body = negative ? 1 : 0;
  if (n > width && n - body > 1 && field[body] == '0' && field[body + 1] == '.') {
    // The leading zero of a value below 1 is optional and is the first thing
    // dropped when the field is tight.
    std::memmove(field + body, field + body + 1, static_cast<std::size_t>(n - body - 1));
    --n;
  }
  if (n > width) return Asterisks(out, width);
  return Right_Aligned(out, field, n, width);
}

int Exp_Chars(char* out, double value, int width, int decimals) {
  if (!std::isfinite(value)) return Non_Finite(out, value, width);
  if (decimals < 1) decimals = 1;
  if (decimals > 40) decimals = 40;
  if (const int n = Exp_Direct(out, value, width, decimals); n >= 0) return n;
  // Sign, "0.", the digits and the exponent.
  char field[64];
  int n = 0;
  if (std::signbit(value)) field[n++] = '-';
  const int optional_zero = n;  // position of the leading zero
  field[n++] = '0';
  field[n++] = '.';
  int exponent = 0;
  if (value == 0.0) {
    for (int k = 0; k < decimals; ++k) field[n++] = '0';
  } else {
    // d.ddd...e+XX rounded to `decimals` significant digits; the value is
    // 0.dddd x 10^(XX + 1).
    int power = 0;
    if (Fast_Significant_Digits(std::fabs(value), decimals, field + n, power)) {
      n += decimals;
    } else {
      char sci[64];
      const auto result = compat::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                           std::chars_format::scientific, decimals - 1);
      const char* end = result.ptr;
      const char* e = sci;
      while (e < end && *e != 'e') ++e;
      field[n++] = sci[0];
      for (const char* d = sci + 2; d < e; ++d) field[n++] = *d;
      std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
    }
    exponent = power + 1;
  }
  n = static_cast<int>(Write_Exponent(field + n, exponent) - field);

  if (n > width) {
    // The leading zero is optional and is dropped first when the field is
    // tight.
    std::memmove(field + optional_zero, field + optional_zero + 1,
                 static_cast<std::size_t>(n - optional_zero - 1));
    --n;
    if (n > width) return Asterisks(out, width);
  }
  return Right_Aligned(out, field, n, width);
}

NumberText Int_Text(long long value, int width) {
  NumberText text;
  text.size = Int_Chars(text.text, value, width);
  return text;
}

NumberText Fixed_Text(double value, int width, int decimals) {
  NumberText text;
  text.size = Fixed_Chars(text.text, value, width, decimals);
  return text;
}

NumberText Exp_Text(double value, int width, int decimals) {
  NumberText text;
  text.size = Exp_Chars(text.text, value, width, decimals);
  return text;
}

std::string Format_Int(long long value, int width) {
  return std::string(Int_Text(value, width).view());
}

std::string Format_Fixed(double value, int width, int decimals) {
  return std::string(Fixed_Text(value, width, decimals).view());
}

std::string Format_Exp(double value, int width, int decimals) {
  return std::string(Exp_Text(value, width, decimals).view());
}

std::string Format_Real15(double value) { return Format_Exp(value, 15, 7); }

namespace {

// 10^k for k = -13 .. 17, the thresholds of the number cell (widths 10 to
// 20); each literal is the double nearest to the power, as pow() gives it.
double Power_Of_Ten(int k) {
  static constexpr double kPowers[] = {1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6,
                                       1e-5,  1e-4,  1e-3,  1e-2,  1e-1, 1e0,  1e1,  1e2,
                                       1e3,   1e4,   1e5,   1e6,   1e7,  1e8,  1e9,  1e10,
                                       1e11,  1e12,  1e13,  1e14,  1e15, 1e16, 1e17};
  if (k < -13 || k > 17) return std::pow(10.0, k);
  return kPowers[k + 13];
}

}  // namespace

namespace {

int Not_A_Number_Cell(char* out, int width) {
  constexpr std::string_view text = "  Not-a-Number";
  const int n = static_cast<int>(text.size());
  return Right_Aligned(out, text.data(), width < n ? width : n, width);
}

// The number cell of a value that is a number, without its leading blank.
int Number_Cell_Field(char* out, double value, int width) {
  const int field = width - 1;
  const double magnitude = std::fabs(value);
  // The layout of the field of w - 1 columns by magnitude; values below
  // 1e-12 are printed as zero (an unsigned zero).
  bool exponent = false;
  int decimals = width - 8;
  double shown = value;
  if (magnitude < 1.0e-12) {
    shown = 0.0;
  } else if (magnitude > Power_Of_Ten(width - 3) - 1.0) {
    exponent = true;
  } else if (magnitude > 1000.0) {
    decimals = 0;
  } else if (magnitude > Power_Of_Ten(9 - width)) {
    decimals = width - 6;
  } else if (magnitude >= Power_Of_Ten(7 - width)) {
    decimals = width - 5;
  } else {
    exponent = true;
  }
  return exponent ? Exp_Chars(out, shown, field, decimals)
                  : Fixed_Chars(out, shown, field, decimals);
}

}  // namespace

int Number_Cell_Chars(char* out, double value, int width) {
  // Widths outside the layouts' range are held to a field the buffer holds.
  width = width < 2 ? 2 : (width > NumberText::kCapacity - 1 ? NumberText::kCapacity - 1 : width);
  if (std::isnan(value)) return Not_A_Number_Cell(out, width);
  out[0] = ' ';
  return 1 + Number_Cell_Field(out + 1, value, width);
}

NumberText Number_Cell_Text(double value, int width) {
  NumberText text;
  text.size = Number_Cell_Chars(text.text, value, width);
  return text;
}

std::string Format_Number_Cell(double value, int width) {
  return std::string(Number_Cell_Text(value, width).view());
}

namespace {

// A blank, then an F11.d field: the fixed layouts of the pair cell.
std::string Blank_And_Fixed(double value, int decimals) {
  // Appended to a blank rather than inserted before the field: g++ 12 at -O3
  // warns (-Wrestrict) inside the inlined string insert of `" " + text`.
  std::string cell(1, ' ');
  cell += Format_Fixed(value, 11, decimals);
  return cell;
}

}  // namespace

std::string Format_Pair_Cell(double value) {
  if (std::isnan(value)) return "Not-a-Number";
  const double magnitude = std::fabs(value);
  if (value == 0.0) return Blank_And_Fixed(0.0, 5);
  if (magnitude > 99999999.99) return Format_Exp(value, 12, 5);
  if (magnitude > 99999.99999) return Blank_And_Fixed(value, 0);
  if (magnitude > 0.001) return Blank_And_Fixed(value, 5);
  if (magnitude >= 1.0e-5) return Blank_And_Fixed(value, 8);
  return Format_Exp(value, 12, 5);
}

void Use_Decimal_Comma(std::string& text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
}

void Use_Decimal_Comma(NumberText& text) {
  for (int k = 0; k < text.size; ++k) {
    if (text.text[k] == '.') text.text[k] = ',';
  }
}

}  // namespace ravok
