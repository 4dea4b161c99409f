#pragma once
// The level packs found at start-up, as the game's chapters see them. A pack plays like a
// chapter whose id is the pack's id: its scenes are id + "_MainMenu" and id + "Level" + n,
// and its results live under id + "LevelStars" + n and id + "TotalStars", so a pack never
// touches a built-in chapter's keys. A pack holds 1 to 24 levels; a built-in chapter 24.
#include <string>
#include <string_view>
#include <vector>

#include "progress/pack_id.h"

namespace game {

struct InstalledPack {
    std::string id;     // a safe key prefix and scene name prefix (pack_id.h)
    std::string title;  // the name players read on its card and menu
    int levels = 0;     // 1..24
};

// Set once at start-up, before the first scene loads; empty when no pack was found.
void setInstalledPacks(std::vector<InstalledPack> packs);
const std::vector<InstalledPack>& installedPacks();
const InstalledPack* findInstalledPack(std::string_view id);

// Levels in a chapter or pack: the pack's count, otherwise 24.
int levelsIn(std::string_view chapterId);
// The most stars a chapter or pack can hold: three per level.
int maxStarsOf(std::string_view chapterId);

}  // namespace game
