// Valid ranges of the physical quantities of the input data file.
//
// The reader accepts a value only when every later computation can use it:
// a dimension, area, modulus or strength must be positive, an angle must lie
// within the range its trigonometric functions are used in, a strain must be
// a strain. Every magnitude is bounded as well, so that products and
// quotients of input values can neither overflow nor vanish in double
// precision:
//
//   kInputMagnitudeLimit = 1e15 (input units). The deepest chains of
//   arithmetic in the engine combine some twenty input values (d^4 E / L^3
//   and the like); twenty factors of at most 1e15 stay below 1e300, within
//   the range of a double (1.8e308), and twenty factors of at least 1e-15
//   stay above 1e-300. 1e15 is also the size beyond which a double no longer
//   holds a length or a load to one unit (2^53 = 9.0e15). No pile, soil or
//   load comes near it: the largest moduli are 3e7 psi and 2e8 kPa, the
//   largest moments of inertia some 1e13 mm^4.
//   kInputStiffnessLimit = 1e20: bending stiffness EI in lb-in^2 (a 6 m
//   shaft has about 1e15) and the rotational restraint of a pile head, which
//   users set very large to mean "nearly fixed".
//
// Each value out of range stops the run with Input Data Error 92, naming the
// value, its range and the input line.
#pragma once

#include <initializer_list>
#include <string_view>

namespace ravok {

struct RunState;

inline constexpr double kInputMagnitudeLimit = 1.0e15;
inline constexpr double kInputSmallestMagnitude = 1.0e-15;
inline constexpr double kInputStiffnessLimit = 1.0e20;

enum class Quantity : unsigned char {
  kSigned,             // loads, moments, depths, coordinates, offsets: |x| <= 1e15
  kPositive,           // dimensions, areas, moduli, strengths: 1e-15 <= x <= 1e15
  kNotNegative,        // 0 (none, or the default) or a positive quantity
  kDefaultOrPositive,  // 0 asks for the model's default, else a positive quantity
  kFrictionAngle,      // 0 <= phi < 90 degrees (tan(phi), tan(45 + phi/2) stay finite)
  kInclination,        // ground slope and pile batter: -90 < angle < 90 degrees
  kFraction,           // 0 <= x < 1 (loss of prestress)
  kPercent,            // 0 to 100 (RQD, GSI)
  kPoissonsRatio,      // 0 <= nu < 0.5
  kStrain,             // eps50: 0 (the default) or 1e-15 <= x < 1
  kMultiplier,         // p- and y-multipliers: 0 to 1000
  kRockPoissonsRatio,  // Poisson's ratio of massive rock: 0 < nu < 0.5 (e^(-2 nu) K_i)
  kRockStrainFactor,   // k_rm of weak rock: 0 < k_rm <= 0.01 (y_rm = k_rm b)
  kStiffness,          // bending stiffness, rotational restraint: |x| <= 1e20
  kFrictionNeeded,     // a friction angle the model cannot do without: 1e-8 <= phi < 90
  kConcreteStrength,   // f'c: 100 psi (689.5 kPa) <= f'c <= 1e15
  kStrength,           // a strength the model cannot do without: 1e-10 <= x <= 1e15
  kDefaultOrStrength,  // 0 asks for the model's default, else a strength as above
};

// The p-y models count a strength below 1e-10 (psi, psf or kPa) as none at
// all: a rock's uniaxial strength or a liquefied sand's residual strength
// given that small is refused like 0, not analysed as no soil.
inline constexpr double kSmallestStrength = 1.0e-10;

// Checks `value` against the range of `quantity` (in the unit system of the
// run where the range has a unit); outside it raises Input Data Error 92
// naming `what` and returns false. `value` is the stored value itself, so
// that the block can name the line it was read from (or, read from a JSON
// model, its JSON path).
bool Check_Quantity(RunState& state, std::string_view what, const double& value, Quantity quantity);

// Several values of one input line, checked in order.
struct QuantityValue {
  std::string_view what;
  const double& value;
  Quantity quantity;
};
bool Check_Quantities(RunState& state, std::initializer_list<QuantityValue> values);

// One range: [low, high], either end open when marked; `zero` admits an
// exact 0 below `low` (a value that means "none" or "the default"). `name`
// names it in the input schema (docs/input.schema.json, "x-quantity").
struct QuantityRange {
  std::string_view name;
  double low;
  bool low_open;
  double high;
  bool high_open;
  bool zero;
  std::string_view expected;  // "It must be ..." in the error block
};

// The range of every Quantity, in the order of the enumeration (in US
// customary units where the range has a unit), and the range in SI units
// of a quantity whose range has one (null for the others).
const QuantityRange* Quantity_Ranges(int& count);
const QuantityRange* Quantity_SI_Range(int quantity);

// The range of a value of a pile section, by the name its reader gives it
// ("casing wall thickness", "area at top", "bending moment at point 3"):
// the longest listed name the item begins with decides; an unlisted item is
// a signed magnitude.
Quantity Section_Quantity(std::string_view item);

// Checks the values of one property line of a soil layer (the top line when
// `at_top`) just read into the layer's point; raises Input Data Error 92 and
// returns false on the first value out of range.
bool Check_Soil_Property_Line(RunState& state, int layer, bool at_top);

}  // namespace ravok
