#pragma once
// The chapters' names as players read them; the ids stay the keys and scene prefixes.
#include <string_view>

namespace game {

// "Magic Kingdom" for "magicKingdom" and so on; the id itself for an unknown id.
std::string_view chapterDisplayName(std::string_view chapterId);

}  // namespace game
