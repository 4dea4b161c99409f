// The frame of a level's end in the real window (SDL, 1920x1080, the software renderer under
// Xvfb): every difference of a level is found, the countdown judges the stars and the
// complete panel opens in one frame. Each level is played twice: the first end saves a new
// best (the level's key and its chapter total), the replay's end saves nothing; the
// difference between the two is what the save costs the frame. Also prints the time the
// store's writer took to commit each save (its sync, off the frame). Frames are paced as the
// game's window loop paces them (the wait between frames is where kept copies are made).
// Usage: DISPLAY=:N bench_window_level_end [LEVELS] (default 24).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 25;
    WindowBench bench("window-end", 1920, 1080, /*vsync=*/false);
    dt::Engine& engine = bench.engine();

    // The writer reports each commit; the time from a save's hand-over to its commit is the
    // sync that used to stall the frame.
    std::atomic<Clock::rep> committedAt{0};
    engine.prefs().setCommitListener([&](std::uint64_t) { committedAt = Clock::now().time_since_epoch().count(); });
    double commitMs = -1;
    double worstAfter = 0;  // the slowest frame in the second after any level's end
    // As the game's window loop: each scene's pictures are decoded ahead of its first frame,
    // and the window waits for the next frame's time before running it.
    dt::sdl::SdlBackend& window = bench.window();
    engine.sceneLoadedListeners.push_back([&](const std::string&) { window.preload(engine); });
    auto paced = [&] {
        window.waitForNextFrame(engine, window.now() + 0.25);
        return engine.frame();
    };

    // Finds every difference, then returns the time of the frame in which the complete panel
    // opened (the countdown's tick that ended the level and, for a new best, saved it).
    auto playToEnd = [&](const std::string& level) {
        engine.startAt(level);
        window.preload(engine);
        for (int i = 0; i < 30; ++i) paced();  // decoded and settled
        dt::SceneObject* diffs = engine.find("ObjFirst");
        const dt::Camera* cam = engine.mainCamera();
        for (int i = 0; diffs && cam && i < diffs->childCount(); ++i) {
            const dt::BoxCollider2D* box = diffs->child(i)->getComponentInChildren<dt::BoxCollider2D>();
            const dt::Vec3 at = cam->worldToScreen(box->worldBox().center());
            bench.click({at.x, at.y}, [&] { paced(); });
        }
        engine.prefs().flush();
        auto* complete = engine.find("Canvas/CanvasComplete")->getComponent<dt::PanelGroup>();
        // The countdown judges at its next tick, up to a second of real time away; the frame
        // in which the complete panel starts to open is the one that judged (and saved).
        double endFrame = 0;
        Clock::time_point endStart{};
        for (const auto until = Clock::now() + std::chrono::seconds(5); endFrame == 0 && Clock::now() < until;) {
            window.waitForNextFrame(engine, window.now() + 0.25);
            endStart = Clock::now();
            engine.frame();
            if (complete->alpha > 0 || complete->blocksInput) endFrame = msSince(endStart);
        }
        if (endFrame == 0) std::fprintf(stderr, "%s: the complete panel never opened\n", level.c_str());
        // The frames after it (the panel's and the stars' animations, the commit report).
        for (const auto until = Clock::now() + std::chrono::seconds(1); Clock::now() < until;) {
            window.waitForNextFrame(engine, window.now() + 0.25);
            const Clock::time_point t = Clock::now();
            engine.frame();
            worstAfter = std::max(worstAfter, msSince(t));
        }
        engine.prefs().flush();
        const Clock::time_point committed{Clock::duration(committedAt.load())};
        commitMs = committed > endStart ? std::chrono::duration<double, std::milli>(committed - endStart).count() : -1;
        return endFrame;
    };
    std::vector<double> saving, notSaving, commits;
    for (int level = 1; level <= rounds; ++level) {
        const std::string name = "christmasLevel" + std::to_string((level - 1) % 24 + 1);
        saving.push_back(playToEnd(name));
        commits.push_back(commitMs);
        notSaving.push_back(playToEnd(name));  // the same stars again: nothing is saved
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto maxOf = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("levels %d\n"
                "level-end frame with a save:    median %.2f ms, max %.2f ms\n"
                "level-end frame without a save: median %.2f ms, max %.2f ms\n"
                "the save's share of the frame (median difference): %.2f ms\n"
                "the writer's commit of each save (off the frame): median %.2f ms, max %.2f ms\n"
                "the slowest frame in the second after a level's end: %.2f ms\n",
                rounds, median(saving), maxOf(saving), median(notSaving), maxOf(notSaving),
                median(saving) - median(notSaving), median(commits), maxOf(commits), worstAfter);
    std::printf("each level, with a save / without:");
    for (std::size_t i = 0; i < saving.size(); ++i) std::printf(" %.1f/%.1f", saving[i], notSaving[i]);
    std::printf(" ms\n");
    return 0;
}
