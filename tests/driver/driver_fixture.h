#pragma once
// An engine on the headless backend with the small "DriverRoom" scene loaded, and a Driver
// to run script texts against it. The room's `Tally` component counts button presses and
// reports where world taps land, so scripts have something to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "../scratch_dir.h"
#include "app/driver.h"
#include "app/game_start.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/ui/text.h"

namespace driver_test {

class Tally : public dt::ComponentOf<Tally> {
public:
    dt::CompRef<dt::Text> label, result;
    dt::CompRef<dt::AudioSource> click;
    int count = 0;

    void Add() {
        show(count + 1);
        if (click) click->play();
    }
    void AddMany(int n) { show(count + n); }
    void Save() { engine().prefs().setInt("tally", count); }

    // A press that is not over the UI is judged against the colliders, as a level does.
    void onFrame() override {
        const dt::InputState& in = engine().input();
        if (!in.primaryDown) return;
        std::string what = "ui";
        if (!engine().isPointerOverUi(in.primaryFingerId)) {
            dt::Vec3 world = engine().mainCamera()->screenToWorld(in.primaryPosition);
            dt::BoxCollider2D* hit = dt::overlapPoint(engine(), world.xy());
            what = hit ? "hit " + hit->object().name() : "miss";
        }
        result->text = what;
    }
    void onAppQuit() override { engine().prefs().setInt("savedAtQuit", count); }

    static void reflect(dt::TypeBuilder<Tally>& t) {
        t.field("label", &Tally::label)
            .field("result", &Tally::result)
            .field("click", &Tally::click)
            .op("Add", &Tally::Add)
            .op("AddMany", &Tally::AddMany)
            .op("Save", &Tally::Save);
    }

private:
    void show(int n) {
        count = n;
        label->text = std::to_string(n);
    }
};

struct DriverRun {
    int status = -1;
    std::string out, err;
};

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = scratch_.path().string();
        dt::registerEngineComponents();
        dt::registry().add<Tally>("Tally");
        dt::EngineConfig config;
        config.contentRoots = {DT_TEST_FIXTURES "/driver"};
        config.dataDir = dataDir;
        engine = std::make_unique<dt::Engine>(config, std::make_unique<dt::HeadlessBackend>());
        engine->log().setEcho(false);
        app::loadCatalogue(*engine);
        engine->loadSceneNow("DriverRoom");
    }
    void TearDown() override { engine.reset(); }

    DriverRun run(std::string_view script) {
        std::ostringstream out, err;
        app::Driver driver(*engine, out, err);
        int status = driver.runText(script);
        return {status, out.str(), err.str()};
    }

    ScratchDir scratch_{"driver"};
    std::string dataDir;
    std::unique_ptr<dt::Engine> engine;
};

}  // namespace driver_test
