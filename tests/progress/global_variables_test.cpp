// The progress store: defaults on a fresh install, how stored switches read, when it saves,
// and the key format other code relies on.
#include "../play/game_fixture.h"

#include <optional>
#include <vector>

#include "progress/pref_keys.h"

namespace play_test {
namespace {

using Progress = GameFixture;

const char* const kElevenKeys[] = {
    "magicKingdomTotalStars", "adventureQuestTotalStars", "horrorBasementTotalStars", "casinoClashTotalStars",
    "christmasTotalStars", "spookyHelloweenTotalStars", "circusConquestTotalStars",
    "isVibrationOn", "isMusicOn", "isSoundOn", "hintsAmount"};

TEST_F(Progress, FreshInstallDefaults) {
    start("magicKingdomLevel1");
    game::GlobalVariables& gv = store();
    for (std::string_view id : game::kChapterIds) EXPECT_EQ(*gv.TotalStarsOf(id), 0) << id;
    EXPECT_EQ(gv.hintsAmount, 5);
    EXPECT_TRUE(gv.isVibrationOn);
    EXPECT_TRUE(gv.isMusicOn);
    EXPECT_TRUE(gv.isSoundOn);
    EXPECT_EQ(gv.currentChapterName, "magicKingdom");
    EXPECT_TRUE(isOpen("Canvas/CanvasTutorial")) << "the level tutorial is still to show";
    EXPECT_TRUE(prefs().all().empty()) << "starting writes nothing";
}

// Only a stored 1 reads as on; the next save writes what was read.
TEST_F(Progress, StoredSwitchReadsOnOnlyAtOne) {
    struct Case { int stored; bool on; int saved; };
    for (Case c : {Case{1, true, 1}, Case{0, false, 0}, Case{2, false, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.stored);
        freshInstall();
        for (const char* key : {"isVibrationOn", "isMusicOn", "isSoundOn"}) prefs().setInt(key, c.stored);
        start("magicKingdomLevel1");
        EXPECT_EQ(store().isVibrationOn, c.on);
        EXPECT_EQ(store().isMusicOn, c.on);
        EXPECT_EQ(store().isSoundOn, c.on);
        e().pauseApp();
        for (const char* key : {"isVibrationOn", "isMusicOn", "isSoundOn"}) EXPECT_EQ(prefs().getInt(key), c.saved) << key;
    }
}

// Pausing the app writes the eleven keys with the values in memory; resuming writes nothing.
TEST_F(Progress, PauseWritesElevenKeysResumeWritesNone) {
    start("magicKingdomLevel1");
    game::GlobalVariables& gv = store();
    int n = 1;
    for (std::string_view id : game::kChapterIds) *gv.TotalStarsOf(id) = n++ * 3;
    gv.hintsAmount = 17;
    gv.isMusicOn = false;

    e().pauseApp();
    auto stored = prefs().all();
    ASSERT_EQ(stored.size(), 11u);
    n = 1;
    for (std::string_view id : game::kChapterIds) EXPECT_EQ(stored[game::totalStarsKey(id)], n++ * 3) << id;
    EXPECT_EQ(stored["hintsAmount"], 17);
    EXPECT_EQ(stored["isMusicOn"], 0);
    EXPECT_EQ(stored["isSoundOn"], 1);
    EXPECT_EQ(stored["isVibrationOn"], 1);
    for (const char* key : kElevenKeys) EXPECT_EQ(stored.count(key), 1u) << key;

    gv.hintsAmount = 2;
    e().resumeApp();
    frames(1);
    EXPECT_EQ(prefs().all(), stored);
}

// A spent hint stays in memory until the next save; quitting saves, and a restart loads it.
TEST_F(Progress, SpentHintReachesTheStoreAtTheNextSave) {
    startLevel("magicKingdom", 1);
    press("Canvas/CanvasMain/HintButton");
    ASSERT_EQ(store().hintsAmount, 4);
    EXPECT_FALSE(prefs().hasKey("hintsAmount"));
    e().pauseApp();
    EXPECT_EQ(prefs().getInt("hintsAmount"), 4);
    e().resumeApp();

    press("Canvas/CanvasPause/ResumeButton");  // the level came back paused
    press("Canvas/CanvasMain/HintButton");
    EXPECT_EQ(prefs().getInt("hintsAmount"), 4);
    e().quitApp();
    frames(1);
    EXPECT_EQ(prefs().getInt("hintsAmount"), 3);

    boot();  // a restart
    start("magicKingdomLevel1");
    EXPECT_EQ(store().hintsAmount, 3);
    EXPECT_EQ(text("Canvas/CanvasMain/HintButton/HintCounterHolder/HintCounterText"), "3");
}

// Each chapter id selects its own total, saved under the same key that is built from the id;
// an id that names no chapter selects nothing.
TEST_F(Progress, ChapterTotalsAndKeys) {
    EXPECT_EQ(game::levelStarsKey("casinoClash", 12), "casinoClashLevelStars12");
    EXPECT_EQ(game::levelStarsKey("christmas", 7), "christmasLevelStars7");
    EXPECT_EQ(game::totalStarsKey("casinoClash"), "casinoClashTotalStars");

    start("magicKingdomLevel1");
    game::GlobalVariables& gv = store();
    EXPECT_EQ(gv.TotalStarsOf("atlantis"), nullptr);
    EXPECT_EQ(gv.TotalStarsOf("Christmas"), nullptr);
    int n = 10;
    for (std::string_view id : game::kChapterIds) *gv.TotalStarsOf(id) = n++;
    EXPECT_EQ(gv.casinoClashTotalStars, 13);
    gv.SaveGlobalVariables();
    n = 10;
    for (std::string_view id : game::kChapterIds) EXPECT_EQ(prefs().getInt(game::totalStarsKey(id)), n++) << id;

    // A restart loads a total that agrees with its levels' stars as it is.
    for (int level = 1; level <= 5; ++level) prefs().setInt(game::levelStarsKey("circusConquest", level), 3);
    prefs().setInt(game::levelStarsKey("circusConquest", 24), 1);
    boot();
    start("magicKingdomLevel1");
    EXPECT_EQ(store().circusConquestTotalStars, 16);
}

// A chapter total is derived from its levels' stars: a stored total that disagrees (an
// interrupted save of older versions, an edit) is repaired at load, with one line.
TEST_F(Progress, TotalThatDisagreesWithItsLevelsIsRepairedAtLoad) {
    struct Case {
        const char* name;
        std::vector<int> levelStars;  // levels 1, 2, ...
        std::optional<int> storedTotal;
        int total;
        bool repaired;
    };
    const Case cases[] = {
        {"agrees", {3, 2, 1}, 6, 6, false},
        {"a kill between level and total", {3, 2, 1}, 3, 6, true},
        {"total above the most a chapter holds", {}, 999, 0, true},
        {"negative total", {1}, -5, 1, true},
        {"total never saved", {2, 2}, std::nullopt, 4, true},
        {"level stars out of range count as 3", {7, 3}, 6, 6, false},
        {"fresh chapter", {}, std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshInstall();
        for (std::size_t i = 0; i < c.levelStars.size(); ++i)
            prefs().setInt(game::levelStarsKey("christmas", static_cast<int>(i) + 1), c.levelStars[i]);
        if (c.storedTotal) prefs().setInt("christmasTotalStars", *c.storedTotal);
        start("magicKingdomLevel1");
        EXPECT_EQ(store().christmasTotalStars, c.total);
        EXPECT_EQ(prefs().getInt("christmasTotalStars"), c.total);
        EXPECT_EQ(e().log().contains("christmasTotalStars was"), c.repaired);
    }
}

// Values far outside their range load as the nearest valid one; what the player can add to
// them stops at the cap instead of wrapping round.
TEST_F(Progress, StoredHintsOutsideTheirRangeLoadWithinIt) {
    struct Case {
        std::int32_t stored;
        int loaded;
    };
    for (Case c : {Case{INT32_MAX, game::kMaxHints}, Case{-4, 0}, Case{12, 12}}) {
        SCOPED_TRACE(c.stored);
        freshInstall();
        prefs().setInt("hintsAmount", c.stored);
        start("magicKingdomLevel1");
        EXPECT_EQ(store().hintsAmount, c.loaded);
    }
    EXPECT_EQ(game::addWithin(game::kMaxHints, 3, game::kHintsRange), game::kMaxHints);
    EXPECT_EQ(game::addWithin(INT32_MAX, INT32_MAX, game::kHintsRange), game::kMaxHints);
    EXPECT_EQ(game::addWithin(70, 3, game::kTotalStarsRange), 72);
}

}  // namespace
}  // namespace play_test
