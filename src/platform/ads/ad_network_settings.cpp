/*
 * Reads the simulated network's settings from scene JSON, refusing numbers out of range while
 * loading, and passes them to the current kit when the component is created. The kit has to be
 * installed by then; otherwise, or with another kind of network, the values go unused.
 */
#include "ad_network_settings.h"

#include "../engine.h"
#include "../field_codec.h"
#include "ad_kit_host.h"
#include "simulated_ad_network.h"

namespace dt {

void FieldCodec<AdShare>::read(AdShare& out, const nlohmann::json& v, LoadContext& ctx) {
    const double d = codec::number(v, ctx);
    // The negated range test also refuses NaN, for which both comparisons are false; 0 and 1
    // themselves pass.
    if (!(d >= 0 && d <= 1)) ctx.fail("expected a share from 0 to 1, found " + describeJson(v));
    out.value = d;
}

void FieldCodec<AdSeconds>::read(AdSeconds& out, const nlohmann::json& v, LoadContext& ctx) {
    const double d = codec::number(v, ctx);
    if (!(d >= 0 && d <= 3600)) ctx.fail("expected a number of seconds from 0 to 3600, found " + describeJson(v));
    out.value = d;
}

SimulatedAdSettings AdNetworkSettings::settings() const {
    // Positional values: the order must match the fields of SimulatedAdSettings, and swapping the
    // two rates would still compile.
    return {fillRate.value, failureRate.value, latencySeconds.value, off};
}

void AdNetworkSettings::onCreated() {
    auto* network = dynamic_cast<SimulatedAdNetwork*>(currentAdKit());
    if (!network) return;
    network->applySettingsFile(settings());
    engine().log().line("Ad kit: " + network->describe());
}

void AdNetworkSettings::reflect(TypeBuilder<AdNetworkSettings>& t) {
    t.field("fillRate", &AdNetworkSettings::fillRate)
        .field("failureRate", &AdNetworkSettings::failureRate)
        .field("latencySeconds", &AdNetworkSettings::latencySeconds)
        .field("off", &AdNetworkSettings::off);
}

}  // namespace dt
