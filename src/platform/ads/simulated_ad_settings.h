#pragma once
// How the simulated network behaves: how many loads bring an ad, how many fail on the way,
// how long an answer takes, or no network at all. The deployment settings file gives the
// values (ad_network_settings.h); `--ads` on the command line overrides them term by term:
//
//   --ads fill            every load brings an ad (fill rate 1, no failures)
//   --ads no-fill         no load brings one (fill rate 0): "No fill"
//   --ads off             no network: every load fails at once, "Ads are off"
//   --ads slow=3          answers take 3 s
//   --ads fill-rate=0.5,failure-rate=0.1,slow=2
#include <optional>
#include <string>
#include <string_view>

namespace dt {

struct SimulatedAdSettings {
    double fillRate = 1;        // share of answered loads that bring an ad
    double failureRate = 0;     // share of loads that fail with a network error
    double latencySeconds = 1;  // how long a load takes to answer
    bool off = false;           // no network: every load fails at once
};

// The terms given on the command line; each replaces the file's value for that setting.
struct SimulatedAdOverrides {
    std::optional<double> fillRate, failureRate, latencySeconds;
    std::optional<bool> off;
    SimulatedAdSettings appliedTo(SimulatedAdSettings base) const;
};

// Reads the text of `--ads`: terms separated by commas, applied left to right. Returns
// nullopt with `error` naming the term at fault.
std::optional<SimulatedAdOverrides> parseAdsOption(std::string_view text, std::string& error);
const char* adsOptionTerms();  // "fill, no-fill, off, slow=SECONDS, fill-rate=P, failure-rate=P"

// The answer to one load, from two rolls uniform in [0, 1): the first decides a network
// failure (below failureRate), the second the fill (below fillRate).
struct SimulatedAnswer {
    double delaySeconds = 0;
    bool filled = false;
    std::string message;  // "No fill", "Network error", "Ads are off"
};
SimulatedAnswer decideAnswer(const SimulatedAdSettings& settings, double failureRoll, double fillRoll);

// "fill rate 1, failure rate 0, answers after 1.5 s" or "off".
std::string describeSettings(const SimulatedAdSettings& settings);

}  // namespace dt
