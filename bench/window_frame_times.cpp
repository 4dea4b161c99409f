// Frame times in the real window (SDL's software renderer, 1920x1080 unless told, under Xvfb
// or on a desktop), paced as the game paces them: levels played as a player plays them (taps
// on differences and a few misses), through each level's end (stars, the complete panel)
// and on to the following level, a scene switch. Each frame is timed from the start of
// engine.frame() to the end of its present. Also whole-window paints of a level at rest, as
// after the window is uncovered. Prints medians and the slowest frames, and every frame over
// 16.7 ms with what it was; the frame that loads a scene and the new scene's first frame
// are named as such.
// Usage: DISPLAY=:N bench_window_frame_times [WIDTHxHEIGHT] [LEVELS] (default 1920x1080, 1);
// DT_BENCH_LOG=1 echoes the game's log.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/ui/panel_group.h"
#include "window_bench.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Frame {
    std::string what;
    double ms;
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int width = 1920, height = 1080;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bench_window_frame_times [WIDTHxHEIGHT] [LEVELS]\n");
        return 2;
    }
    const int levels = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    WindowBench bench("frame-times", width, height, /*vsync=*/true);
    dt::Engine& engine = bench.engine();
    dt::sdl::SdlBackend* window = &bench.window();

    // As the game's window loop: each scene's pictures are decoded ahead of its first frame.
    std::string loaded;
    engine.sceneLoadedListeners.push_back([&](const std::string& name) {
        window->preload(engine);
        loaded = name;
    });

    std::vector<Frame> frames;
    std::string phase;
    bool firstOfScene = false;
    // One frame after the window's own wait, timed; labelled with the phase, or as the
    // frame that loaded a scene, or that scene's first frame.
    auto frame = [&] {
        window->waitForNextFrame(engine, window->now() + 0.25);
        loaded.clear();
        const Clock::time_point t = Clock::now();
        if (!engine.frame()) {
            std::fprintf(stderr, "bench_window_frame_times: the game stopped in %s (%s)\n", engine.activeSceneName().c_str(),
                         phase.c_str());
            std::exit(1);
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
        std::string what = firstOfScene ? "first frame of " + engine.activeSceneName() : phase;
        if (!loaded.empty()) what = "loads " + loaded;
        firstOfScene = !loaded.empty();
        frames.push_back({what, ms});
    };
    auto framesFor = [&](double seconds) {
        const double until = window->now() + seconds;
        while (window->now() < until) frame();
    };
    auto tap = [&](dt::Vec2 at) { bench.click(at, frame); };

    std::vector<double> wholePaints;
    engine.startAt("magicKingdomLevel1");
    window->preload(engine);
    firstOfScene = true;
    for (int level = 1; level <= levels; ++level) {
        phase = "level " + std::to_string(level) + " at rest";
        framesFor(1.5);
        // Whole-window paints, as after the window is uncovered (it draws a few frames in
        // full then).
        phase = "level " + std::to_string(level) + " painted whole";
        for (int i = 0; i < 5; ++i) {
            window->repaintWhole();
            const size_t at = frames.size();
            frame();
            if (frames.size() > at) wholePaints.push_back(frames[at].ms);
            framesFor(0.1);
        }
        phase = "level " + std::to_string(level) + " in play";
        dt::SceneObject* diffs = engine.find("ObjFirst");
        const dt::Camera* cam = engine.mainCamera();
        if (!diffs || !cam) {
            std::fprintf(stderr, "bench_window_frame_times: %s has no differences to tap\n", engine.activeSceneName().c_str());
            return 1;
        }
        for (int i = 0; i < diffs->childCount(); ++i) {
            const dt::BoxCollider2D* box = diffs->child(i)->getComponentInChildren<dt::BoxCollider2D>();
            if (!box) continue;
            if (i % 5 == 2) {
                tap(cam->worldToScreen(dt::Vec3(0, 2, 0)));  // between the pictures: a miss
                framesFor(0.3);
            }
            tap(cam->worldToScreen(box->worldBox().center()));
            framesFor(0.4);
        }
        phase = "level " + std::to_string(level) + " end";
        auto* complete = engine.find("Canvas/CanvasComplete")->getComponent<dt::PanelGroup>();
        for (int i = 0; i < 600 && complete->alpha < 1; ++i) frame();
        framesFor(3.0);  // the stars and the panel settle
        // The next level, loaded as Next loads it.
        phase = "level " + std::to_string(level) + " Next";
        engine.loadScene("magicKingdomLevel" + std::to_string(level + 1));
        for (int i = 0; i < 600 && engine.activeSceneName() == "magicKingdomLevel" + std::to_string(level); ++i) frame();
        phase = "level " + std::to_string(level + 1) + " coming in";
        framesFor(1.0);
    }

    const double budget = 1000.0 / 60.0;
    std::vector<double> all, play;
    for (const Frame& f : frames) {
        all.push_back(f.ms);
        if (f.what.rfind("loads ", 0) != 0 && f.what.rfind("first frame", 0) != 0) play.push_back(f.ms);
    }
    std::printf("window %dx%d, software renderer, %d levels, %zu frames\n", width, height, levels, frames.size());
    std::printf("whole-window paint of a level frame: median %.2f ms, max %.2f ms (%zu paints)\n", median(wholePaints),
                wholePaints.empty() ? 0 : *std::max_element(wholePaints.begin(), wholePaints.end()), wholePaints.size());
    std::printf("frames besides scene loads and first frames: median %.2f ms, max %.2f ms\n", median(play),
                play.empty() ? 0 : *std::max_element(play.begin(), play.end()));
    std::printf("frames over %.1f ms:\n", budget);
    int over = 0;
    for (const Frame& f : frames)
        if (f.ms > budget) {
            std::printf("  %7.2f ms  %s\n", f.ms, f.what.c_str());
            ++over;
        }
    if (over == 0) std::printf("  none\n");
    std::vector<Frame> sorted = frames;
    std::sort(sorted.begin(), sorted.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
    std::printf("slowest frames:\n");
    for (size_t i = 0; i < std::min<size_t>(8, sorted.size()); ++i)
        std::printf("  %7.2f ms  %s\n", sorted[i].ms, sorted[i].what.c_str());
    return 0;
}
