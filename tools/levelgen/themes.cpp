/*
 * Holds the fixed list of themes and answers which setting, mood and props a level gets from one.
 * The list is built on first use and kept for the whole run, so the references handed out stay
 * valid. Bad data, such as an unknown set name, ends in an Error.
 */
#include <algorithm>
#include <vector>

#include "error.h"
#include "themes_all.h"

namespace levelgen {
namespace {

const std::vector<Theme>& themes() {
    static const std::vector<Theme> all = {
        makeMagicKingdomTheme(),
        makeAdventureQuestTheme(),
        makeHorrorBasementTheme(),
        makeCasinoClashTheme(),
        makeChristmasTheme(),
        makeSpookyHelloweenTheme(),
        makeCircusConquestTheme(),
        makeClassicTheme(),
    };
    return all;
}

}  // namespace

const std::vector<std::string>& allSets() {
    // Taken from themes(), so ids and themes share one order.
    static const std::vector<std::string> sets = [] {
        std::vector<std::string> s;
        for (const Theme& t : themes()) s.push_back(t.id);
        return s;
    }();
    return sets;
}

const Theme& themeFor(const std::string& set) {
    for (const Theme& t : themes())
        if (t.id == set) return t;
    throw Error("unknown level set \"" + set + "\"");
}

}  // namespace levelgen

namespace levelgen {

const Setting& settingFor(const Theme& theme, int level) {
    if (theme.settings.empty()) throw Error("theme " + theme.id + " has no settings");
    const std::size_t n = theme.settings.size();
    // Levels count from 1, and lower values act as 1. With 3 settings, levels 1 to 4 use indices
    // 0, 1, 2, 0.
    return theme.settings[static_cast<std::size_t>(std::max(0, level - 1)) % n];
}

// The mood moves on once per full round of settings: with 3 settings, level 7 gives 6 / 3 = 2, the
// third visit to setting 0. settingFor runs first and throws on empty settings, which keeps the
// division valid.
const Mood& moodFor(const Theme& theme, int level) {
    const Setting& s = settingFor(theme, level);
    const std::vector<Mood>& moods = s.moods.empty() ? theme.moods : s.moods;
    const std::size_t visit = static_cast<std::size_t>(std::max(0, level - 1)) / theme.settings.size();
    return moods[visit % moods.size()];
}

// The pointers lead into theme, which must outlive the result.
std::vector<const PropKind*> propsNamed(const Theme& theme, const Setting& setting, bool landmarks) {
    const std::vector<PropKind>& all = landmarks ? theme.landmarks : theme.props;
    const std::vector<std::string>& names = landmarks ? setting.landmarks : setting.props;
    std::vector<const PropKind*> out;
    if (names.empty()) {
        for (const PropKind& k : all) out.push_back(&k);
        return out;
    }
    for (const std::string& name : names) {
        auto it = std::find_if(all.begin(), all.end(), [&](const PropKind& k) { return name == k.name; });
        if (it == all.end())
            throw Error("theme " + theme.id + ", setting \"" + setting.name + "\": no " +
                        (landmarks ? "landmark" : "prop") + " named \"" + name + "\"");
        out.push_back(&*it);
    }
    return out;
}

bool isSmallProp(const PropKind& kind) {
    return kind.place == Place::Surface || (kind.place == Place::Ground && kind.handheld);
}

}  // namespace levelgen
