// The progress store: defaults on a fresh install, how stored switches read, when it saves,
// and the key format other code relies on.
#include "../play/game_fixture.h"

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

    boot();  // a restart
    start("magicKingdomLevel1");
    EXPECT_EQ(store().circusConquestTotalStars, 16);
}

}  // namespace
}  // namespace play_test
