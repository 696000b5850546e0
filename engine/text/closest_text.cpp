#include "text/closest_text.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <vector>

namespace ravok {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Levenshtein distance with letter case ignored, by the two-row recurrence
// d(i, j) = min(d(i-1, j) + 1, d(i, j-1) + 1, d(i-1, j-1) + [a_i != b_j]).
// Called only on the way to an input error, for lines of at most 256
// characters: the two rows are allocated here.
std::size_t Edit_Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> current(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = previous[j - 1] + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
    }
    std::swap(previous, current);
  }
  return previous[b.size()];
}

}  // namespace

std::string_view fn_Closest_Text(std::string_view text, std::span<const std::string_view> texts) {
  std::string_view best;
  std::size_t best_distance = 0;
  bool tie = false;
  for (std::string_view candidate : texts) {
    const std::size_t distance = Edit_Distance(text, candidate);
    if (3 * distance > std::max(text.size(), candidate.size())) continue;
    if (best.empty() || distance < best_distance) {
      best = candidate;
      best_distance = distance;
      tie = false;
    } else if (distance == best_distance) {
      tie = true;
    }
  }
  return tie ? std::string_view() : best;
}

}  // namespace ravok
