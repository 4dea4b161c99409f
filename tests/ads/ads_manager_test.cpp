// The ad manager in the real game: the set-up from "StartMenu", the banner in menus and
// levels, the level-end interstitial cycle, rewarded videos turned into hints in a level and
// in the chapter menu, and the not-available notices.
#include "ads_game_fixture.h"
#include "progress/pref_keys.h"

namespace ads_test {
namespace {

constexpr const char* kLoadVideo = "Ad kit: loading rewarded video \"house-rewarded-video\"";
constexpr const char* kLoadInterstitial = "Ad kit: loading interstitial \"house-interstitial\"";

// One step per frame end: the video, the interstitial, the banner made, the banner loaded;
// all long before the chapter menu shows the banner, which a level hides again.
TEST_F(AdsGame, TheSetUpTakesOneFrameEndPerAdAndTheMenusShowTheBanner) {
    bootWith(fill);
    start("StartMenu");  // its first frame has run
    struct Step {
        int video, interstitial;
        bool bannerMade;
        int bannerLoads;
    };
    const Step steps[] = {{1, 0, false, 0}, {1, 1, false, 0}, {1, 1, true, 0}, {1, 1, true, 1}, {1, 1, true, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(e().clock().frameCount);
        EXPECT_EQ(logCount(kLoadVideo), s.video);
        EXPECT_EQ(logCount(kLoadInterstitial), s.interstitial);
        EXPECT_EQ(ads().banner != nullptr, s.bannerMade);
        EXPECT_EQ(logCount("Ad kit: loading banner \"house-banner\""), s.bannerLoads);
        frames(1);
    }
    EXPECT_FALSE(adShown("Banner")) << "loaded but not shown yet";

    runUntil([&] { return e().activeSceneName() == "magicKingdom_MainMenu"; }, 120);
    frames(1);
    EXPECT_TRUE(adShown("Banner"));
    toLevel(1);
    EXPECT_FALSE(adShown("Banner"));
    press("Canvas/CanvasMain/PauseButton");
    press("Canvas/CanvasPause/HomeButton");
    frames(2);
    EXPECT_EQ(e().activeSceneName(), "magicKingdom_MainMenu");
    EXPECT_TRUE(adShown("Banner"));
}

// A level completed while the interstitial is still loading shows none and loads the same
// one again; the next level end shows it; its close starts a fresh one loading and takes the
// loading cover away at once.
TEST_F(AdsGame, TheLevelEndInterstitialCycle) {
    bootWith([](dt::ScriptedAdNetwork& n) { n.slow(20); });
    toChapterMenu();
    toLevel(1);
    const auto first = ads().interstitialAdMob;
    completeLevel();
    frames(2);
    EXPECT_FALSE(adShown());
    EXPECT_EQ(ads().interstitialAdMob, first);
    EXPECT_EQ(logCount(kLoadInterstitial), 2) << "loaded again";
    EXPECT_FALSE(first->isLoaded());

    network->fill();
    runUntil([&] { return first->isLoaded(); }, 60 * 25);
    EXPECT_EQ(logCount("HandleAdLoaded event received"), 1);
    press(kComplete + std::string("/RetryButton"));
    frames(1);
    completeLevel();
    frames(1);
    EXPECT_TRUE(adShown());
    EXPECT_TRUE(e().appInBackground());
    EXPECT_TRUE(coverShown()) << "the ad sent the app away";
    EXPECT_TRUE(e().log().contains("HandleAdOpened event received"));

    ASSERT_TRUE(network->closeShownAd());
    frames(1);
    EXPECT_FALSE(adShown());
    EXPECT_FALSE(coverShown()) << "removed at once";
    EXPECT_EQ(logCount("HandleAdClosed event received"), 1);
    EXPECT_NE(ads().interstitialAdMob, first) << "a fresh interstitial";
    EXPECT_EQ(logCount(kLoadInterstitial), 3);
    frames(1);
    EXPECT_TRUE(ads().interstitialAdMob->isLoaded());
}

// A shown level-end interstitial that never reports its close is taken down after 60 s of the
// player's time at the game (time away from it does not count); the game comes back, the
// cover goes and a fresh interstitial loads, as after a close.
TEST_F(AdsGame, ALevelEndInterstitialThatNeverClosesIsGivenUpAfterSixtySecondsAtTheGame) {
    bootWith(ads_test::fill);
    toChapterMenu();
    toLevel(1);
    const auto shown = ads().interstitialAdMob;
    completeLevel();
    frames(1);
    ASSERT_TRUE(adShown());
    waitSeconds(30);
    e().setPlayerAway(true);
    waitSeconds(120);
    e().setPlayerAway(false);
    waitSeconds(29.5);
    EXPECT_TRUE(adShown()) << "two minutes away did not count";
    waitSeconds(1);
    EXPECT_FALSE(adShown());
    EXPECT_TRUE(e().log().contains(
        "AdsManager: the level-end interstitial has not reported its close after 60 s; moving on without it"));
    EXPECT_FALSE(e().appInBackground());
    EXPECT_FALSE(coverShown());
    EXPECT_NE(ads().interstitialAdMob, shown) << "a fresh interstitial";
    EXPECT_FALSE(network->closeShownAd());
    frames(1);
    EXPECT_TRUE(ads().interstitialAdMob->isLoaded());
}

// A video watched at the hint cap leaves the cap (a stored 2147483647 once wrapped round).
TEST_F(AdsGame, AVideoAtTheHintCapKeepsTheCap) {
    bootWith(fill);
    prefs().setInt("hintsAmount", INT32_MAX);
    toChapterMenu();
    ASSERT_EQ(store().hintsAmount, game::kMaxHints);
    toLevel(1);
    store().hintsAmount = 0;  // so the hint button offers a video
    press("Canvas/CanvasMain/HintButton");
    ASSERT_TRUE(isOpen(kGetHintPanel));
    store().hintsAmount = game::kMaxHints - 1;
    press(kGetHintPanel + std::string("/VideoButton"));
    ASSERT_TRUE(network->rewardShownVideo({"coins", 10}));
    frames(1);
    EXPECT_EQ(store().hintsAmount, game::kMaxHints);
    EXPECT_EQ(prefs().getInt("hintsAmount"), game::kMaxHints);
}

// In a level: 3 hints whatever the network reports, the counter, the get-hint panel closed
// and time running again, the store saved; the count survives a restart.
TEST_F(AdsGame, AVideoWatchedInALevelAddsThreeHintsClosesThePanelAndSaves) {
    bootWith(fill);
    prefs().setInt("hintsAmount", 0);
    toChapterMenu();
    toLevel(1);
    press("Canvas/CanvasMain/HintButton");
    ASSERT_TRUE(isOpen(kGetHintPanel));
    ASSERT_EQ(e().timeScale(), 0);
    press(kGetHintPanel + std::string("/VideoButton"));
    EXPECT_TRUE(adShown());
    EXPECT_TRUE(coverShown());

    ASSERT_TRUE(network->rewardShownVideo({"coins", 10}));
    frames(1);
    EXPECT_TRUE(e().log().contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
    EXPECT_EQ(store().hintsAmount, 3);
    EXPECT_EQ(text(kLevelHints), "3");
    EXPECT_FALSE(isOpen(kGetHintPanel));
    EXPECT_EQ(e().timeScale(), 1);
    EXPECT_EQ(prefs().getInt("hintsAmount"), 3);
    ASSERT_TRUE(network->rewardShownVideo({"coins", 10}));  // the network reports it twice
    frames(1);
    EXPECT_EQ(store().hintsAmount, 3) << "one reward per video shown";

    network->closeShownAd();
    frames(1);
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(logCount(kLoadVideo), 2) << "the next video is loading";

    boot();
    start("magicKingdom_MainMenu");
    EXPECT_EQ(text(kMenuHints), "3");
}

TEST_F(AdsGame, AVideoWatchedInTheChapterMenuAddsThreeHintsWhateverTheReward) {
    struct Case {
        dt::AdReward reward;
        const char* line;
    };
    const Case cases[] = {
        {{"coins", 10}, "HandleRewardBasedVideoRewarded event received for 10 coins"},
        {{"hint", 1}, "HandleRewardBasedVideoRewarded event received for 1 hint"},
        {{"gems", 2.5}, "HandleRewardBasedVideoRewarded event received for 2.5 gems"},
    };
    bootWith(fill);
    toChapterMenu();
    int hints = store().hintsAmount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        frames(1);  // the video loaded again
        press(kMenuGetHint);
        ASSERT_TRUE(network->rewardShownVideo(c.reward));
        network->closeShownAd();
        frames(1);
        hints += 3;
        EXPECT_TRUE(e().log().contains(c.line));
        EXPECT_EQ(store().hintsAmount, hints);
        EXPECT_EQ(text(kMenuHints), std::to_string(hints));
        EXPECT_EQ(prefs().getInt("hintsAmount"), hints);
    }
}

// A second set-up would subscribe the shared video's handlers twice and grant 6.
TEST_F(AdsGame, ASecondSetUpIsIgnored) {
    bootWith(fill);
    toChapterMenu();
    ads().Initialize();
    frames(5);
    EXPECT_TRUE(e().log().contains("AdsManager: Initialize called again; the ads are already set up"));
    EXPECT_EQ(logCount(kLoadVideo), 1);
    const int before = store().hintsAmount;
    press(kMenuGetHint);
    network->rewardShownVideo({"coins", 10});
    network->closeShownAd();
    frames(1);
    EXPECT_EQ(store().hintsAmount, before + 3);
}

TEST_F(AdsGame, AVideoClosedBeforeItsRewardAddsNothingAndLoadsTheNext) {
    bootWith(fill);
    toChapterMenu();
    const int before = store().hintsAmount;
    press(kMenuGetHint);
    EXPECT_TRUE(coverShown());
    network->closeShownAd();
    frames(1);
    EXPECT_EQ(store().hintsAmount, before);
    EXPECT_EQ(logCount(kLoadVideo), 2);
    EXPECT_FALSE(coverShown());
    EXPECT_TRUE(e().log().contains("HandleRewardBasedVideoClosed event received"));
}

// The chapter menu's Get Hint button turns into its no-ads text for 1.5 s of game time.
TEST_F(AdsGame, NoVideoInTheChapterMenuShowsItsNoticeForOneAndAHalfGameSeconds) {
    bootWith([](dt::ScriptedAdNetwork& n) { n.none(); });
    toChapterMenu();
    const std::string image = kMenuGetHint + std::string("/HintButtonImage");
    const std::string noAds = kMenuGetHint + std::string("/NoAdsText");
    press(kMenuGetHint);
    EXPECT_TRUE(e().log().contains("Video reward is not available!"));
    struct Moment {
        double after;
        bool notice;
    };
    for (const Moment& m : {Moment{0, true}, Moment{1.4, true}, Moment{0.15, false}}) {
        waitSeconds(m.after);
        SCOPED_TRACE(e().clock().gameTime);
        EXPECT_EQ(usable(kMenuGetHint), !m.notice);
        EXPECT_EQ(object(image).activeSelf(), !m.notice);
        EXPECT_EQ(object(noAds).activeSelf(), m.notice);
    }
    EXPECT_FALSE(adShown());
}

// In a level the get-hint panel stays open under its no-ads title for 1 s of real time,
// while game time stands still.
TEST_F(AdsGame, NoVideoInALevelShowsTheNoAdsTitleForOneRealSecond) {
    bootWith([](dt::ScriptedAdNetwork& n) { n.none(); });
    prefs().setInt("hintsAmount", 0);
    toChapterMenu();
    toLevel(1);
    press("Canvas/CanvasMain/HintButton");
    press(kGetHintPanel + std::string("/VideoButton"));
    const std::string title = kGetHintPanel + std::string("/NoAdsTitle");
    EXPECT_TRUE(object(title).activeSelf());
    waitSeconds(1.05);
    EXPECT_FALSE(object(title).activeSelf());
    EXPECT_TRUE(isOpen(kGetHintPanel));
    EXPECT_EQ(e().timeScale(), 0);
}

// A failed load is never retried: its log line (nothing else while "StartMenu" is up), then
// the notice for every Get Hint press; a failure that arrives in a level shows the title.
TEST_F(AdsGame, AFailedVideoLoadIsNotRetried) {
    bootWith([](dt::ScriptedAdNetwork& n) { n.fail("No fill"); });
    start("StartMenu");
    frames(2);
    EXPECT_EQ(logCount("HandleRewardBasedVideoFailedToLoad event received with message: No fill"), 1);
    EXPECT_EQ(e().activeSceneName(), "StartMenu");
    runUntil([&] { return e().activeSceneName() == "magicKingdom_MainMenu"; }, 120);
    frames(1);
    network->fill();
    for (int round = 0; round < 2; ++round) {
        press(kMenuGetHint);
        EXPECT_TRUE(object(kMenuGetHint + std::string("/NoAdsText")).activeSelf());
        waitSeconds(1.6);
    }
    EXPECT_EQ(logCount(kLoadVideo), 1);
    EXPECT_FALSE(adShown());

    // A shown video's close loads the next one; that one failing in a level shows the title.
    bootWith(fill);
    toChapterMenu();
    toLevel(1);
    press("Canvas/CanvasMain/PauseButton");
    ads().IsVideoRewardAvailable();
    frames(1);
    network->fail("Network down");
    network->closeShownAd();
    frames(2);
    EXPECT_TRUE(e().log().contains("HandleRewardBasedVideoFailedToLoad event received with message: Network down"));
    EXPECT_TRUE(object(kGetHintPanel + std::string("/NoAdsTitle")).activeSelf());
}

}  // namespace
}  // namespace ads_test
