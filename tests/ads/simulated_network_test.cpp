// The simulated network: its settings (file, command line), its answers from its own thread,
// and house ads that run by themselves.
#include <fstream>
#include <thread>

#include "kit_fixture.h"
#include "platform/ads/ad_network_settings.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/scene_error.h"
#include "platform/ui/text.h"

namespace ads_test {
namespace {

// Settings are listed as fill rate, failure rate, latency in seconds, and off. A term changes its
// own values and leaves the rest as the file gave them.
TEST(SimulatedAdSettings, AdsOptionTermsApplyLeftToRight) {
    struct Case {
        const char* text;
        dt::SimulatedAdSettings expected;
    };
    const dt::SimulatedAdSettings file{0.5, 0.2, 2, false};
    // "fill" sets the fill rate to 1 and the failure rate to 0 and lifts "off", while "no-fill"
    // touches the fill rate alone. So "fill,no-fill" ends with both rates at 0: the failure rate
    // of 0.2 from the file was already cleared by the first term.
    const Case cases[] = {
        {"fill", {1, 0, 2, false}},
        {"no-fill", {0, 0.2, 2, false}},
        {"off", {0.5, 0.2, 2, true}},
        {"slow=3", {0.5, 0.2, 3, false}},
        {"slow=0.25,fill-rate=0.75,failure-rate=0", {0.75, 0, 0.25, false}},
        {"off,fill", {1, 0, 2, false}},
        {"fill,no-fill", {0, 0, 2, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        auto parsed = dt::parseAdsOption(c.text, error);
        ASSERT_TRUE(parsed) << error;
        const dt::SimulatedAdSettings got = parsed->appliedTo(file);
        EXPECT_EQ(got.fillRate, c.expected.fillRate);
        EXPECT_EQ(got.failureRate, c.expected.failureRate);
        EXPECT_EQ(got.latencySeconds, c.expected.latencySeconds);
        EXPECT_EQ(got.off, c.expected.off);
    }
}

TEST(SimulatedAdSettings, BadAdsOptionsNameTheTermAtFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An empty option has its own message, whereas the trailing comma in "fill," makes an empty
    // last term that is reported as an unknown setting. The word "nan" must be refused too,
    // although number parsers commonly accept it.
    const Case cases[] = {
        {"", "--ads: \"\" is empty"},
        {"always", "--ads: \"always\" is not a setting; use fill, no-fill, off, slow=SECONDS"},
        {"fill,slow", "--ads: \"slow\" needs a number of seconds from 0 to 3600"},
        {"slow=-1", "--ads: \"slow=-1\" needs a number of seconds"},
        {"slow=3s", "--ads: \"slow=3s\" needs a number of seconds"},
        {"fill-rate=1.5", "--ads: \"fill-rate=1.5\" needs a share from 0 to 1"},
        {"failure-rate=nan", "--ads: \"failure-rate=nan\" needs a share from 0 to 1"},
        {"off=1", "--ads: \"off=1\" takes no value"},
        {"fill,", "--ads: \"\" is not a setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(dt::parseAdsOption(c.text, error));
        // Finding the text at position 0 makes this a prefix check, so a case may give just the
        // start of a longer message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// The rolls are passed in, which makes the borders testable without chance.
TEST(SimulatedAdSettings, AnswersFollowTheRatesAndTheLatency) {
    struct Case {
        dt::SimulatedAdSettings settings;
        double failureRoll, fillRoll;
        dt::SimulatedAnswer expected;
    };
    // A roll must be below its rate to count: with a rate of 0.5, 0.49 fills and 0.5 does not.
    // Failure is decided first, so 0.24 against 0.25 is a network error even though the fill roll
    // of 0 would have filled. When ads are off the answer has no delay, whatever the latency.
    const Case cases[] = {
        {{1, 0, 1.5, false}, 0.99, 0.99, {1.5, true, ""}},
        {{0.5, 0, 1, false}, 0.1, 0.49, {1, true, ""}},
        {{0.5, 0, 1, false}, 0.1, 0.5, {1, false, "No fill"}},
        {{1, 0.25, 1, false}, 0.24, 0, {1, false, "Network error"}},
        {{1, 0.25, 1, false}, 0.25, 0, {1, true, ""}},
        {{1, 0, 9, true}, 0.9, 0, {0, false, "Ads are off"}},
    };
    for (const Case& c : cases) {
        const dt::SimulatedAnswer a = dt::decideAnswer(c.settings, c.failureRoll, c.fillRoll);
        EXPECT_EQ(a.delaySeconds, c.expected.delaySeconds);
        EXPECT_EQ(a.filled, c.expected.filled);
        EXPECT_EQ(a.message, c.expected.message);
    }
}

// The settings file gives the values, the command line's terms win over them.
TEST_F(KitTest, TheSettingsFileFeedsTheSimulatedNetworkUnderTheCommandLine) {
    std::string error;
    // The command line fixes just the latency, so the 4 s set below must lose to 0 while the fill
    // rate of 0.25 comes through.
    auto simulated = install(std::make_shared<dt::SimulatedAdNetwork>(*dt::parseAdsOption("slow=0", error)));
    auto settings = std::make_unique<dt::AdNetworkSettings>();
    settings->fillRate = {0.25};
    settings->latencySeconds = {4};
    // No frame runs between adding the component and the checks, so the settings must reach the
    // network during this call.
    engine->createObject("AdNetwork")->addComponent(std::move(settings));
    EXPECT_EQ(simulated->settings().fillRate, 0.25);
    EXPECT_EQ(simulated->settings().latencySeconds, 0);
    EXPECT_TRUE(engine->log().contains("Ad kit: simulated network, fill rate 0.25, failure rate 0, answers after 0 s"));
}

// A share outside 0..1 or a bad time in the settings file stops the load at its line.
TEST(AdNetworkSettingsFile, BadValuesAreSceneErrorsAtTheirLine) {
    const fs::path root = fs::path(::testing::TempDir()) / "dt-ads-settings";
    fs::create_directories(root / "scenes");
    // No kit is installed in this test, so its component types are registered by hand before a
    // scene names one of them.
    dt::registerAdKitComponents();
    dt::EngineConfig config;
    config.contentRoots = {root.string()};
    config.dataDir = (root / "data").string();
    dt::Engine engine(config, std::make_unique<dt::HeadlessBackend>());
    engine.log().setEcho(false);
    dt::SceneEntry entry;
    entry.name = "S";
    entry.file = "scenes/s.json";
    engine.catalogue().add(entry);
    struct Case {
        const char* field;
        const char* value;
        const char* error;
    };
    // The first case checks the whole message with file, line and object; the others check just
    // the part that differs. The last has the wrong type of value, not a number out of range.
    const Case cases[] = {
        {"fillRate", "1.5",
         "scenes/s.json:3: object \"AdNetwork\" component AdNetworkSettings field \"fillRate\": expected a share from 0 to 1, found number 1.5"},
        {"latencySeconds", "-2", "field \"latencySeconds\": expected a number of seconds from 0 to 3600, found number -2"},
        {"failureRate", "\"often\"", "field \"failureRate\": expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The field is written on the third line, which is where the message must point. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement,
        // before the scene is loaded.
        std::ofstream(root / "scenes/s.json") << "{ \"objects\": [ { \"name\": \"AdNetwork\", \"components\": [\n"
                                              << "  { \"type\": \"AdNetworkSettings\",\n"
                                              << "    \"" << c.field << "\": " << c.value << " } ] } ] }\n";
        try {
            // The load has to throw; coming back from it is recorded as a failure and the next
            // case still runs.
            engine.loadSceneNow("S");
            ADD_FAILURE() << "loaded";
        } catch (const dt::SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    std::error_code ec;
    // With an error code passed in, a folder that cannot be removed does not raise a filesystem
    // error and fail the test.
    fs::remove_all(root, ec);
}

// Answers come from the network's thread and reach the handlers on the main thread.
TEST_F(KitTest, SimulatedLoadsAnswerFromTheNetworksThreadOnTheMainThread) {
    struct Case {
        dt::SimulatedAdSettings settings;
        Trail expected;
    };
    // Rates of 0 and 1 leave nothing to chance. The third case has both at 1 and still fails,
    // because failure is decided first; the last has a latency of 30 s but answers at once because
    // ads are off.
    const Case cases[] = {
        {{1, 0, 0, false}, {"ad loaded"}},
        {{0, 0, 0, false}, {"ad failed: No fill"}},
        {{1, 1, 0, false}, {"ad failed: Network error"}},
        {{1, 0, 30, true}, {"ad failed: Ads are off"}},
    };
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        auto simulated = install(std::make_shared<dt::SimulatedAdNetwork>());
        simulated->applySettingsFile(c.settings);
        SCOPED_TRACE(simulated->describe());
        auto ad = kit().createInterstitial("unit");
        record(*ad, "ad");
        // Starts false, so the check at the end also fails if neither handler ran.
        bool onMain = false;
        ad->onAdLoaded.subscribe([&] { onMain = std::this_thread::get_id() == mainThread; });
        ad->onAdFailedToLoad.subscribe([&](const std::string&) { onMain = std::this_thread::get_id() == mainThread; });
        ad->loadAd({});
        // Blocks until the network's thread has queued its answer. The empty trail after it shows
        // that queuing alone does not call the handlers; the next frame does.
        simulated->events().waitForEvents();
        EXPECT_EQ(take(), Trail{}) << "answers wait for the frame";
        frames(1);
        EXPECT_EQ(take(), c.expected);
        EXPECT_TRUE(onMain);
    }
}

// A house interstitial gets its close button (and the back key) after 2 s of real time; a
// house video counts down 5 s, reports 10 coins and can be closed all along.
TEST_F(KitTest, HouseAdsRunByThemselvesAndCloseThroughTheirButton) {
    auto simulated = install(std::make_shared<dt::SimulatedAdNetwork>());
    simulated->applySettingsFile({1, 0, 0, false});
    auto ad = kit().createInterstitial("unit");
    auto video = kit().rewardedVideo();
    record(*ad, "ad");
    record(*video, "video");
    ad->loadAd({});
    video->loadAd({}, "video-unit");
    // The two answers may arrive together or one after the other, so the loop waits and runs a
    // frame until both ads are loaded.
    while (!ad->isLoaded() || !video->isLoaded()) {
        simulated->events().waitForEvents();
        frames(1);
    }
    take();

    auto backKey = [&] {
        engine->injectInput().backPressed = true;
        frames(1);
    };
    ad->show();
    frames(1);
    // With the opening frame this is 115 frames, about 1.92 s, so the back key is tried just
    // before the 2 s border. That key's own frame and the 0.2 s below bring it to 128 frames,
    // about 2.13 s.
    seconds(1.9);
    EXPECT_FALSE(shown("FullScreen/CloseButton"));
    backKey();
    EXPECT_TRUE(shown("FullScreen")) << "not closable yet";
    seconds(0.2);
    EXPECT_TRUE(shown("FullScreen/CloseButton"));
    // Tapping the picture reports that the player left but keeps the ad up; the back key, ignored
    // earlier, now closes it.
    press("AdKit/HouseAds/FullScreen/Art");
    backKey();
    EXPECT_FALSE(shown("FullScreen"));
    frames(1);
    EXPECT_EQ(take(), (Trail{"paused", "ad opening", "ad left", "resumed", "ad closed"}));

    video->show();
    frames(1);
    EXPECT_TRUE(shown("FullScreen/CloseButton"));
    auto countdown = [&] { return engine->find("AdKit/HouseAds/FullScreen/Countdown")->getComponent<dt::Text>()->text; };
    EXPECT_EQ(countdown(), "Reward in 5");
    // After 4.5 s half a second remains, and the text shows 1, so the countdown rounds up. Another
    // 0.6 s passes the 5 s mark.
    seconds(4.5);
    EXPECT_EQ(countdown(), "Reward in 1");
    seconds(0.6);
    EXPECT_EQ(countdown(), "Reward earned");
    press("AdKit/HouseAds/FullScreen/CloseButton");
    // The reward was earned by the countdown before the button was pressed, so it stands ahead of
    // the resume and the close. The two frames run by `press` are enough for the closed event to
    // arrive.
    EXPECT_EQ(take(), (Trail{"paused", "video opening", "video started", "video rewarded 10 coins", "resumed", "video closed"}));
}

}  // namespace
}  // namespace ads_test
