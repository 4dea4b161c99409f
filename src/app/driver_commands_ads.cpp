// The scripted ad network from a script:
//   ad-kit fill | fail [MESSAGE] | none | slow SECONDS   what loads asked for from now on do
//   ad-kit close                                        the player closes the ad on screen
//   ad-kit reward AMOUNT TYPE                           the video on screen earns its reward
// Answers and closes reach the game at the next frame, as a network's events do.
#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/ads/ad_kit.h"
#include "platform/ads/scripted_ad_network.h"

namespace app {

namespace {

constexpr const char* kUsage = "ad-kit fill|fail [MESSAGE]|none|slow SECONDS|close|reward AMOUNT TYPE";

CommandResult adKit(Driver&, const ScriptLine& l) {
    auto* network = dynamic_cast<dt::ScriptedAdNetwork*>(&dt::adKit());
    if (!network) return CommandResult::failed("the scripted ad network", "another network");
    const std::string& mode = l.args[0];
    const std::size_t extra = l.args.size() - 1;
    auto words = [&](std::size_t n) { return extra == n; };

    if (mode == "fill" && words(0)) {
        network->fill();
    } else if (mode == "fail" && extra <= 1) {
        network->fail(extra ? l.args[1] : dt::ScriptedAdNetwork::kDefaultFailure);
    } else if (mode == "none" && words(0)) {
        network->none();
    } else if (mode == "slow" && words(1)) {
        double seconds = 0;
        if (!readNumber(l.args[1], seconds) || seconds < 0 || seconds > 86400)
            return CommandResult::malformed("SECONDS must be a number from 0 to 86400");
        network->slow(seconds);
    } else if (mode == "close" && words(0)) {
        if (!network->closeShownAd()) return CommandResult::failed("an ad on screen to close", "none");
    } else if (mode == "reward" && words(2)) {
        double amount = 0;
        if (!readNumber(l.args[1], amount)) return CommandResult::malformed("AMOUNT must be a number");
        if (!network->rewardShownVideo({l.args[2], amount})) {
            const dt::Ad* shown = network->shownAd();
            return CommandResult::failed("a rewarded video on screen", shown ? dt::adFormatName(shown->format()) : "none");
        }
    } else {
        return CommandResult::malformed("unknown mode or wrong number of words");
    }
    return CommandResult::ok();
}

}  // namespace

void addAdKitCommands(CommandTable& table) { table.add("ad-kit", {kUsage, 1, 3, -1, adKit}); }

}  // namespace app
