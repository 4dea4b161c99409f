#pragma once
// Level pack ids become key prefixes ("<id>LevelStars3") and scene names ("<id>_MainMenu"),
// so only a safe set is allowed: 1 to 32 characters, an ASCII lowercase letter, then ASCII
// letters and digits; never one of the seven chapter ids nor "classic" (the classic set's
// folder). Header-only: the level tools check ids with the same rule.
#include <algorithm>
#include <string_view>

#include "pref_keys.h"  // beside this file, so the level tools find it too

namespace game {

inline constexpr std::size_t kMaxPackIdLength = 32;

inline bool isSafePackId(std::string_view id) {
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto alnum = [&](char c) { return lower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    if (id.empty() || id.size() > kMaxPackIdLength || !lower(id.front())) return false;
    if (!std::all_of(id.begin(), id.end(), alnum) || id == "classic") return false;
    return std::find(kChapterIds.begin(), kChapterIds.end(), id) == kChapterIds.end();
}

}  // namespace game
