// The countdown, the stars it judges, the stored best result and the complete panel.
#include "game_fixture.h"
#include "play/level_feedback.h"

namespace play_test {
namespace {

using Countdown = GameFixture;

constexpr const char* kComplete = "Canvas/CanvasComplete";
constexpr const char* kCover = "Canvas/CanvasComplete/ZeroStarCover";
constexpr const char* kTimeText = "Canvas/CanvasMain/FillBarHolder/TimeText";

// The result is judged at the first tick after the last find, which first takes one more
// second off: the borders are seen one second later than the find.
TEST_F(Countdown, StarsAreJudgedAtTheTickAfterTheLastFind) {
    struct Case { float findAt; int stars; const char* title; };
    const Case cases[] = {
        {180, 3, "excellent"}, {110, 3, "excellent"}, {109, 2, "good"}, {56, 2, "good"},
        {55, 1, "not bad"},    {12, 1, "not bad"},    {11, 0, "try again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.findAt);
        freshInstall();
        startLevel("christmas", 7);
        findAllButLast();
        runUntilTimeLeft(c.findAt);
        tapDifference(lastDifference());
        runUntil([&] { return isOpen(kComplete); });

        EXPECT_EQ(controller().timeLeft(), c.findAt == 180 ? 179 : c.findAt - 1);
        EXPECT_EQ(controller().starsAchieved(), c.stars);
        EXPECT_EQ(text("Canvas/CanvasComplete/CompleteText"), c.title);
        EXPECT_EQ(object(kCover).activeSelf(), c.stars == 0);
        EXPECT_FALSE(isOpen("Main Camera/HitCanvas"));
        if (c.stars > 0) {
            EXPECT_EQ(prefs().getInt("christmasLevelStars7", -1), c.stars);
            EXPECT_EQ(prefs().getInt("christmasTotalStars", -1), c.stars);
        } else {
            EXPECT_FALSE(prefs().hasKey("christmasLevelStars7")) << "a lost level writes no key";
        }
        EXPECT_EQ(text("Canvas/CanvasComplete/TotalStarsText"), std::to_string(c.stars) + "/72");
        EXPECT_EQ(text(kTimeText), game::LevelFeedback::clockText(controller().timeLeft())) << "the judged time shows";
    }
}

// Running out of time, or a miss taking it to zero or below, ends the level with no stars,
// whatever was found.
TEST_F(Countdown, RunningOutOfTimeGivesNoStars) {
    struct Case { const char* what; float missAt; float endsAt; };
    for (Case c : {Case{"time runs out", -1, 0}, Case{"a miss below zero", 14, -2}}) {
        SCOPED_TRACE(c.what);
        freshInstall();
        startLevel("magicKingdom", 3);
        findAllButLast();
        if (c.missAt > 0) {
            runUntilTimeLeft(c.missAt);
            tapWorld({0, 2});  // between the pictures: never a difference
            EXPECT_EQ(controller().timeLeft(), c.missAt - 15);
        }
        runUntil([&] { return isOpen(kComplete); }, 60 * 200);
        EXPECT_EQ(controller().timeLeft(), c.endsAt);
        EXPECT_EQ(controller().objectsLeft(), 1);
        EXPECT_EQ(controller().starsAchieved(), 0);
        EXPECT_EQ(text("Canvas/CanvasComplete/CompleteText"), "try again");
        EXPECT_TRUE(object(kCover).activeSelf());
        EXPECT_FALSE(prefs().hasKey("magicKingdomLevelStars3"));
        EXPECT_EQ(text(kTimeText), "0:00") << "the panel opens over a clock at zero";
        EXPECT_EQ(object("Canvas/CanvasMain/FillBarHolder/FillBar").getComponent<dt::Image>()->fillAmount, 0);
    }
}

// The bar is full and green at the start and changes colour at the borders in whole seconds.
TEST_F(Countdown, BarColourFollowsTheTimeLeft) {
    const dt::Color green = dt::Color::rgba8(0, 255, 0), orange = dt::Color::rgba8(255, 139, 0),
                    red = dt::Color::rgba8(255, 0, 0);
    struct Case { float at; dt::Color colour; };
    const Case cases[] = {{180, green}, {110, green}, {109, orange}, {56, orange}, {55, red}, {1, red}};
    startLevel("magicKingdom", 1);
    dt::Image& bar = *object("Canvas/CanvasMain/FillBarHolder/FillBar").getComponent<dt::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        runUntilTimeLeft(c.at);
        EXPECT_EQ(bar.color, c.colour);
        EXPECT_FLOAT_EQ(bar.fillAmount, c.at / 180.0f);
    }
}

// The ticking sound marks the tick that lands on 10; a miss that jumps over 10 or lands on it
// between ticks means no ticking at all.
TEST_F(Countdown, TickingSoundOnlyOnATickLandingOnTen) {
    struct Case { float missAt; int ticks; };
    for (Case c : {Case{-1, 1}, Case{24, 0}, Case{25, 0}}) {
        SCOPED_TRACE(c.missAt);
        freshInstall();
        startLevel("magicKingdom", 1);
        if (c.missAt > 0) {
            runUntilTimeLeft(c.missAt);
            tapWorld({0, 2});
        }
        int ticksAtTen = 0, ticks = 0;
        while (controller().timeLeft() > 5) {
            frames(1);
            const int n = count(takeSounds(), kTick);
            ticks += n;
            if (controller().timeLeft() == 10) ticksAtTen += n;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(ticksAtTen, c.ticks);
    }
}

// A better result adds only its gain to the chapter total; the same or fewer stars write
// nothing. An id matching no chapter changes no total but still saves.
TEST_F(Countdown, OnlyABetterResultAddsItsGain) {
    struct Case { int stored; int total; float findAt; int key; int newTotal; };
    const Case cases[] = {
        {0, 4, 180, 3, 7},  // first result
        {1, 4, 180, 3, 6},  // 1 -> 3 adds 2
        {3, 9, 100, 3, 9},  // 2 after 3: nothing written
        {2, 9, 100, 2, 9},  // the same again: nothing written
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " then find at " << c.findAt);
        freshInstall();
        storeLevelStars("circusConquest", c.total - c.stored);  // levels before 5
        if (c.stored) prefs().setInt("circusConquestLevelStars5", c.stored);
        prefs().setInt("circusConquestTotalStars", c.total);
        prefs().setInt("hintsAmount", 2);
        startLevel("circusConquest", 5);
        store().hintsAmount = 1;  // in memory only, until a save
        findAllButLast();
        runUntilTimeLeft(c.findAt);
        tapDifference(lastDifference());
        runUntil([&] { return isOpen(kComplete); });
        EXPECT_EQ(prefs().getInt("circusConquestLevelStars5"), c.key);
        EXPECT_EQ(store().circusConquestTotalStars, c.newTotal);
        EXPECT_EQ(prefs().getInt("circusConquestTotalStars"), c.newTotal);
        EXPECT_EQ(text("Canvas/CanvasComplete/TotalStarsText"), std::to_string(c.newTotal) + "/72");
        const bool saved = c.newTotal != c.total;
        EXPECT_EQ(prefs().getInt("hintsAmount"), saved ? 1 : 2) << "a new best saves the whole store";
    }

    freshInstall();
    startLevel("circusConquest", 5);
    const int before = store().magicKingdomTotalStars + store().circusConquestTotalStars;
    store().hintsAmount = 11;
    controller().SetCurrentChapterTotalStars("atlantis", 2);
    EXPECT_EQ(store().magicKingdomTotalStars + store().circusConquestTotalStars, before);
    EXPECT_EQ(prefs().getInt("hintsAmount"), 11);
}

// The panel shows and swallows taps at once, but its buttons wait for the star animation,
// whose events play one star sound per star.
TEST_F(Countdown, CompletePanelButtonsWaitForTheStarAnimation) {
    startLevel("magicKingdom", 2);
    for (const std::string& name : differenceNames()) tapDifference("ObjFirst/" + name);
    runUntil([&] { return isOpen(kComplete); });
    takeSounds();
    EXPECT_FALSE(panel(kComplete).interactable);

    press("Canvas/CanvasComplete/RetryButton");
    frames(2);
    EXPECT_EQ(controller().objectsLeft(), 0) << "Retry did nothing while the stars animate";

    runUntil([&] { return panel(kComplete).interactable; });
    EXPECT_EQ(count(takeSounds(), kStar), 3);

    press("Canvas/CanvasComplete/RetryButton");
    frames(2);
    EXPECT_EQ(e().activeSceneName(), "magicKingdomLevel2");
    EXPECT_EQ(controller().objectsLeft(), 15);
    EXPECT_EQ(controller().timeLeft(), 180);
    EXPECT_EQ(text("Canvas/CanvasMain/FoundedCounterHolder/CounterText"), "15/15");
    EXPECT_TRUE(markers(true).empty());
    EXPECT_FALSE(isOpen(kComplete));
    EXPECT_EQ(prefs().getInt("magicKingdomLevelStars2"), 3) << "retry keeps the stored stars";
    EXPECT_EQ(prefs().getInt("magicKingdomTotalStars"), 3);
}

// Next goes on to the following level on 1 to 23, whatever the stars; after level 24 with
// stars it opens the chapter-done panel instead. A lost level shows the zero-star cover over
// Next, so the player cannot press it; on level 24 that is what keeps the game from asking
// for a level 25, whose load would log one line and stay.
TEST_F(Countdown, NextLevel) {
    struct Case { int level; bool win; const char* scene; bool chapterDone; int index; };
    const Case cases[] = {
        {1, true, "adventureQuestLevel2", false, 2},
        {1, false, "adventureQuestLevel2", false, 2},
        {23, true, "adventureQuestLevel24", false, 24},
        {23, false, "adventureQuestLevel24", false, 24},
        {24, true, "adventureQuestLevel24", true, 24},
        {24, false, "adventureQuestLevel24", false, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.win ? " won" : " lost"));
        freshInstall();
        startLevel("adventureQuest", c.level);
        if (c.win)
            for (const std::string& name : differenceNames()) tapDifference("ObjFirst/" + name);
        else
            for (int i = 0; i < 12; ++i) tapWorld({0, 2});
        runUntil([&] { return isOpen(kComplete) && panel(kComplete).interactable; });
        const std::size_t logLines = e().log().lines().size();

        press("Canvas/CanvasComplete/NextButton");
        frames(2);
        if (!c.win) {
            EXPECT_TRUE(object(kCover).activeInHierarchy());
            EXPECT_EQ(e().activeSceneName(), "adventureQuestLevel" + std::to_string(c.level)) << "Next is covered";
            controller().NextLevelButton();  // as if the content let Next through
            frames(2);
        }
        EXPECT_EQ(e().activeSceneName(), c.scene);
        EXPECT_EQ(isOpen("Canvas/CanvasChapterDone"), c.chapterDone);
        EXPECT_EQ(store().currentLevelIndex, c.index);
        if (c.level == 24 && !c.win) {
            ASSERT_EQ(e().log().lines().size(), logLines + 1);
            EXPECT_NE(e().log().lines().back().find("adventureQuestLevel25"), std::string::npos);
        }
    }
}

// A next level whose file fails to load is not entered and the current level stays the one
// on screen, so a second Next cannot reach past it (nor store a result for it).
TEST_F(Countdown, NextOntoALevelThatFailsToLoadKeepsTheCurrentLevel) {
    boot();
    dt::Catalogue patched;
    for (dt::SceneEntry entry : e().catalogue().entries()) {
        if (entry.name == "adventureQuestLevel3") entry.file = "scenes/no_such_level.json";
        patched.add(entry);
    }
    e().catalogue() = patched;
    startLevel("adventureQuest", 2);
    ASSERT_EQ(store().currentLevelIndex, 2);
    for (const std::string& name : differenceNames()) tapDifference("ObjFirst/" + name);
    runUntil([&] { return isOpen(kComplete) && panel(kComplete).interactable; });
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        press("Canvas/CanvasComplete/NextButton");
        frames(2);
        EXPECT_EQ(e().activeSceneName(), "adventureQuestLevel2");
        EXPECT_EQ(store().currentLevelIndex, 2);
    }
    EXPECT_TRUE(e().log().contains("loadScene \"adventureQuestLevel3\" failed"));
}

}  // namespace
}  // namespace play_test
