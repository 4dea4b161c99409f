// The ad settings on the command line and the driver's ad-kit command: what they accept and
// how they refuse.
#include <sstream>

#include "app/command_line.h"
#include "app/driver.h"
#include "kit_fixture.h"

namespace ads_test {
namespace {

// Each row fills either ads or error and leaves the other null, which tells the loop whether
// parsing should succeed or throw. Both spellings, "--ads VALUE" and "--ads=VALUE", must give the
// same kind of result.
TEST(AdsOption, TheWindowTakesItAndBadSettingsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* ads;    // what the options hold, or null
        const char* error;  // the usage error, or null
    };
    const Case cases[] = {
        {{"--ads", "no-fill"}, "no-fill", nullptr},
        {{"--ads=slow=3,fill-rate=0.5"}, "slow=3,fill-rate=0.5", nullptr},
        {{"--ads", "sometimes"}, nullptr, "--ads: \"sometimes\" is not a setting; use fill, no-fill, off"},
        {{"--ads", "slow=-3"}, nullptr, "--ads: \"slow=-3\" needs a number of seconds from 0 to 3600 (slow=3)"},
        {{"--ads", "fill", "--ads", "off"}, nullptr, "--ads is given twice"},
        {{"--headless", "--script", "-", "--ads", "fill"}, nullptr, "--ads cannot be used with --headless"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        try {
            app::Options o = app::parseCommandLine(c.args);
            // Getting here on a row that expects an error means the bad setting was accepted. A
            // failed ASSERT ends the test, so later rows do not run.
            ASSERT_NE(c.ads, nullptr);
            EXPECT_EQ(o.ads, c.ads);
        } catch (const app::UsageError& e) {
            ASSERT_NE(c.error, nullptr) << e.what();
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // message may go on after the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

TEST_F(KitTest, TheDriversAdKitCommandSetsModesAndStandsInForThePlayer) {
    struct Case {
        const char* script;
        // 0 when the script ran, 1 when a well-formed command did not find the ad it needs on
        // screen, 2 when the command's words cannot be accepted.
        int status;
        const char* err;  // the start of what the driver says, or ""
    };
    const Case cases[] = {
        {"ad-kit none\nad-kit slow 2.5\nad-kit fail \"Out of ads\"\nad-kit fail\nad-kit fill\n", 0, ""},
        {"ad-kit close\n", 1, "line 1: ad-kit close: expected an ad on screen to close, found none"},
        {"ad-kit reward 10 coins\n", 1, "line 1: ad-kit reward 10 coins: expected a rewarded video on screen, found none"},
        {"ad-kit slow soon\n", 2, "line 1: ad-kit slow soon: SECONDS must be a number from 0 to 86400"},
        {"ad-kit reward ten coins\n", 2, "line 1: ad-kit reward ten coins: AMOUNT must be a number"},
        {"ad-kit fly\n", 2, "line 1: ad-kit fly: unknown mode or wrong number of words"},
        {"ad-kit fill now\n", 2, "line 1: ad-kit fill now: unknown mode or wrong number of words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream out, err;
        // Each script gets a new driver but the same engine and network, so the mode set by one
        // row carries over to the next.
        app::Driver driver(*engine, out, err);
        EXPECT_EQ(driver.runText(c.script), c.status);
        EXPECT_EQ(err.str().rfind(c.err, 0), 0u) << err.str();
    }
    // The first script ends with "ad-kit fill", and the refused commands after it must leave that
    // mode in place.
    EXPECT_EQ(network->mode(), dt::ScriptedAdNetwork::Mode::Fill);

    // The player's moves, on an interstitial that is up.
    auto ad = kit().createInterstitial("unit");
    record(*ad, "ad");
    ad->loadAd({});
    // The frame lets the loaded event arrive before show is called.
    frames(1);
    ad->show();
    frames(1);
    std::ostringstream out, err;
    app::Driver driver(*engine, out, err);
    // A reward needs a rewarded video, so it is refused here with status 1; the interstitial stays
    // up for the close below.
    EXPECT_EQ(driver.runText("ad-kit reward 10 coins\n"), 1);
    EXPECT_NE(err.str().find("expected a rewarded video on screen, found interstitial"), std::string::npos) << err.str();
    EXPECT_EQ(driver.runText("ad-kit close\nframes 1\n"), 0);
    // The order matters: the app pauses before the opening is reported and resumes before the
    // close is. The refused reward leaves no entry.
    EXPECT_EQ(take(), (Trail{"ad loaded", "paused", "ad opening", "resumed", "ad closed"}));
}

}  // namespace
}  // namespace ads_test
