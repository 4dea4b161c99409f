// The intro: the bar's slow and fast filling against its 12.5 s time-out, the start-up
// interstitial shown over the black background or skipped, the hand-over to "StartMenu",
// and the guard against an ad that never reports its close.
#include "intro_fixture.h"

namespace startup_test {
namespace {

// The ad loads 3 s after the intro starts: the bar has filled linearly to about 0.22, then
// gains 0.017 per frame; full, it shows the ad over the black background, whose close hands
// over to "StartMenu".
TEST_F(IntroTest, ALoadAtThreeSecondsSpeedsTheBarUpAndTheAdShowsOverBlack) {
    startIntro([](dt::ScriptedAdNetwork& n) { n.slow(2.5); });
    runUntil([&] { return e().clock().gameTime >= 3.0 - 1.5 / 60; });  // the frame before the answer
    EXPECT_NEAR(bar(), 2.8 / 12.5, 0.003);
    EXPECT_FALSE(startAd().adLoaded);
    float previous = bar();
    int fastFrames = 0;
    while (bar() < 1) {
        frames(1);
        EXPECT_NEAR(bar() - previous, std::min(0.017f, 1 - previous), 1e-5);
        previous = bar();
        ++fastFrames;
        EXPECT_TRUE(startAd().adLoaded);
    }
    EXPECT_EQ(fastFrames, 46);  // (1 - 0.2213) / 0.017, rounded up
    EXPECT_FALSE(blackShown());
    frames(1);
    EXPECT_TRUE(blackShown());
    frames(1);
    EXPECT_TRUE(adShown());
    EXPECT_TRUE(e().appInBackground());
    EXPECT_FALSE(coverShown()) << "the cover is not armed during start-up";
    waitSeconds(20);
    EXPECT_TRUE(inIntro());

    network->closeShownAd();
    frames(2);
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    EXPECT_FALSE(game::StartInterstitial::appStart);
    EXPECT_TRUE(game::FakeLoading::showFakeLoading);
    EXPECT_FALSE(startAd().adLoaded);
}

TEST_F(IntroTest, AFailedLoadRacesTheBarAndMovesOnWithoutTheAd) {
    startIntro([](dt::ScriptedAdNetwork& n) { n.fail(); });
    untilHandedOverOrAd(2);
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    EXPECT_NEAR(e().clock().gameTime, 1.48, 0.02);  // answered at 0.52 s, then 58 fast frames
    EXPECT_FALSE(blackWasShown);
    EXPECT_FALSE(adShown());
}

// With no answer at all the bar takes 12.5 s after its 0.2 s wait; an answer after that only
// marks the ad loaded, and it is never shown.
TEST_F(IntroTest, WithNoAnswerTheBarTakesTwelveAndAHalfSecondsAndALateAdIsNeverShown) {
    startIntro([](dt::ScriptedAdNetwork& n) { n.slow(15); });
    waitSeconds(12.6);
    EXPECT_TRUE(inIntro());
    EXPECT_NEAR(bar(), 12.4 / 12.5, 0.003);
    untilHandedOverOrAd();
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    EXPECT_NEAR(e().clock().gameTime, 0.2 + 12.5, 2.5 / 60);
    EXPECT_FALSE(blackWasShown);
    runUntil([&] { return startAd().adLoaded; }, 60 * 4);
    frames(10);
    EXPECT_FALSE(adShown());
}

// An ad that loaded before the player left the app and came back is skipped (the pause
// alone changes nothing); the bar still finishes and start-up moves on without it.
TEST_F(IntroTest, LeavingTheAppAfterTheLoadSkipsTheAd) {
    startIntro(ads_test::fill);
    waitSeconds(0.6);
    ASSERT_TRUE(startAd().adLoaded);
    e().pauseApp();
    waitSeconds(0.3);
    EXPECT_TRUE(startAd().adLoaded);
    e().resumeApp();
    EXPECT_FALSE(startAd().adLoaded);
    EXPECT_FALSE(coverShown());
    untilHandedOverOrAd(2);
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    EXPECT_FALSE(adShown());
    EXPECT_FALSE(blackWasShown);
}

TEST_F(IntroTest, LeavingTheAppWhileTheAdIsUpChangesNothing) {
    startIntro(ads_test::fill);
    runUntil([&] { return adShown(); }, 120);
    e().pauseApp();
    waitSeconds(3);
    e().resumeApp();
    waitSeconds(3);
    EXPECT_TRUE(adShown());
    EXPECT_TRUE(inIntro());
    network->closeShownAd();
    frames(2);
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
}

// A shown ad that never reports its close does not hold the player: after 60 s at the game
// the intro takes it down, logs it and hands over; the menus then open as usual.
TEST_F(IntroTest, AnAdThatNeverClosesIsGivenUpAfterSixtySeconds) {
    startIntro(ads_test::fill);
    runUntil([&] { return adShown(); }, 120);
    waitSeconds(59.5);
    EXPECT_TRUE(inIntro());
    EXPECT_TRUE(adShown());
    waitSeconds(0.6);
    frames(1);
    EXPECT_TRUE(e().log().contains(
        "StartInterstitialIntro: the start-up interstitial has not reported its close after 60 s; moving on without it"));
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    EXPECT_FALSE(adShown());
    EXPECT_FALSE(e().appInBackground());
    EXPECT_FALSE(network->closeShownAd());
    runUntil([&] { return e().activeSceneName() == "magicKingdom_MainMenu"; }, 80);
}

// The player leaves from the ad and comes back much later: the time away does not count
// towards the 60 s, so the ad is still up; 60 s at the game in all give it up.
TEST_F(IntroTest, TimeAwayFromTheGameDoesNotCountTowardsGivingTheAdUp) {
    startIntro(ads_test::fill);
    runUntil([&] { return adShown(); }, 120);
    waitSeconds(20);
    e().setPlayerAway(true);
    waitSeconds(120);
    e().setPlayerAway(false);
    waitSeconds(39.5);
    EXPECT_TRUE(inIntro());
    EXPECT_TRUE(adShown());
    waitSeconds(0.6);
    frames(1);
    EXPECT_TRUE(e().log().contains("the start-up interstitial has not reported its close after 60 s"));
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
}

}  // namespace
}  // namespace startup_test
