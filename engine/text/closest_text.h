// The listed text closest to one that matched none of them, for the "did you
// mean ...?" of an input error on an option text line.
#pragma once

#include <span>
#include <string_view>

namespace ravok {

// Among `texts`, the one with the fewest single-character edits (insert,
// delete, replace; letter case not counted) from `text`, when those edits
// are at most a third of the longer of the two texts, so that a misspelling
// or a wrong letter case is matched and an unrelated line is not. Empty when
// no text is that close, or when two texts are equally close.
std::string_view fn_Closest_Text(std::string_view text, std::span<const std::string_view> texts);

}  // namespace ravok
