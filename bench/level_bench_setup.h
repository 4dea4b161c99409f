#pragma once
// Shared set-up of the level benchmarks: the real game content on the headless backend, a
// throw-away data folder with the tutorial already seen, started at a level scene.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/content_roots.h"
#include "game/register_game.h"
#include "platform/camera.h"
#include "platform/catalogue.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs.h"

namespace level_bench {

struct LevelEngine {
    std::filesystem::path dataDir;
    std::unique_ptr<dt::Engine> engine;

    LevelEngine() {
        game::registerGameComponents();
        std::string pattern = (std::filesystem::temp_directory_path() / "dt-bench-XXXXXX").string();
        dataDir = ::mkdtemp(pattern.data());
        dt::EngineConfig config;
        config.contentRoots = app::contentRoots({});
        config.dataDir = dataDir.string();
        engine = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine->log().setEcho(false);
        if (engine->catalogue().entries().empty())
            engine->catalogue() = dt::Catalogue::load(engine->resolveContent("catalogue.json"));
        engine->prefs().setInt("isTutorialGameDone", 1);
    }
    ~LevelEngine() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void start(const std::string& sceneName) {
        scene = sceneName;
        engine->startAt(scene);
        frame();
    }
    void frame() { engine->frame(dt::HeadlessBackend::kFrameSeconds); }

    // A primary press at a screen point, judged by the next frame.
    void press(dt::Vec2 screen) {
        dt::InputState& in = engine->injectInput();
        in.primaryPosition = screen;
        in.primaryDown = in.primaryHeld = true;
    }
    // Lets go of any press and starts the level afresh, outside the timing.
    void restartUntimed(benchmark::State& state) {
        state.PauseTiming();
        engine->injectInput().primaryDown = engine->injectInput().primaryHeld = false;
        engine->loadSceneNow(scene);
        frame();
        state.ResumeTiming();
    }
    // Screen points of the left picture's difference objects, in hierarchy order.
    std::vector<dt::Vec2> differencePoints() const {
        std::vector<dt::Vec2> points;
        for (auto& c : engine->find("ObjFirst")->children())
            points.push_back(engine->mainCamera()->worldToScreen(c->getComponent<dt::BoxCollider2D>()->worldBox().center()));
        return points;
    }

    std::string scene;
};

// Frames with a find: the level's 15 finds per round, the level rebuilt between rounds
// outside the timing.
inline void findEveryDifferencePerRound(benchmark::State& state, const std::string& sceneName) {
    LevelEngine le;
    le.start(sceneName);
    const std::vector<dt::Vec2> points = le.differencePoints();
    for (auto _ : state) {
        for (dt::Vec2 p : points) {
            le.press(p);
            le.frame();
        }
        le.restartUntimed(state);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(points.size()));
}

}  // namespace level_bench
