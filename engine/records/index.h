// The position of entry i (counted from 0) in the fixed-capacity tables of
// the records, which hold their counts as int.
#pragma once

#include <cstddef>

namespace ravok {

inline constexpr std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace ravok
