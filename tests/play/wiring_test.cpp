// A level scene as it starts: its panels, the one-time tutorial, pause and the ways out.
#include "game_fixture.h"

#include "platform/camera.h"

namespace play_test {
namespace {

using Wiring = GameFixture;

constexpr const char* kTutorial = "Canvas/CanvasTutorial";

TEST_F(Wiring, PanelsStartAsThePlayerExpects) {
    startLevel("spookyHelloween", 9);
    EXPECT_TRUE(isOpen("Canvas/CanvasMain"));
    EXPECT_TRUE(isOpen("Main Camera/HitCanvas"));
    for (const char* closed : {"Canvas/CanvasPause", "Canvas/CanvasComplete", "Canvas/CanvasGetHint",
                               "Canvas/CanvasChapterDone", kTutorial})
        EXPECT_FALSE(isOpen(closed)) << closed;
    EXPECT_EQ(text("Canvas/CanvasMain/FoundedCounterHolder/CounterText"), "15/15");
    EXPECT_EQ(text("Canvas/CanvasMain/HintButton/HintCounterHolder/HintCounterText"), "5");
    EXPECT_EQ(differenceNames().size(), 15u);
    EXPECT_EQ(store().currentChapterName, "spookyHelloween");
    EXPECT_EQ(store().currentLevelIndex, 9);
    EXPECT_FLOAT_EQ(e().mainCamera()->aspect, 16.0f / 9.0f);
    EXPECT_EQ(e().effects().sleepTimeout, -1);
}

// A new player meets the tutorial once: the countdown waits for its button, and no later
// level shows it again. Any non-zero stored flag skips it.
TEST_F(Wiring, TutorialOnce) {
    start("magicKingdomLevel1");
    EXPECT_TRUE(isOpen(kTutorial));
    waitSeconds(3);
    EXPECT_EQ(controller().timeLeft(), 180);
    EXPECT_FALSE(controller().countdownStarted());

    press("Canvas/CanvasTutorial/PlayButton");
    EXPECT_FALSE(isOpen(kTutorial));
    EXPECT_EQ(prefs().getInt("isTutorialGameDone"), 1);
    runUntilTimeLeft(178);

    e().loadScene("magicKingdomLevel2");
    frames(2);
    ASSERT_EQ(e().activeSceneName(), "magicKingdomLevel2");
    EXPECT_FALSE(isOpen(kTutorial));
    EXPECT_TRUE(controller().countdownStarted());

    for (int stored : {2, -1}) {
        SCOPED_TRACE(stored);
        freshInstall();
        prefs().setInt("isTutorialGameDone", stored);
        start("magicKingdomLevel1");
        EXPECT_FALSE(isOpen(kTutorial));
        EXPECT_TRUE(controller().countdownStarted());
    }
}

// Pausing hides the markers and freezes the countdown and game-time routines; resuming
// shows them again and counts on from the same value. The back key does the same.
TEST_F(Wiring, PauseFreezesTheLevel) {
    enum class How { Buttons, BackKey };
    for (How how : {How::Buttons, How::BackKey}) {
        SCOPED_TRACE(how == How::Buttons ? "buttons" : "back key");
        freshInstall();
        startLevel("magicKingdom", 1);
        tapDifference("ObjFirst/" + differenceNames()[0]);
        runUntilTimeLeft(160);
        tapWorld({0, 2});  // a miss mark, whose animation runs in game time

        if (how == How::Buttons) press("Canvas/CanvasMain/PauseButton");
        else backKey();
        EXPECT_TRUE(isOpen("Canvas/CanvasPause"));
        EXPECT_FALSE(isOpen("Main Camera/HitCanvas"));
        EXPECT_EQ(e().timeScale(), 0);
        waitSeconds(10);
        EXPECT_EQ(controller().timeLeft(), 145);
        EXPECT_EQ(markers(false).size(), 1u) << "the miss mark's animation stands still too";

        if (how == How::Buttons) press("Canvas/CanvasPause/ResumeButton");
        else backKey();
        EXPECT_FALSE(isOpen("Canvas/CanvasPause"));
        EXPECT_TRUE(isOpen("Main Camera/HitCanvas"));
        EXPECT_EQ(e().timeScale(), 1);
        EXPECT_EQ(controller().timeLeft(), 145);
        waitSeconds(1);
        EXPECT_EQ(controller().timeLeft(), 144);
        EXPECT_TRUE(markers(false).empty());
        EXPECT_EQ(markers(true).size(), 2u);
    }
}

// Home and Level select both lead to the chapter's menu scene at normal speed, also while
// paused.
TEST_F(Wiring, LeavingWhilePausedGoesToTheChapterMenuAtNormalSpeed) {
    for (const char* button : {"Canvas/CanvasPause/HomeButton", "Canvas/CanvasPause/LevelSelectButton"}) {
        SCOPED_TRACE(button);
        freshInstall();
        startLevel("casinoClash", 6);
        press("Canvas/CanvasMain/PauseButton");
        ASSERT_EQ(e().timeScale(), 0);
        press(button);
        frames(1);
        EXPECT_EQ(e().activeSceneName(), "casinoClash_MainMenu");
        EXPECT_EQ(e().timeScale(), 1);
    }
}

// A level scene that lacks an object the controller needs names it in the log and stays
// inert instead of failing half-way.
TEST_F(Wiring, IncompleteLevelSceneNamesWhatIsMissing) {
    freshInstall();
    e().catalogue().add(dt::SceneEntry{"BareLevel", "scenes/play_bare_level.json", {}, false});
    start("BareLevel");
    EXPECT_TRUE(e().log().contains("has no Image at \"Canvas/CanvasMain/FillBarHolder/FillBar\""));
    EXPECT_TRUE(e().log().contains("has no PanelGroup at \"Canvas/CanvasTutorial\""));
    controller().HintButton();
    controller().OpenPauseMenuButton();
    tapWorld({0, 2});
    EXPECT_EQ(controller().timeLeft(), 180);
    EXPECT_EQ(e().timeScale(), 1);
}

}  // namespace
}  // namespace play_test
