// The kit on the scripted network: what loads answer and when, the full-screen cycle with
// the app's background and foreground, rewards, destroys and banners.
#include "kit_fixture.h"

namespace ads_test {
namespace {

// Each case checks the trail twice: straight after `loadAd`, when it must still be empty, and
// again after the wait.
TEST_F(KitTest, LoadsAnswerAsTheModeSaysAndNeverInsideTheCall) {
    struct Case {
        const char* name;
        std::function<void(dt::ScriptedAdNetwork&)> mode;
        double waitSeconds;
        Trail expected;
    };
    // A wait of 1.0 / 60 is exactly one frame, so those answers are due in the next frame. The
    // silent mode is given 600 s, or 36000 frames, to show that no answer comes late.
    const Case cases[] = {
        {"fill", [](dt::ScriptedAdNetwork& n) { n.fill(); }, 1.0 / 60, {"ad loaded"}},
        {"fail", [](dt::ScriptedAdNetwork& n) { n.fail("Out of ads"); }, 1.0 / 60, {"ad failed: Out of ads"}},
        {"fail with the default message", [](dt::ScriptedAdNetwork& n) { n.fail(); }, 1.0 / 60, {"ad failed: No fill"}},
        {"none", [](dt::ScriptedAdNetwork& n) { n.none(); }, 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set before the load because a load keeps the mode it was started with.
        c.mode(*network);
        auto ad = kit().createInterstitial("unit");
        record(*ad, "ad");
        ad->loadAd({});
        EXPECT_EQ(take(), Trail{}) << "answered inside loadAd";
        seconds(c.waitSeconds);
        EXPECT_EQ(take(), c.expected);
        // Loaded is expected just for the case whose trail holds the loaded event; a failure and
        // silence both leave the ad unloaded.
        EXPECT_EQ(ad->isLoaded(), c.expected == Trail{"ad loaded"});
    }
}

// A slow load counts real time: it answers while the app is in the background and game time
// stands still.
TEST_F(KitTest, SlowLoadsAnswerAfterThatMuchRealTime) {
    network->slow(2);
    auto ad = kit().createInterstitial("unit");
    record(*ad, "ad");
    // The app is paused before the load starts, so the whole wait passes in the background.
    engine->pauseApp();
    ad->loadAd({});
    // 1.95 s is 117 frames, three short of the 120 that make 2 s. The 0.1 s that follows adds six
    // and crosses the border.
    seconds(1.95);
    EXPECT_EQ(take(), (Trail{"paused"}));
    seconds(0.1);
    EXPECT_EQ(take(), Trail{"ad loaded"});
    // The single frame run by `SetUp` is all the game time there is; the 123 frames since then
    // added none.
    EXPECT_EQ(engine->clock().gameTime, 1.0 / 60) << "game time stood still meanwhile";
}

// Only the latest load of an ad answers; a mode set later leaves loads in flight alone.
TEST_F(KitTest, ANewLoadReplacesTheOneInFlight) {
    // The first load is due at 2 s and the second, started at 1 s, at 3 s. The checks fall at 2.1
    // s, when the first answer would have come, at 3.1 s, and at 6.1 s to catch a stray one.
    network->slow(2);
    auto ad = kit().createInterstitial("unit");
    record(*ad, "ad");
    ad->loadAd({});
    seconds(1);
    ad->loadAd({});
    // Set after the second load began, so the loaded event at the end shows that this load kept
    // its own outcome.
    network->fail();
    seconds(1.1);
    EXPECT_EQ(take(), Trail{}) << "the first load's answer was dropped";
    seconds(1);
    EXPECT_EQ(take(), Trail{"ad loaded"});
    seconds(3);
    EXPECT_EQ(take(), Trail{});
}

// Two loaded ads are needed here: the second shows that a refused `show` costs an ad nothing,
// while the first shows that a finished one cannot be shown again.
TEST_F(KitTest, AFullScreenAdSendsTheAppAwayUntilThePlayerClosesIt) {
    auto first = kit().createInterstitial("one");
    auto second = kit().createInterstitial("two");
    record(*first, "one");
    record(*second, "two");
    first->loadAd({});
    second->loadAd({});
    frames(1);
    EXPECT_EQ(take(), (Trail{"one loaded", "two loaded"}));

    // Both calls fall in the same frame, before the first ad is visible, so the kit must already
    // count it as up when the second asks.
    first->show();
    second->show();  // another ad is up: ignored
    EXPECT_EQ(take(), Trail{}) << "show returns before anything happens";
    EXPECT_FALSE(shown("FullScreen"));
    frames(1);
    EXPECT_EQ(take(), (Trail{"paused", "one opening"}));
    EXPECT_TRUE(shown("FullScreen"));
    EXPECT_FALSE(shown("FullScreen/CloseButton")) << "a scripted ad waits for the driver's close";
    EXPECT_TRUE(engine->appInBackground());
    ASSERT_NE(kit().shownAd(), nullptr);
    EXPECT_EQ(kit().shownAd()->adUnitId(), "one");
    // The ignored `show` did not use up the second ad, which is why it can open at the end without
    // another load.
    EXPECT_TRUE(second->isLoaded());

    // Read after the ad has opened, so the comparison 1800 frames later covers just the time spent
    // under the ad.
    const double gameTime = engine->clock().gameTime;
    seconds(30);
    EXPECT_EQ(engine->clock().gameTime, gameTime);
    EXPECT_EQ(take(), Trail{});

    // The close takes the screen down within the call, but the resume and the closed event are
    // read after the next frame. The second call returns false because the first already ended the
    // showing.
    EXPECT_TRUE(kit().closeShownAd());
    EXPECT_FALSE(kit().closeShownAd()) << "nothing is up any more";
    EXPECT_FALSE(shown("FullScreen"));
    frames(1);
    EXPECT_EQ(take(), (Trail{"resumed", "one closed"}));
    EXPECT_FALSE(engine->appInBackground());

    first->show();  // used up: it would have to load again
    frames(1);
    EXPECT_EQ(take(), Trail{});
    second->show();
    frames(1);
    EXPECT_EQ(take(), (Trail{"paused", "two opening"}));
}

// The app that was already in the background when the ad opened stays there after it.
TEST_F(KitTest, TheCloseResumesOnlyWhatTheAdPaused) {
    // The ad is not recorded, so the trail holds nothing but the app's own events. One "paused"
    // and no "resumed" means that the ad neither paused the app a second time nor brought it back.
    auto ad = kit().createInterstitial("unit");
    ad->loadAd({});
    frames(1);
    engine->pauseApp();
    ad->show();
    frames(1);
    kit().closeShownAd();
    frames(1);
    EXPECT_TRUE(engine->appInBackground());
    EXPECT_EQ(take(), Trail{"paused"});
}

// Both cases run the same showing; they differ in whether the driver grants a reward before the
// close.
TEST_F(KitTest, ARewardedVideoRewardsOnlyWhenToldAndBeforeItCloses) {
    struct Case {
        bool watched;
        Trail afterClose;
    };
    for (const Case& c : {Case{true, {"video rewarded 2.5 gems", "resumed", "video closed"}},
                          Case{false, {"resumed", "video closed"}}}) {
        SCOPED_TRACE(c.watched);
        // Rebuilds the engine and empties the trail by hand, since the test framework calls these
        // once per test and not per case.
        TearDown();
        SetUp();
        auto video = kit().rewardedVideo();
        EXPECT_EQ(kit().rewardedVideo(), video) << "one shared object";
        record(*video, "video");
        EXPECT_FALSE(kit().rewardShownVideo({"gems", 2.5})) << "nothing is up";
        video->loadAd({}, "video-unit");
        frames(1);
        video->show();
        frames(1);
        EXPECT_EQ(take(), (Trail{"video loaded", "paused", "video opening", "video started"}));
        seconds(10);
        // Ten seconds on screen grant nothing: on the scripted network a reward comes from
        // `rewardShownVideo`.
        EXPECT_EQ(take(), Trail{}) << "no reward of its own";
        if (c.watched) {
            EXPECT_TRUE(kit().rewardShownVideo({"gems", 2.5}));
        }
        // The reward is granted before this call and read after it in one `take`, so the expected
        // list also checks that it comes ahead of the resume and the close.
        kit().closeShownAd();
        frames(1);
        EXPECT_EQ(take(), c.afterClose);
        EXPECT_FALSE(video->isLoaded());
    }
}

TEST_F(KitTest, RewardsAreForVideosOnly) {
    auto ad = kit().createInterstitial("unit");
    ad->loadAd({});
    frames(1);
    ad->show();
    frames(1);
    // An ad is on screen at this point, so the refusal is due to its kind and not to an empty
    // screen.
    EXPECT_FALSE(kit().rewardShownVideo({"coins", 10}));
}

// Given up while on screen: taken down, the app back, no closed event and no later answers.
TEST_F(KitTest, DestroyingTheAdOnScreenTakesItDownSilently) {
    auto ad = kit().createInterstitial("unit");
    record(*ad, "ad");
    ad->loadAd({});
    frames(1);
    ad->show();
    frames(1);
    // Throws away the load and opening events so that the later checks see just what the destroy
    // causes.
    take();
    ad->destroy();
    EXPECT_FALSE(shown("FullScreen"));
    frames(1);
    EXPECT_EQ(take(), Trail{"resumed"});
    EXPECT_FALSE(engine->appInBackground());
    EXPECT_FALSE(kit().closeShownAd());
    // A destroyed ad stays destroyed: a new load on it must bring neither a loaded nor a failed
    // event.
    ad->loadAd({});
    seconds(1);
    EXPECT_EQ(take(), Trail{});
}

TEST_F(KitTest, ABannersShowAndHideHoldAcrossLoads) {
    network->slow(1);
    auto banner = kit().createBanner("strip", dt::AdSize::SmartBanner, dt::AdPosition::Top);
    record(*banner, "banner");
    // Shown before any load: the wish is kept, and the banner appears when its content arrives
    // without a second call.
    banner->show();
    banner->loadAd({});
    frames(2);
    EXPECT_FALSE(shown("Banner")) << "no content yet";
    seconds(1);
    EXPECT_EQ(take(), Trail{"banner loaded"});
    EXPECT_TRUE(shown("Banner")) << "shown before its content arrived";
    EXPECT_TRUE(kit().bannerOnScreen());

    // The same rule the other way round: new content must not bring back a banner that was hidden
    // while it loaded.
    banner->hide();
    banner->loadAd({});
    seconds(1.1);
    EXPECT_EQ(take(), Trail{"banner loaded"});
    EXPECT_FALSE(shown("Banner")) << "hidden before the new content arrived";
    banner->show();
    frames(1);
    EXPECT_TRUE(shown("Banner"));

    banner->destroy();
    frames(1);
    EXPECT_FALSE(shown("Banner"));
    // After the destroy the kept wish no longer counts, and `show` has no effect.
    banner->show();
    frames(1);
    EXPECT_FALSE(shown("Banner"));
}

// Answers for ads nobody holds any more, and events for components that have gone, go
// nowhere.
TEST_F(KitTest, AnswersForWhatHasGoneGoNowhere) {
    struct Listener : dt::ComponentOf<Listener> {
        int heard = 0;
        void Heard() { ++heard; }
        static void reflect(dt::TypeBuilder<Listener>&) {}
    };
    network->slow(1);
    auto dropped = kit().createInterstitial("dropped");
    record(*dropped, "dropped");
    dropped->loadAd({});
    // Drops the last reference the test holds while the load is in flight; its handlers captured
    // the name by value, so a wrongly delivered answer would appear in the trail.
    dropped.reset();

    dt::SceneObject* holder = engine->createObject("Listener");
    Listener* listener = holder->addComponent<Listener>();
    auto kept = kit().createInterstitial("kept");
    // The handler is tied to the component, whose object is destroyed before the answer is due.
    // `listener` must not be read after that, so the test never looks at the count.
    kept->onAdLoaded.subscribe(dt::handlerOf(*listener, &Listener::Heard));
    kept->loadAd({});
    engine->destroy(holder);
    seconds(1.1);
    EXPECT_EQ(take(), Trail{});
    // Shows that the answer did arrive and that just the dead component's handler was skipped.
    EXPECT_TRUE(kept->isLoaded());
}

}  // namespace
}  // namespace ads_test
