// The table of soil and rock types, indexed by the type code of the layer
// line. A row whose routine is nullptr names a model this build does not
// provide: a layer of that type stops the run with Runtime Error 98 instead
// of being left without soil resistance.
#include "model/soil_types.h"

#include <array>

#include "pycurves/py_model.h"
#include "run/run_state.h"

namespace ravok {

namespace {

using enum PYGroup;

// clang-format off
constexpr std::array<SoilType, kSoilTypeCodes> kSoilTypes = {{
    {"SoftClay", "SoftClay: unit weight, c, eps50",
     "soft clay, p-y criteria by Matlock, 1970",
     "soft clay p-y curves (Matlock)", PY_Soft_Clay_Matlock, kSoil, true, false},
    {"SoftClyJ", "SoftClyJ: unit weight, c, eps50, J",
     "soft clay with user-defined J, p-y criteria by Matlock, 1970",
     "soft clay p-y curves with input J", PY_Soft_Clay_API_J, kSoil, true, false},
    {"StfClyBW", "StfClyBW: unit weight, c, eps50, k",
     "stiff clay with water-induced erosion",
     "stiff clay p-y curves with free water", PY_Stiff_Clay_Free_Water, kSoil, true, false},
    {"StfClyAW", "StfClyAW: unit weight, c, eps50",
     "stiff clay without free water",
     "stiff clay p-y curves without free water", PY_Stiff_Clay_No_Free_Water, kSoil, true, false},
    {"StfClyAK", "StfClyAK: unit weight, c, eps50, k",
     "stiff clay with user-defined k-value",
     "stiff clay p-y curves without free water with input k", PY_Stiff_Clay_No_Free_Water_k,
     kSoil, true, false},
    {"Sand", "Sand: unit weight, friction angle, k",
     "sand, p-y criteria by Reese et al., 1974",
     "sand p-y curves (Reese)", PY_Sand_Reese, kSoil, true, false},
    {"API Sand", "API Sand: unit weight, friction angle, k",
     "sand, p-y criteria by API RP-2A, 1987",
     "API sand p-y curves", PY_Sand_API, kSoil, true, false},
    {"Liq Sand", "Liq Sand: unit weight",
     "liquefiable sand, by Rollins et al., 2004",
     "liquefied sand p-y curves", PY_Liquefied_Sand, kSoil, false, false},
    {"HyLiqSnd", "HyLiqSnd: unit weight, (N1)60-cs, residual strength, eps50",
     "hybrid liquefied sand, by Franke & Rollins, 2013",
     "hybrid liquefied sand p-y curves", PY_Hybrid_Liquefied_Sand, kSoil, false, false},
    {"WeakRock", "WeakRock: unit weight, qu, initial modulus, RQD, k_rm",
     "weak rock, p-y criteria by Reese, 1997",
     "weak rock p-y curves", PY_Weak_Rock, kWeakRockRule, false, false},
    {"Vuggy LS", "Vuggy LS: unit weight, qu",
     "strong rock (vuggy limestone)",
     "vuggy limestone p-y curves", PY_Vuggy_Limestone, kRockLike, false, true},
    {"Piedmont", "Piedmont: unit weight, test type, N60, qc, E_D, E_M",
     "Piedmont residual soil",
     "Piedmont residual soil p-y curves", PY_Piedmont, kRockLike, false, false},
    {"MassRock", "MassRock: unit weight, qu, rock type, Poisson's ratio, GSI, E_i, E_rm",
     "massive rock, p-y criteria by Liang et al., 2009",
     "massive rock p-y curves", PY_Massive_Rock, kRockLike, false, true},
    {"KS Loess", "KS Loess: unit weight, qc",
     "loess silt",
     "loess p-y curves", PY_Loess, kSoil, false, false},
    {"Cem Silt", "Cem Silt: unit weight, c, friction angle, eps50, k",
     "cemented silt with cohesion and friction",
     "cemented c-phi soil p-y curves", PY_Cemented_Silt, kSoil, true, false},
    {"Elast SG", "Elast SG: unit weight, elastic subgrade modulus",
     "modelled using an elastic subgrade modulus",
     "elastic subgrade p-y curves", PY_Elastic_Subgrade, kRockLike, false, false},
    {"User p-y", "User p-y: unit weight, number of points of the curve",
     "modelled using user-specified p-y curves",
     "user-input p-y curves", PY_User_Curves, kNone, false, false},
    {"Frz Soil", "", "of a type without a p-y model", "", nullptr, kNone, false, false},
    {"Undefined", "", "of a type without a p-y model", "", nullptr, kNone, false, false},
    {"Undefined", "", "of a type without a p-y model", "", nullptr, kNone, false, false},
}};
// clang-format on

}  // namespace

// Turns a 1-based type code into its row of the table. The pointer refers to a constant array with
// static storage, so it stays valid for the whole run and the caller must not free it. Because the
// code is the row's position, inserting or reordering rows changes what existing input codes mean.
const SoilType* Soil_Type(int code) {
  // The array has exactly kSoilTypeCodes rows, so this test keeps the index below inside it. Zero,
  // negative and too large codes give nullptr, which callers must check before use.
  if (code < 1 || code > kSoilTypeCodes) return nullptr;
  // Code 3 reads index 2, "StfClyBW". Without the lower bound above, code 0 would become -1 and
  // wrap to a huge unsigned index.
  return &kSoilTypes[static_cast<std::size_t>(code - 1)];
}

// Goes from a 1-based layer number to its type code and then to its row through Soil_Type. A
// nullptr can mean a layer out of range, an unknown code or a row without computation text, and
// the result does not tell these apart.
const SoilType* PY_Model_Of_Layer(const RunState& state, int layer) {
  // With no layers in the profile, every layer number is rejected here before the type array is
  // read.
  if (layer < 1 || layer > state.model.soil.i_Number_of_Layers) return nullptr;
  // Both lookups shift by one: layer 2 with code 6 reads element 1 of the layer types, then row 5,
  // "Sand". The code needs no check here, since Soil_Type answers a bad one with nullptr.
  const SoilType* type =
      Soil_Type(state.model.soil.i_SoilLayer_py_Type[static_cast<std::size_t>(layer - 1)]);
  // The null test must come first, as the second test dereferences the row. It is the computation
  // text that decides, not the routine pointer, so a new row is returned here only once that text
  // is filled in.
  return type != nullptr && !type->computation.empty() ? type : nullptr;
}

}  // namespace ravok
