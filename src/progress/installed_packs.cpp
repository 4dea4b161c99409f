/*
 * Keeps the pack list in one place, where lookups scan it by id and fall back to the built-in
 * level count.
 */
#include "progress/installed_packs.h"

#include "progress/pref_keys.h"

namespace game {

namespace {
std::vector<InstalledPack>& packs() {
    static std::vector<InstalledPack> list;
    return list;
}

}  // namespace

void setInstalledPacks(std::vector<InstalledPack> list) { packs() = std::move(list); }

const std::vector<InstalledPack>& installedPacks() { return packs(); }

const InstalledPack* findInstalledPack(std::string_view id) {
    for (const InstalledPack& p : packs())
        if (p.id == id) return &p;
    return nullptr;
}

// An id that matches no pack counts as a built-in chapter: 24 levels, so 72 stars.
int levelsIn(std::string_view chapterId) {
    const InstalledPack* pack = findInstalledPack(chapterId);
    return pack ? pack->levels : kLevelsPerChapter;
}

int maxStarsOf(std::string_view chapterId) { return 3 * levelsIn(chapterId); }

}  // namespace game
