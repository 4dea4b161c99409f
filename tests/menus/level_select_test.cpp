// The level select of the real chapter menu scene: locks, stars, labels and thumbnails from
// the stored best stars, page stepping with wrapping, and the start of a chosen level.
#include <map>

#include "menu_fixture.h"
#include "menus/game_level_select.h"
#include "platform/animation.h"
#include "progress/pref_keys.h"

namespace menus_test {
namespace {

// Checks the level select by starting a chapter's menu scene and reading back what its objects,
// the store and the log hold. Where a case needs stars, it writes them to the preferences first
// and then enters the menu, so the buttons are set up from them. Presses go through the scene's
// buttons, while direct calls on the component cover steps that no visible button offers. The
// button states are folded into one string, which lets a table row spell out all 24 levels at
// once.
class LevelSelectTest : public MenuFixture {
protected:
    // One character per level 1..24: 'L' locked (lock shown, star holder hidden), or the
    // number of filled stars on an open button (lock hidden, all three slots shown).
    std::string buttonStates() {
        // '?' and '!' mark mixed states, a lock with its star holder showing or an open button
        // with the holder hidden or a slot missing, so either one fails the comparison instead of
        // passing as a lock or a digit.
        std::string s;
        for (int n = 1; n <= 24; ++n) {
            if (locked(n)) {
                s += starHolderShown(n) ? '?' : 'L';
                continue;
            }
            s += starHolderShown(n) && slotsShown(n) == 3 ? static_cast<char>('0' + filledStars(n)) : '!';
        }
        return s;
    }
    game::GameLevelSelect& levelSelect() { return *e().findByType<game::GameLevelSelect>(); }
};

TEST_F(LevelSelectTest, LocksAndStarsFollowTheStoredBestStars) {
    struct Case {
        const char* what;
        const char* keyChapter;          // chapter whose keys are written
        std::map<int, int> stored;       // level -> stored best stars
        const char* states;              // levels 1..24, see buttonStates
    };
    // A level after the first opens once the level before it has a star. With {9, 2}, level 10 is
    // open and shows its own 0, while level 9 stays 'L' because level 8 has none.
    const Case cases[] = {
        {"nothing stored", "magicKingdom", {}, "0LLLLLLLLLLLLLLLLLLLLLLL"},
        {"each level opens the next", "magicKingdom", {{1, 3}, {2, 2}, {3, 1}}, "3210LLLLLLLLLLLLLLLLLLLL"},
        {"stars behind a lock stay hidden", "magicKingdom", {{9, 2}}, "0LLLLLLLL0LLLLLLLLLLLLLL"},
        {"last button of the last page", "magicKingdom", {{23, 1}}, "0LLLLLLLLLLLLLLLLLLLLLL0"},
        {"every level with three", "magicKingdom",
         {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}, {12, 3},
          {13, 3}, {14, 3}, {15, 3}, {16, 3}, {17, 3}, {18, 3}, {19, 3}, {20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}},
         "333333333333333333333333"},
        {"a value above 3 shows three", "magicKingdom", {{1, 7}}, "30LLLLLLLLLLLLLLLLLLLLLL"},
        {"a negative value counts as none", "magicKingdom", {{1, -1}}, "0LLLLLLLLLLLLLLLLLLLLLLL"},
        {"another chapter's stars do not count", "christmas", {{1, 3}, {2, 3}}, "0LLLLLLLLLLLLLLLLLLLLLLL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        for (const auto& [level, stars] : c.stored) prefs().setInt(game::levelStarsKey(c.keyChapter, level), stars);
        // The magicKingdom menu is started in each row, even where the stars went under christmas
        // keys, which is how the last row tells the chapters apart.
        startMenu("magicKingdom");
        EXPECT_EQ(buttonStates(), c.states);
    }
}

TEST_F(LevelSelectTest, LabelsAndThumbnailsComeFromTheButtonsLevelNumber) {
    startMenu("christmas");
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        // Only the label pads the number: level 7 reads "Level 07", but its picture path has a
        // plain 7.
        const std::string two = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_EQ(label(n), "Level " + two);
        EXPECT_EQ(thumbnail(n), "levels/christmas/" + std::to_string(n) + "/thumb.webp");
    }
}

TEST_F(LevelSelectTest, PagesStepAndWrapWithTheirTitleAndButtons) {
    startMenu();
    const std::string next = "Canvas/LevelSelectMenu/NextButton";
    const std::string prev = "Canvas/LevelSelectMenu/PreviousButton";
    struct Step {
        const char* action;  // "press next", "press prev", "call next", "call prev", or "" (as entered)
        const char* pages;
        const char* title;
        bool nextShown, prevShown;
    };
    // Each row goes on from the page the row before it left, so their order matters. The wrap
    // between pages 4 and 1 is made by direct calls, because the next button is hidden on the last
    // page and the previous button on the first.
    const Step steps[] = {
        {"", "1000", "Chapter 01", true, false},
        {"press next", "0100", "Chapter 02", true, true},
        {"press next", "0010", "Chapter 03", true, true},
        {"press next", "0001", "Chapter 04", false, true},
        {"call next", "1000", "Chapter 01", true, false},
        {"call prev", "0001", "Chapter 04", false, true},
        {"press prev", "0010", "Chapter 03", true, true},
        {"press prev", "0100", "Chapter 02", true, true},
        {"press prev", "1000", "Chapter 01", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.action) + " -> " + s.title);
        const std::string a = s.action;
        if (a == "press next") press(next);
        if (a == "press prev") press(prev);
        if (a == "call next") levelSelect().NextSubChapter();
        if (a == "call prev") levelSelect().PreviousSubChapter();
        EXPECT_EQ(pagesShown(), s.pages);
        EXPECT_EQ(pageTitle(), s.title);
        EXPECT_EQ(shown(next), s.nextShown);
        EXPECT_EQ(shown(prev), s.prevShown);
    }
}

