// The soil and rock types of a layer, one row per type code: the type name
// the engine prints, what the layer's property lines hold, the description
// in the echo of the input, and the p-y model that gives the layer its
// springs. Adding a model touches its own file, its declaration in
// pycurves/py_model.h and its row in the table (pycurves/soil_types.cpp).
#pragma once

#include <string_view>

namespace ravok {

struct RunState;
struct PYCall;

using PYModelRoutine = void (*)(RunState& state, const PYCall& call);

// Type codes of the layer line run from 1 to 20; 1 to 17 have a p-y model,
// 18 ("Frz Soil") is a name without one, 19 and 20 are undefined.
inline constexpr int kSoilTypeCodes = 20;

// How a layer's pass updates its marker and the rock-layer count.
enum class PYGroup {
  kSoil,          // marker -1 when the count is above 0
  kRockLike,      // the same, then the count grows by 1
  kWeakRockRule,  // the count grows by 1, marker -1
  kNone,          // neither ("User p-y")
};

struct SoilType {
  std::string_view name;             // type name as printed, without trailing blanks
  std::string_view property_fields;  // what one property line holds (input errors)
  std::string_view description;      // "Layer N is ..." in the echo
  // The p-y model: what Runtime Error 98 names when this build lacks the
  // routine (empty for a type without a model), the routine (nullptr: not
  // in this build), the marker rule, whether the curves are printed once per
  // direction on sloping ground, and whether the model also runs once at the
  // load-case set-up.
  std::string_view computation;
  PYModelRoutine routine;
  PYGroup group;
  bool two_directions;
  bool initial_pass;
};

// The row of type code `code`, or nullptr outside 1 to kSoilTypeCodes.
const SoilType* Soil_Type(int code);

// The row of layer `layer` (1-based) when its type has a p-y model, else
// nullptr.
const SoilType* PY_Model_Of_Layer(const RunState& state, int layer);

}  // namespace ravok
