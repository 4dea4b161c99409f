#pragma once
// The chapters' names as players read them come from the string tables; the ids stay the
// stored keys and scene prefixes.
#include <string>
#include <string_view>

namespace game {

// "chapter.name.magicKingdom" ("Magic Kingdom" in English) and so on.
inline std::string chapterNameKey(std::string_view chapterId) { return "chapter.name." + std::string(chapterId); }

}  // namespace game
