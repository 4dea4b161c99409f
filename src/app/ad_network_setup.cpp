/*
 * Chooses the ad network by run mode and installs it on the engine: scripted for headless runs,
 * simulated otherwise, with the ads option laid over its settings.
 */
#include "app/ad_network_setup.h"

#include <memory>
#include <stdexcept>

#include "app/command_line.h"
#include "platform/ads/ad_kit_host.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/ads/simulated_ad_network.h"
#include "platform/engine.h"

namespace app {

void installAdNetwork(dt::Engine& engine, const Options& options) {
    if (options.mode == Mode::Headless) {
        auto scripted = std::make_shared<dt::ScriptedAdNetwork>();
        // Set before the kit receives the network, so loads fail from the start.
        scripted->fail();
        dt::installAdKit(engine, std::move(scripted));
        return;
    }
    // Stays default-constructed when no ads option was given.
    dt::SimulatedAdOverrides overrides;
    if (!options.ads.empty()) {
        std::string error;
        auto parsed = dt::parseAdsOption(options.ads, error);
        if (!parsed) throw std::invalid_argument(error);  // checked when the command line was read
        overrides = *parsed;
    }
    dt::installAdKit(engine, std::make_shared<dt::SimulatedAdNetwork>(overrides));
}

}  // namespace app
