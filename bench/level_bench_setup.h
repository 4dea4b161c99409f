#pragma once
// Shared set-up of the level benchmarks: the real game content on the headless backend, a
// throw-away data folder with the tutorial already seen, started at a level scene.
#include <filesystem>
#include <memory>
#include <string>

#include "app/content_roots.h"
#include "game/register_game.h"
#include "platform/catalogue.h"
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
    void start(const std::string& scene) {
        engine->startAt(scene);
        frame();
    }
    void frame() { engine->frame(dt::HeadlessBackend::kFrameSeconds); }
};

}  // namespace level_bench
