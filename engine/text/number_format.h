// Number layouts shared by the output report, the runtime message file and
// the plot output file. Every printed number goes through one of these
// routines, so the report and the plot file agree to the last digit.
//
// The layouts follow the Fortran edit descriptors the host and the engineers
// reading the reports expect:
//   Iw    integer right-aligned in w columns; w = 0 uses as many as needed
//   Fw.d  fixed point, d decimals; w = 0 uses as many columns as needed
//   Ew.d  [-]0.ddddE+xx; a three-digit exponent drops the letter E
// A value that does not fit its field is written as w asterisks. Rounding is
// to the nearest representable decimal, ties of the exact binary value to
// even (the behaviour of the C library and of gfortran). A negative value
// that rounds to zero keeps its sign ("-0.0000").
//
// All routines return text with a decimal point; the report writer swaps it
// for a comma when the run uses the decimal comma.
#pragma once

#include <string>
#include <string_view>

namespace ravok {

// A formatted field held in place: the report and plot writers format every
// table value through these, without touching the heap. The capacity holds
// the widest fixed layout of a finite double (309 integer digits, the point
// and 40 decimals).
struct NumberText {
  static constexpr int kCapacity = 360;
  char text[kCapacity];
  int size = 0;
  std::string_view view() const { return {text, static_cast<std::size_t>(size)}; }
};

// The layouts below written straight into `out`, which holds at least
// NumberText::kCapacity characters; each returns the number of characters
// written and writes no others.
int Int_Chars(char* out, long long value, int width);
int Fixed_Chars(char* out, double value, int width, int decimals);
int Exp_Chars(char* out, double value, int width, int decimals);
int Number_Cell_Chars(char* out, double value, int width);

// The in-place forms of the layouts below.
NumberText Int_Text(long long value, int width);
NumberText Fixed_Text(double value, int width, int decimals);
NumberText Exp_Text(double value, int width, int decimals);
NumberText Number_Cell_Text(double value, int width);

// Iw.
std::string Format_Int(long long value, int width);

// Fw.d (width 0: F0.d, as many columns as the value needs).
std::string Format_Fixed(double value, int width, int decimals);

// Ew.d, with 1 <= d.
std::string Format_Exp(double value, int width, int decimals);

// The plot file's real15 field: E15.7.
std::string Format_Real15(double value);

// The report's self-choosing number cell of width w (10 <= w <= 20): a blank
// followed by a field of w - 1 characters whose layout depends on the
// magnitude of the value; "  Not-a-Number" (cut to w) for a NaN.
std::string Format_Number_Cell(double value, int width);

// The 12-character cell used for the y and p columns of p-y curve tables.
std::string Format_Pair_Cell(double value);

// The shortest decimal form of a finite double that reads back to the same
// double ("0.1", "2.54e-07", "100", "-0"): how the canonical keyword text
// writes real values. Written straight into `out`, which holds at least
// kShortestRealChars characters; returns the number written. Not for NaN or
// infinity (the reader accepts neither).
inline constexpr int kShortestRealChars = 32;
int Shortest_Real_Chars(char* out, double value);
std::string Format_Shortest_Real(double value);

// Replaces every decimal point of a formatted number by a comma.
void Use_Decimal_Comma(std::string& text);
void Use_Decimal_Comma(NumberText& text);

}  // namespace ravok
