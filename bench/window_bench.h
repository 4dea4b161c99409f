#pragma once
// The game in the real window, for the window benchmarks: SDL's software renderer at a given
// size, a scratch data folder of its own (gone with the object), the tutorial marked done,
// and clicks sent through the window's own event queue as a player's are (input written
// straight into the engine is overwritten by the window's next poll). DT_BENCH_LOG=1 echoes
// the game's log.
#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/content_roots.h"
#include "game/register_game.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_backend.h"

class WindowBench {
public:
    WindowBench(const char* name, int width, int height, bool vsync) {
        game::registerGameComponents();
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string("dt-") + name + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) fail("cannot make a scratch folder from " + pattern);
        dataDir_ = pattern;
        dt::WindowOptions options;
        options.width = width;
        options.height = height;
        options.vsync = vsync;
        options.softwareRenderer = true;
        std::string error;
        auto backend = dt::makeSdlBackend(options, &error);
        if (!backend) fail(error);
        window_ = static_cast<dt::sdl::SdlBackend*>(backend.get());
        dt::EngineConfig config;
        config.contentRoots = app::contentRoots({});
        config.dataDir = dataDir_.string();
        engine_ = std::make_unique<dt::Engine>(std::move(config), std::move(backend));
        engine_->log().setEcho(std::getenv("DT_BENCH_LOG") != nullptr);
        engine_->catalogue() = dt::Catalogue::load(engine_->resolveContent("catalogue.json"));
        engine_->prefs().setInt("isTutorialGameDone", 1);
    }
    ~WindowBench() {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    dt::Engine& engine() { return *engine_; }
    dt::sdl::SdlBackend& window() { return *window_; }

    // A click at a point of the game's screen: pressed, one frame, released, one frame.
    template <class Frame>
    void click(dt::Vec2 logical, Frame&& frame) {
        const dt::sdl::Letterbox& box = window_->letterbox();
        const dt::Vec2 out = box.toOutput(logical);
        const int x = static_cast<int>(out.x * box.windowSize.x / box.outputSize.x);
        const int y = static_cast<int>(out.y * box.windowSize.y / box.outputSize.y);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            frame();
        }
    }

private:
    [[noreturn]] static void fail(const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::exit(1);
    }
    std::filesystem::path dataDir_;
    dt::sdl::SdlBackend* window_ = nullptr;
    std::unique_ptr<dt::Engine> engine_;
};
