#pragma once
// The simulated network's deployment settings, as a component of the settings file
// (content/settings.json, part of the first scene):
//
//   { "type": "AdNetworkSettings", "fillRate": 1, "failureRate": 0, "latencySeconds": 1.5, "off": false }
//
// When created it hands them to the engine's kit if that is the simulated network (the
// scripted one ignores them); `--ads` terms given on the command line still win. A share
// outside 0..1 or a negative time fails the scene load with its file and line.
#include "../component.h"
#include "../registry.h"
#include "simulated_ad_settings.h"

namespace dt {

struct AdShare {  // 0..1
    double value = 0;
};
struct AdSeconds {  // 0 or more
    double value = 0;
};
template <>
struct FieldCodec<AdShare> {
    static void read(AdShare& out, const nlohmann::json& v, LoadContext& ctx);
};
template <>
struct FieldCodec<AdSeconds> {
    static void read(AdSeconds& out, const nlohmann::json& v, LoadContext& ctx);
};

class AdNetworkSettings : public ComponentOf<AdNetworkSettings> {
public:
    AdShare fillRate{1};
    AdShare failureRate{0};
    AdSeconds latencySeconds{1};
    bool off = false;

    SimulatedAdSettings settings() const;
    void onCreated() override;
    static void reflect(TypeBuilder<AdNetworkSettings>& t);
};

}  // namespace dt
