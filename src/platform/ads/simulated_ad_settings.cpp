/*
 * Parses the `--ads` terms into optional overrides, lays them over a base set of settings, and
 * decides a load's answer from two rolls handed in by the caller. It keeps no state and draws no
 * random numbers, so the same input gives the same result. An override left unset keeps the base
 * value: slow=3 alone changes neither rate.
 */
#include "simulated_ad_settings.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace dt {

namespace {

constexpr double kMaxLatency = 3600;  // an hour: anything longer is surely a typo

// True only if the whole text is one finite number. from_chars stops at the first character it
// can't use, so "3s" reads 3 but leaves p before end and is refused; isfinite refuses "inf" and
// "nan", which from_chars accepts.
bool readNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end && std::isfinite(out);
}

}  // namespace

SimulatedAdSettings SimulatedAdOverrides::appliedTo(SimulatedAdSettings base) const {
    if (fillRate) base.fillRate = *fillRate;
    if (failureRate) base.failureRate = *failureRate;
    if (latencySeconds) base.latencySeconds = *latencySeconds;
    if (off) base.off = *off;
    return base;
}

const char* adsOptionTerms() { return "fill, no-fill, off, slow=SECONDS, fill-rate=P, failure-rate=P"; }

std::optional<SimulatedAdOverrides> parseAdsOption(std::string_view text, std::string& error) {
    SimulatedAdOverrides out;
    auto bad = [&](std::string_view term, const std::string& why) {
        error = "--ads: \"" + std::string(term) + "\" " + why;
        return std::nullopt;
    };
    if (text.empty()) return bad(text, std::string("is empty; give one or more of ") + adsOptionTerms());
    std::size_t start = 0;
    // With <= a trailing comma yields a last, empty term, which is refused as unknown. For
    // "fill,slow=3" (11 characters) the terms start at 0 and 5, then start becomes 12 and the loop
    // ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view term = text.substr(start, comma - start);
        start = comma + 1;

        const std::size_t eq = term.find('=');
        const std::string_view key = term.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : term.substr(eq + 1);
        const bool hasValue = eq != std::string_view::npos;
        if (key == "fill" || key == "no-fill" || key == "off") {
            if (hasValue) return bad(term, "takes no value");
            // Both fill and no-fill clear off, so they also override an off in the settings file,
            // and "off,fill" ends switched on.
            if (key == "fill") {
                out.fillRate = 1;
                out.failureRate = 0;
                out.off = false;
            } else if (key == "no-fill") {
                // The failure rate is left alone, so some loads can still end as network errors.
                out.fillRate = 0;
                out.off = false;
            } else {
                out.off = true;
            }
            continue;
        }
        double v = 0;
        if (key == "slow") {
            if (!readNumber(value, v) || v < 0 || v > kMaxLatency)
                return bad(term, "needs a number of seconds from 0 to 3600 (slow=3)");
            out.latencySeconds = v;
        } else if (key == "fill-rate" || key == "failure-rate") {
            if (!readNumber(value, v) || v < 0 || v > 1) return bad(term, "needs a share from 0 to 1 (" + std::string(key) + "=0.5)");
            (key == "fill-rate" ? out.fillRate : out.failureRate) = v;
        } else {
            return bad(term, std::string("is not a setting; use ") + adsOptionTerms());
        }
    }
    return out;
}

SimulatedAnswer decideAnswer(const SimulatedAdSettings& s, double failureRoll, double fillRoll) {
    if (s.off) return {0, false, "Ads are off"};
    // Failure is tested first, so the fill rate applies to the loads that got through: failure
    // rate 0.1 and fill rate 0.5 fill about 45% of all loads. The strict < with rolls below 1
    // makes a rate of 0 never match and a rate of 1 always match.
    if (failureRoll < s.failureRate) return {s.latencySeconds, false, "Network error"};
    if (fillRoll < s.fillRate) return {s.latencySeconds, true, {}};
    return {s.latencySeconds, false, "No fill"};
}

std::string describeSettings(const SimulatedAdSettings& s) {
    if (s.off) return "off";
    std::ostringstream out;
    out << "fill rate " << s.fillRate << ", failure rate " << s.failureRate << ", answers after " << s.latencySeconds
        << " s";
    return out.str();
}

}  // namespace dt
