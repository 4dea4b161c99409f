#include "sdl_app.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "../compat/frame_loop.h"
#include "../compat/page_status.h"
#include "../engine.h"
#include "sdl_backend.h"

namespace dt {

std::unique_ptr<Backend> makeSdlBackend(const WindowOptions& options, std::string* error) {
    return sdl::SdlBackend::create(options, error);
}

namespace {

// What the frame loop keeps between frames. It owns all of it (a web page's loop outlives
// the call that started it), but the engine.
struct WindowRun {
    Engine* engine;
    sdl::SdlBackend* window;
    std::vector<std::pair<double, std::string>> shots;  // in the order they fall due
    double exitAfterSeconds;
    double start;
    size_t nextShot = 0;
    bool failed = false;

    bool frame() {
        const double t = window->now() - start;
        // One screenshot per drawn frame; a later one waits for the next frame.
        const bool shooting = nextShot < shots.size() && shots[nextShot].first <= t;
        if (shooting) window->requestScreenshot(shots[nextShot].second);
        // Exit once its moment has come and every screenshot due by then is taken; later
        // ones are never reached.
        const size_t after = shooting ? nextShot + 1 : nextShot;
        const bool exitNow = exitAfterSeconds >= 0 && t >= exitAfterSeconds &&
                             !(after < shots.size() && shots[after].first <= exitAfterSeconds);
        if (!engine->frame()) return false;
        if (shooting && !window->screenshotPending()) {
            failed = failed || !window->lastScreenshotOk();
            ++nextShot;
        }
        if (exitNow) {
            engine->quitApp();
            return false;
        }
        return !window->quitAsked() && !engine->quitting();
    }

    // Between frames the window sleeps until something is due; a screenshot or the exit
    // is due at its moment.
    void pace() {
        double deadline = std::numeric_limits<double>::infinity();
        if (nextShot < shots.size()) deadline = start + shots[nextShot].first;
        if (exitAfterSeconds >= 0) deadline = std::min(deadline, start + exitAfterSeconds);
        window->waitForNextFrame(*engine, deadline);
    }
};

}  // namespace

int runWindowed(Engine& engine, const WindowOptions& options) {
    auto* window = dynamic_cast<sdl::SdlBackend*>(&engine.backend());
    if (!window) {
        engine.log().line("runWindowed: the engine was not made with makeSdlBackend");
        return 1;
    }
    // Screenshots in the order they fall due; the exit one last at its moment.
    std::vector<std::pair<double, std::string>> shots = options.screenshotsAt;
    if (!options.screenshotPath.empty())
        shots.emplace_back(options.exitAfterSeconds >= 0 ? options.exitAfterSeconds : 0.0, options.screenshotPath);
    std::stable_sort(shots.begin(), shots.end(), [](auto& a, auto& b) { return a.first < b.first; });

    // Pictures of the scene already built, and of every scene loaded from now on, are
    // decoded ahead of its first drawn frame.
    window->setIcon(engine.resolveContent("ui/app_icon.webp"));
    window->restoreWindowState(engine.prefs(), options);
    window->preload(engine);
    compat::sceneStarted(engine.activeSceneName());
    Engine* e = &engine;
    engine.sceneLoadedListeners.push_back([window, e](const std::string& name) {
        window->preload(*e);
        compat::sceneStarted(name);
    });

    auto run = std::make_shared<WindowRun>(
        WindowRun{&engine, window, std::move(shots), options.exitAfterSeconds, window->now()});
    compat::runFrameLoop([run] { return run->frame(); }, [run] { run->pace(); });
    window->rememberWindowState(engine.prefs());
    const double ran = window->now() - run->start;
    engine.log().line("window: " + std::to_string(engine.clock().frameCount) + " frames run, " +
                      std::to_string(window->framesDrawn()) + " drawn in " + std::to_string(int(ran)) + " s");
    return run->failed ? 1 : 0;
}

}  // namespace dt
