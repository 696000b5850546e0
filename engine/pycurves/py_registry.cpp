// The registry of p-y models: one row per type name, in type-code order.
// A row whose routine is nullptr names a model this build does not provide;
// a layer of that type stops the run with Runtime Error 98 instead of being
// left without soil resistance.
#include <array>

#include "pycurves/py_model.h"
#include "run/run_state.h"

namespace ravok {

namespace {

using enum PYGroup;

//                name        computation named by Runtime Error 98
//                routine                        group      two directions, initial pass
constexpr std::array<PYModelEntry, 17> kModels = {{
    {"SoftClay", "soft clay p-y curves (Matlock)", PY_Soft_Clay_Matlock, kSoil, true, false},
    {"SoftClyJ", "soft clay p-y curves with input J", PY_Soft_Clay_API_J, kSoil, true, false},
    {"StfClyBW", "stiff clay p-y curves with free water", PY_Stiff_Clay_Free_Water, kSoil, true,
     false},
    {"StfClyAW", "stiff clay p-y curves without free water", PY_Stiff_Clay_No_Free_Water, kSoil,
     true, false},
    {"StfClyAK", "stiff clay p-y curves without free water with input k",
     PY_Stiff_Clay_No_Free_Water_k, kSoil, true, false},
    {"Sand", "sand p-y curves (Reese)", PY_Sand_Reese, kSoil, true, false},
    {"API Sand", "API sand p-y curves", PY_Sand_API, kSoil, true, false},
    {"Liq Sand", "liquefied sand p-y curves", nullptr, kSoil, false, false},
    {"HyLiqSnd", "hybrid liquefied sand p-y curves", nullptr, kSoil, false, false},
    {"WeakRock", "weak rock p-y curves", nullptr, kWeakRockRule, false, false},
    {"Vuggy LS", "vuggy limestone p-y curves", nullptr, kRockLike, false, true},
    {"Piedmont", "Piedmont residual soil p-y curves", PY_Piedmont, kRockLike, false, false},
    {"MassRock", "massive rock p-y curves", nullptr, kRockLike, false, true},
    {"KS Loess", "loess p-y curves", PY_Loess, kSoil, false, false},
    {"Cem Silt", "cemented c-phi soil p-y curves", nullptr, kSoil, true, false},
    {"Elast SG", "elastic subgrade p-y curves", PY_Elastic_Subgrade, kRockLike, false, false},
    {"User p-y", "user-input p-y curves", PY_User_Curves, kNone, false, false},
}};

std::string_view Without_Trailing_Blanks(std::string_view name) {
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

}  // namespace

const PYModelEntry* Find_PY_Model(std::string_view type_name) {
  const std::string_view name = Without_Trailing_Blanks(type_name);
  for (const PYModelEntry& entry : kModels) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

const PYModelEntry* PY_Model_Of_Layer(const RunState& state, int layer) {
  if (layer < 1 || layer > state.model.soil.i_Number_of_Layers) return nullptr;
  const int code = state.model.soil.i_SoilLayer_py_Type[static_cast<std::size_t>(layer - 1)];
  if (code < 1 || code > kSoilTypeCodes) return nullptr;
  return Find_PY_Model(state.soil_type_codes[static_cast<std::size_t>(code - 1)]);
}

}  // namespace ravok
