/*
 * Maps a chapter id to its English display name by a linear search of a small constant table.
 */
#include "menus/chapter_names.h"

#include <array>
#include <utility>

namespace game {

std::string_view chapterDisplayName(std::string_view chapterId) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNames = {{
        {"magicKingdom", "Magic Kingdom"},
        {"adventureQuest", "Adventure Quest"},
        {"horrorBasement", "Horror Basement"},
        {"casinoClash", "Casino Clash"},
        {"christmas", "Christmas"},
        {"spookyHelloween", "Spooky Halloween"},
        {"circusConquest", "Circus Conquest"},
    }};
    for (const auto& [id, name] : kNames)
        if (id == chapterId) return name;
    // An unlisted id comes back unchanged, as a view of the caller's own characters.
    return chapterId;
}

}  // namespace game
