// The loading cover: unarmed during the intro, raised by a move to the background after it,
// removed 1 s of game time or of real time after the return, re-timed or removed by
// SetShowFakeLoading, and kept in front of each scene's camera.
#include "intro_fixture.h"
#include "platform/camera.h"

namespace startup_test {
namespace {

class CoverTest : public IntroTest {
protected:
    // Start-up over the real intro (no ad), then the chapter menu.
    void afterStartUp() {
        bootWith([](dt::ScriptedAdNetwork& n) { n.fail(); });
        toChapterMenu();
    }
    game::FakeLoading& cover() { return *game::FakeLoading::Instance(); }
};

TEST_F(CoverTest, TheIntroNeverRaisesItAndTheHandOverArmsIt) {
    startIntro([](dt::ScriptedAdNetwork& n) { n.fail(); });
    e().pauseApp();
    frames(3);
    e().resumeApp();
    frames(1);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(game::FakeLoading::showFakeLoading);
    untilHandedOverOrAd(3);
    EXPECT_TRUE(game::FakeLoading::showFakeLoading);
    e().pauseApp();
    EXPECT_TRUE(coverShown());
}

// The removal is a delayed call on game time, which stands still in the background: the
// cover goes 1 s after the return. With time stopped (a level's pause panel) the return
// starts a real-time removal instead, while game time stays stopped.
TEST_F(CoverTest, AReturnKeepsTheCoverOneSecondOfGameOrRealTime) {
    struct Case {
        const char* where;
        bool stopTime;
    };
    for (const Case& c : {Case{"chapter menu", false}, Case{"level paused", true}}) {
        SCOPED_TRACE(c.where);
        afterStartUp();
        if (c.stopTime) {
            toLevel(1);
            press("Canvas/CanvasMain/PauseButton");
            ASSERT_EQ(e().timeScale(), 0);
        }
        const double gameTime = e().clock().gameTime;
        e().pauseApp();
        EXPECT_TRUE(coverShown());
        waitSeconds(5);
        EXPECT_TRUE(coverShown());
        e().resumeApp();
        waitSeconds(0.95);
        EXPECT_TRUE(coverShown());
        waitSeconds(0.1);
        EXPECT_FALSE(coverShown());
        if (c.stopTime) {
            EXPECT_EQ(e().clock().gameTime, gameTime);
        }
    }
}

TEST_F(CoverTest, SetShowFakeLoadingArmsAndRetimesTheRemoval) {
    struct Case {
        const char* message;
        double removedAfter;  // seconds of game time after the call; < 0: not by itself
    };
    const Case cases[] = {{"", 0}, {"2.5", 2.5}, {"0.25", 0.25}, {"soon", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        afterStartUp();
        e().pauseApp();
        e().resumeApp();  // a removal is pending in 1 s
        frames(1);
        cover().SetShowFakeLoading(c.message);
        if (c.removedAfter == 0) {
            EXPECT_FALSE(coverShown());
            continue;
        }
        if (c.removedAfter > 0) {
            waitSeconds(c.removedAfter - 0.05);
            EXPECT_TRUE(coverShown()) << "the pending removal was replaced";
            waitSeconds(0.1);
            EXPECT_FALSE(coverShown());
        } else {
            waitSeconds(10);
            EXPECT_TRUE(coverShown()) << "no removal is left";
            EXPECT_TRUE(e().log().contains("FakeLoading.SetShowFakeLoading: \"soon\" is not a number of seconds"));
            cover().ActivateFakeLoading(false);
            EXPECT_FALSE(coverShown());
        }
    }
}

// Before start-up has handed over (a game started past the intro), the empty text only arms
// the cover: nothing shows until the next move to the background.
TEST_F(CoverTest, TheEmptyTextWhileHiddenOnlyArms) {
    bootWith(ads_test::fill);
    start("magicKingdom_MainMenu");
    e().pauseApp();
    e().resumeApp();
    EXPECT_FALSE(coverShown());
    cover().SetShowFakeLoading("");
    EXPECT_FALSE(coverShown());
    EXPECT_TRUE(game::FakeLoading::showFakeLoading);
    e().pauseApp();
    EXPECT_TRUE(coverShown());
}

// After each load the two visuals stand at x 0, y 0, one unit in front of the scene's main
// camera, unless the first is already there.
TEST_F(CoverTest, TheVisualsStandOneUnitInFrontOfEachScenesCamera) {
    afterStartUp();
    dt::SceneObject& first = object("FakeLoading/Overlay/Cover");
    dt::SceneObject& second = object("FakeLoading/Overlay/Sign");
    EXPECT_EQ(first.worldPosition(), dt::Vec3(0, 0, -9));
    EXPECT_EQ(second.worldPosition(), dt::Vec3(0, 0, -9));

    first.setWorldPosition({5, 5, -9});
    second.setWorldPosition({3, 3, 3});
    toLevel(1);
    EXPECT_EQ(first.worldPosition(), dt::Vec3(5, 5, -9)) << "already in front of a camera at the same depth";
    EXPECT_EQ(second.worldPosition(), dt::Vec3(3, 3, 3));

    first.setWorldPosition({5, 5, 0});
    e().loadScene("magicKingdom_MainMenu");
    frames(1);
    EXPECT_EQ(first.worldPosition(), dt::Vec3(0, 0, -9));
    EXPECT_EQ(second.worldPosition(), dt::Vec3(0, 0, -9));

    e().mainCamera()->setEnabled(false);
    cover().onSceneLoaded("magicKingdom_MainMenu");
    EXPECT_TRUE(e().log().contains("FakeLoading: scene \"magicKingdom_MainMenu\" has no main camera"));
}

// An interstitial at a level's end raises the cover (the app goes to the background); its
// close takes the cover away at once rather than a second later.
TEST_F(CoverTest, AnAdsCloseRemovesTheCoverAtOnce) {
    bootWith(ads_test::fill);
    toChapterMenu();
    toLevel(1);
    completeLevel();
    frames(1);
    ASSERT_TRUE(adShown());
    EXPECT_TRUE(coverShown());
    waitSeconds(10);
    EXPECT_TRUE(coverShown());
    network->closeShownAd();
    frames(1);
    EXPECT_FALSE(coverShown());
}

}  // namespace
}  // namespace startup_test
