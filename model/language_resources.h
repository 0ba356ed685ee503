// The Runner's use of language resources: its built-in texts are reworded
// by the adventure's list of find/replace pairs on their way to the pane.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/adventure.h"

namespace vortan {

// Length of a find text in characters (UTF-8 code points), the measure by
// which the list is ordered.
std::size_t find_length(std::string_view utf8);

// Stable sort by decreasing find length: the order the Runner keeps after
// loading, file order among equal lengths.
void sort_language_resources(std::vector<LanguageResource>& resources);

// Replaces, entry by entry from the longest find to the shortest (file order
// among equal lengths), every occurrence of `find` by `replace`; exact and
// case-sensitive. Each entry works on the result of the ones before it. An
// empty find changes nothing. The list need not be sorted beforehand.
// A result is never grown past kMaxReworded bytes: once there, the rest of the
// text is left as it stands, so that a hostile list cannot exhaust memory.
inline constexpr std::size_t kMaxReworded = std::size_t{4} << 20;
std::string apply_language_resources(std::string_view text,
                                     const std::vector<LanguageResource>& resources);

}  // namespace vortan
