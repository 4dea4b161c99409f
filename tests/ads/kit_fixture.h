/*
 * Tests drive the engine by hand: they call the kit, advance a fixed number of frames, then
 * compare what `take` returns with an expected list. The probe and the recorded handlers append to
 * one shared list, so the order of entries is the order of the callbacks across all recorded ads.
 * `SetUp` empties that list before it builds an engine, which keeps one test's events out of the
 * next. Nothing moves between frames by itself, so waits are counted in frames and not in wall
 * time.
 */
#pragma once
// A bare headless engine with an ad kit installed and a trail of what happened, in order:
// the app's background and foreground events (from a probe component) and whatever ad
// events a test subscribes with `record`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "app/content_roots.h"
#include "platform/ads/ad_kit.h"
#include "platform/ads/ad_kit_host.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"

namespace ads_test {

namespace fs = std::filesystem;

// Being inline, the function has one static list for the whole program, so handlers and tests in
// different source files see the same entries.
inline std::vector<std::string>& trail() {
    static std::vector<std::string> t;
    return t;
}

class AppProbe : public dt::ComponentOf<AppProbe> {
public:
    void onAppPaused() override { trail().push_back("paused"); }
    void onAppResumed() override { trail().push_back("resumed"); }
    static void reflect(dt::TypeBuilder<AppProbe>&) {}
};

class KitTest : public ::testing::Test {
protected:
    // The probe's type is registered before it is added to an object, and the network is installed
    // before the first frame runs. That one frame leaves game time at 1/60 s, which a test relies
    // on.
    void SetUp() override {
        trail().clear();
        dt::registry().add<AppProbe>("AppProbe");
        dt::EngineConfig config;
        config.contentRoots = app::contentRoots({});
        config.dataDir = dataDir.string();
        engine = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine->log().setEcho(false);
        install(std::make_shared<dt::ScriptedAdNetwork>());
        engine->createObject("Probe")->addComponent<AppProbe>();
        frames(1);
    }
    void TearDown() override { engine.reset(); }

    template <class Network>
    std::shared_ptr<Network> install(std::shared_ptr<Network> n) {
        dt::installAdKit(*engine, n);
        // The cast gives null for any other kind of network, so `network` may be used only while a
        // scripted one is installed.
        network = std::dynamic_pointer_cast<dt::ScriptedAdNetwork>(n);
        return n;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(dt::HeadlessBackend::kFrameSeconds);
    }
    // Assumes 60 frames a second and rounds to the nearest frame: 1.95 s gives 117 frames, 1.0 /
    // 60 gives one.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // Subscribes every event of an ad to the trail, as "<name> <event>".
    static void record(dt::InterstitialAd& ad, const std::string& name) {
        ad.onAdLoaded.subscribe([name] { trail().push_back(name + " loaded"); });
        ad.onAdFailedToLoad.subscribe([name](const std::string& m) { trail().push_back(name + " failed: " + m); });
        ad.onAdOpening.subscribe([name] { trail().push_back(name + " opening"); });
        ad.onAdClosed.subscribe([name] { trail().push_back(name + " closed"); });
        ad.onAdLeavingApplication.subscribe([name] { trail().push_back(name + " left"); });
    }
    static void record(dt::RewardedVideoAd& ad, const std::string& name) {
        ad.onAdLoaded.subscribe([name] { trail().push_back(name + " loaded"); });
        ad.onAdFailedToLoad.subscribe([name](const std::string& m) { trail().push_back(name + " failed: " + m); });
        ad.onAdOpening.subscribe([name] { trail().push_back(name + " opening"); });
        ad.onAdStarted.subscribe([name] { trail().push_back(name + " started"); });
        ad.onAdRewarded.subscribe([name](const dt::AdReward& r) {
            std::ostringstream s;
            s << name << " rewarded " << r.amount << ' ' << r.type;
            trail().push_back(s.str());
        });
        ad.onAdClosed.subscribe([name] { trail().push_back(name + " closed"); });
    }
    static void record(dt::BannerAd& ad, const std::string& name) {
        ad.onAdLoaded.subscribe([name] { trail().push_back(name + " loaded"); });
        ad.onAdFailedToLoad.subscribe([name](const std::string& m) { trail().push_back(name + " failed: " + m); });
    }
    // The trail since the last call.
    static std::vector<std::string> take() {
        std::vector<std::string> t;
        t.swap(trail());
        return t;
    }

    dt::AdKit& kit() { return dt::adKit(); }
    // False both for a part that does not exist and for one that is inactive or under an inactive
    // parent.
    bool shown(const std::string& part) {
        dt::SceneObject* o = engine->find("AdKit/HouseAds/" + part);
        return o && o->activeInHierarchy();
    }
    // A tap at the centre of a UI object, through the engine's input path.
    void press(const std::string& path) {
        dt::SceneObject* o = engine->find(path);
        ASSERT_NE(o, nullptr) << path;
        dt::InputState& in = engine->injectInput();
        // Press and release go into separate frames, so a tap costs the test two frames of time.
        in.primaryPosition = engine->uiObjectScreenCenter(*o);
        in.primaryFingerId = -1;
        in.primaryDown = in.primaryHeld = true;
        frames(1);
        in.primaryHeld = false;
        in.primaryUp = true;
        frames(1);
    }

    // Declared first because `dataDir` is initialised from it; members are destroyed in reverse,
    // so the folder object also outlives the engine.
    ScratchDir scratch_{"ads"};
    const fs::path dataDir = scratch_.path();
    std::unique_ptr<dt::Engine> engine;
    std::shared_ptr<dt::ScriptedAdNetwork> network;  // null while another network is installed
};

using Trail = std::vector<std::string>;

}  // namespace ads_test
