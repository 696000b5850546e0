// Hoek-Brown material constants m_i of the rock type codes of massive rock.
#include "model/rock_types.h"

#include <array>
#include <cstddef>

#include "records/soil_profile.h"

namespace ravok {

namespace {

struct NamedRock {
  // Views a string literal, which lives for the whole run, so the table owns no text.
  std::string_view name;
  int mi;
};

// Hoek and Brown's table of m_i values, in code order.
constexpr std::array<NamedRock, 42> kNamedRocks = {{
    {"anhydrite", 12},
    {"breccias", 20},
    {"chalk", 7},
    {"claystones", 4},
    {"conglomerates", 21},
    {"dolomites", 9},
    {"greywackes", 18},
    {"gypsum", 10},
    {"marls", 7},
    {"sandstones", 17},
    {"siltstones", 7},
    {"shales", 6},
    {"crystalline limestones", 12},
    {"micritic limestones", 8},
    {"sparitic limestones", 10},
    {"amphibolites", 26},
    {"gneiss", 28},
    {"hornfels", 19},
    {"marble", 9},
    {"metasandstone", 19},
    {"migmatite", 29},
    {"phyllites", 7},
    {"quartzites", 20},
    {"schists", 10},
    {"slates", 7},
    {"agglomerate", 19},
    {"andesite", 25},
    {"basalt", 25},
    {"breccia", 19},
    {"dacite", 25},
    {"diabase", 15},
    {"diorite", 25},
    {"dolerite", 16},
    {"gabbro", 27},
    {"granite", 32},
    {"granodiorite", 29},
    {"norite", 20},
    {"obsidian", 19},
    {"perioditite", 25},
    {"porphyries", 20},
    {"rhyolite", 25},
    {"tuff", 13},
}};

// These bounds are the last code of each group, inclusive, and follow the table's order: 1 to 15,
// 16 to 25, then 26 to 42. Inserting or moving a rock shifts the codes after it and the bounds
// with them.
constexpr int kLastSedimentary = 15;
constexpr int kLastMetamorphic = 25;
constexpr int kLastNamedRock = 42;
// The resulting m_i runs from 4 to 32, the same span as the named rocks.
constexpr int kUserMiOffset = 39;  // codes 43 to 71 give m_i = code - 39

}  // namespace

// An unknown code returns false and leaves entry untouched, so the caller must test the result.
bool Rock_Type_Of(int code, RockTypeEntry& entry) {
  if (code < kFirstRockType || code > kLastRockType) return false;
  // This must precede the table lookup, which holds only 42 rocks. Code 50 gives m_i = 11 with an
  // empty name.
  if (code > kLastNamedRock) {
    entry = {"unclassified", {}, code - kUserMiOffset};
    return true;
  }
  // Codes count from 1 and the array from 0: code 17 reads element 16, gneiss, with m_i = 28 in
  // the metamorphic group.
  const NamedRock& rock = kNamedRocks[static_cast<std::size_t>(code - 1)];
  const std::string_view group = code <= kLastSedimentary   ? "sedimentary"
                                 : code <= kLastMetamorphic ? "metamorphic"
                                                            : "igneous";
  entry = {group, rock.name, rock.mi};
  return true;
}

}  // namespace ravok
