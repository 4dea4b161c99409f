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