TEST_F(LevelSelectTest, PressingAnOpenLevelLoadsItsSceneAndMakesItCurrent) {
    struct Case {
        const char* chapter;
        int level;
        int nextPresses;  // page steps before the level's button is on show
    };
    // The menu opens on page 1 and a page holds six levels, so level 24 is on page 23 / 6 + 1 = 4
    // and takes three presses.
    const Case cases[] = {{"magicKingdom", 1, 0}, {"christmas", 12, 1}, {"circusConquest", 24, 3}};
    for (const Case& c : cases) {
        const std::string scene = c.chapter + std::string("Level") + std::to_string(c.level);
        SCOPED_TRACE(scene);
        freshInstall();
        // One star on the level before is enough to unlock this one; level 1 needs none.
        if (c.level > 1) prefs().setInt(game::levelStarsKey(c.chapter, c.level - 1), 1);
        startMenu(c.chapter);
        for (int i = 0; i < c.nextPresses; ++i) press("Canvas/LevelSelectMenu/NextButton");
        frames(1);  // the page shown is laid out before the player can tap it
        press(buttonPath(c.level));
        EXPECT_EQ(e().activeSceneName(), scene);
        EXPECT_EQ(store().currentLevelIndex, c.level);
        EXPECT_EQ(store().currentChapterName, c.chapter);
        EXPECT_TRUE(e().log().contains("Play Level: " + scene));
    }
}

// A locked level stays shut, but the press is answered: a click, the lock wiggles, and a
// notice in the player's language names the level that opens it.
TEST_F(LevelSelectTest, ALockedLevelCannotBePressedAndSaysWhatOpensIt) {
    const std::pair<const char*, const char*> languages[] = {{"en", "finish level 4 first"}, {"de", "schaffe erst Level 4"}};
    for (auto [language, notice] : languages) {
        SCOPED_TRACE(language);
        freshInstall();
        // Levels 1 to 3 have a star and level 4 has none, so level 5 is locked and level 4 is the
        // one the notice must name.
        for (int level = 1; level <= 3; ++level) prefs().setInt(game::levelStarsKey("magicKingdom", level), 1);
        startMenu();
        ASSERT_TRUE(e().setLanguage(language));
        const int before = store().currentLevelIndex;
        // Takes out the sounds made so far, so that the count at the end covers the press alone.
        takeSounds();
        press(buttonPath(5));
        frames(2);
        EXPECT_EQ(e().activeSceneName(), "magicKingdom_MainMenu");
        EXPECT_EQ(store().currentLevelIndex, before);
        EXPECT_FALSE(e().log().contains("Play Level: "));
        EXPECT_EQ(e().effects().notices, std::vector<std::string>{notice});
        dt::Animator* wiggle = object(buttonPath(5) + "/LockedOverlay/Lock").getComponent<dt::Animator>();
        EXPECT_TRUE(wiggle->isPlaying() && wiggle->currentState() == "Wiggle");
        EXPECT_EQ(count(takeSounds(), "AudioManager/ButtonClick"), 1);
    }
}

TEST_F(LevelSelectTest, ComingBackFromALevelShowsWhatItEarned) {
    startMenu();
    press(buttonPath(1));
    ASSERT_EQ(e().activeSceneName(), "magicKingdomLevel1");
    frames(1);
    prefs().setInt(game::levelStarsKey("magicKingdom", 1), 2);  // as the level's end writes it
    controller().HomeButton();
    frames(1);
    ASSERT_EQ(e().activeSceneName(), "magicKingdom_MainMenu");
    // Two stars on level 1, level 2 now open with none, level 3 still locked.
    EXPECT_EQ(buttonStates().substr(0, 3), "20L");
    EXPECT_EQ(pagesShown(), "1000");
}

TEST_F(LevelSelectTest, ButtonsAndPagesThatBreakTheLayoutAreLoggedAndSkipped) {
    startMenu();
    object(buttonPath(2)).setName("Bonus");
    object(buttonPath(3)).setName("25");
    // Runs the button set-up again by hand so that it meets the new names; 25 is the first number
    // past the last level.
    levelSelect().SetSubChapterLevelButtons();
    EXPECT_TRUE(e().log().contains("Canvas/LevelSelectMenu/Pages/Page1/Bonus: a level button must be named by a "
                                   "level number from 1 to 24, found \"Bonus\""));
    EXPECT_TRUE(e().log().contains("found \"25\""));

    // Only indexes 0 and 1 remain. The second step still moves on to index 2, so the title reads
    // "Chapter 03" and the log reports page 2, counted from zero.
    levelSelect().subChapters.resize(2);
    levelSelect().NextSubChapter();
    levelSelect().NextSubChapter();
    EXPECT_EQ(pageTitle(), "Chapter 03");
    EXPECT_TRUE(e().log().contains("GameLevelSelect has no page 2 (subChapters holds 2)"));
}

}  // namespace
}  // namespace menus_test
