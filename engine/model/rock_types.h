// Rock type codes of massive rock and their Hoek-Brown material constants
// m_i: codes 1 to 42 name a rock of Hoek and Brown's published table of m_i
// values, grouped by origin (sedimentary 1-15, metamorphic 16-25, igneous
// 26-42); codes 43 to 71 are unclassified rocks with the user-defined
// constant m_i = code - 39 (4 to 32).
#pragma once

#include <string_view>

namespace ravok {

struct RockTypeEntry {
  std::string_view group;  // "sedimentary", "metamorphic", "igneous", "unclassified"
  std::string_view name;   // empty for an unclassified rock
  int mi = 0;              // Hoek-Brown material constant m_i
};

// The entry of rock type `code`; false outside 1 to 71.
bool Rock_Type_Of(int code, RockTypeEntry& entry);

}  // namespace ravok
