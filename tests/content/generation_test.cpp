// Generated levels: the same seed gives the same bytes, every set moves through its
// settings, and every chapter's hardest level still passes the validator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../scratch_dir.h"
#include "level_maker.h"
#include "theme.h"
#include "validator.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps newline translation from altering the bytes. A file that cannot be opened
// gives an empty string, not an error.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Generation, SameSeedGivesByteIdenticalFiles) {
    const ScratchDir scratch("levelgen-determinism");
    const fs::path& root = scratch.path();
    generateLevel((root / "a").string(), "circusConquest", 7, 1);
    generateLevel((root / "b").string(), "circusConquest", 7, 1);
    // Only the seed differs from the two runs above.
    generateLevel((root / "c").string(), "circusConquest", 7, 2);
    const fs::path level = fs::path("levels") / "circusConquest" / "7";
    for (const char* f : {"left.webp", "right.webp", "thumb.webp", "diffs.json", "level.json"}) {
        SCOPED_TRACE(f);
        std::string a = bytes(root / "a" / level / f);
        // Two missing files would read as equal empty strings, so emptiness is ruled out before
        // the comparison.
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, bytes(root / "b" / level / f));
    }
    // Guards against a generator that ignores its seed, which would pass every equality check
    // above.
    EXPECT_NE(bytes(root / "a" / level / "left.webp"), bytes(root / "c" / level / "left.webp"));

}

// Joins four colours into one string, so two moods compare unequal as soon as one of these colours
// differs.
std::string colours(const Mood& m) {
    return toHex(m.skyTop) + toHex(m.skyLow) + toHex(m.groundTop) + toHex(m.groundLow);
}

TEST(Generation, EverySetVisitsSixSettingsInTurnWithTheirOwnCast) {
    for (const std::string& set : allSets()) {
        SCOPED_TRACE(set);
        const Theme& theme = themeFor(set);
        std::set<std::string> used;
        for (int level = 1; level <= kLevelsPerSet; ++level) {
            const Setting& here = settingFor(theme, level);
            used.insert(here.name);
            // The last level has no successor within the set, so the neighbour check stops one
            // level earlier.
            if (level < kLevelsPerSet) EXPECT_NE(here.name, settingFor(theme, level + 1).name) << "level " << level;
            // A return visit comes in another light where the setting has more than one.
            const int back = level + static_cast<int>(theme.settings.size());
            // The return lies one full round of settings ahead: with six settings, level 1 is
            // compared with level 7. Levels whose return would fall past the end of the set are
            // skipped.
            if (back <= kLevelsPerSet && here.moods.size() > 1)
                EXPECT_NE(colours(moodFor(theme, level)), colours(moodFor(theme, back))) << here.name << ", level " << level;
            EXPECT_FALSE(propsNamed(theme, here, false).empty());
            // This variant may come back empty; it only has to resolve without throwing.
            EXPECT_NO_THROW(propsNamed(theme, here, true));
        }
        // The set collapses repeated names, so return visits do not count towards the six.
        EXPECT_GE(used.size(), 6u);
    }
}

TEST(Generation, EverySetsHardestLevelPassesTheValidator) {
    for (const std::string& set : allSets()) {
        SCOPED_TRACE(set);
        // The pair is checked as made in memory, without a round trip through picture files.
        MadePair pair = makeLevel(set, kLevelsPerSet, 1);
        LevelData data{set, kLevelsPerSet, pair.left.width(), pair.left.height(), pair.regions};
        EXPECT_EQ(pair.left.width(), 2048);
        EXPECT_EQ(pair.left.height(), 2054);
        // The result is used twice: each failure is reported separately, then each region must
        // clear the visibility minimum by a fifth. A region only 10% above the minimum therefore
        // fails here even if the validator lists no failure for it.
        LevelCheck c = checkLevel(data, pair.left, pair.right, set + "/24");
        for (const std::string& f : c.failures) ADD_FAILURE() << f;
        // Later levels keep their differences subtle but still above the floor, with room.
        for (const RegionCheck& r : c.regions) EXPECT_GE(r.visible.scaled, 1.2 * ValidatorLimits::kMinVisiblePixels);
    }
}

}  // namespace
}  // namespace levelgen
