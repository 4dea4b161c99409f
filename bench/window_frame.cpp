// Drawing a level with SDL's software renderer at 1280x720: the real level scene (two
// 1024x1024 pictures, the HUD) after all 15 differences were found (30 markers), flattened
// into the draw list and painted into a memory surface. Also the fingerprint a frame costs
// when nothing changed, and a cold start of the first frame's pictures; frames with the play
// feedback running and frames zoomed to 3x while panning. Goal: a frame under 3 ms.
#include <benchmark/benchmark.h>

#include "level_bench_setup.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/draw_list.h"
#include "platform/sdl/frame_hash.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/scene_pictures.h"
#include "play/game_controller.h"
#include "play/picture_zoom.h"
#include "progress/global_variables.h"

namespace {

using level_bench::LevelEngine;

constexpr const char* kLevel = "magicKingdomLevel1";

// A level with every difference found: each tap lands on a difference of the left picture.
// `settleFrames` later the 30 markers still show; a second or so later the complete panel
// covers the level.
struct FoundLevel {
    LevelEngine le;
    explicit FoundLevel(int settleFrames = 10) {
        le.start(kLevel);
        dt::Engine& e = *le.engine;
        dt::SceneObject* diffs = e.find("ObjFirst");
        const dt::Camera* cam = e.mainCamera();
        for (int i = 0; diffs && cam && i < diffs->childCount(); ++i) {
            const dt::BoxCollider2D* box = diffs->child(i)->getComponentInChildren<dt::BoxCollider2D>();
            if (!box) continue;
            dt::InputState& in = e.injectInput();
            in.primaryPosition = cam->worldToScreen(box->worldBox().center());
            in.primaryDown = in.primaryHeld = true;
            le.frame();
            in.primaryHeld = false;
            in.primaryUp = true;
            le.frame();
        }
        for (int i = 0; i < settleFrames; ++i) le.frame();
    }
};

struct SoftwareWindow {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<dt::sdl::TextureCache> textures;
    std::unique_ptr<dt::sdl::TextCache> texts;
    std::unique_ptr<dt::sdl::FramePainter> painter;
    dt::sdl::Letterbox box = dt::sdl::Letterbox::fit({1920, 1080}, {1280, 720});

    explicit SoftwareWindow(dt::Engine& e) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        auto report = [](const std::string&) {};
        textures = std::make_unique<dt::sdl::TextureCache>(
            renderer, [&e](const std::string& p) { return e.resolveContent(p); }, report);
        const dt::sdl::FontFiles fonts = dt::sdl::gameFonts(e);
        texts = std::make_unique<dt::sdl::TextCache>(renderer, fonts.regular, fonts.bold, report);
        painter = std::make_unique<dt::sdl::FramePainter>(renderer, *textures, *texts);
    }
    ~SoftwareWindow() {
        painter.reset();
        texts.reset();
        textures.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void paint(dt::Engine& e) {
        painter->paint(dt::buildDrawList(e), box, dt::clearColor(e));
        SDL_RenderFlush(renderer);
        texts->endFrame();
    }
};

int markersShown(dt::Engine& e) {
    int n = 0;
    for (const dt::DrawItem& it : dt::buildDrawList(e))
        if (it.object && it.object->name().find("HitMarker") != std::string::npos && it.color.a > 0) ++n;
    return n;
}

// Painting the frame as it stands (the engine does not run in between): the level with its
// 30 markers (argument 10), and the complete panel over it (argument 120).
void BM_SoftwarePaintLevel1280x720(benchmark::State& state) {
    FoundLevel level(static_cast<int>(state.range(0)));
    dt::Engine& e = *level.le.engine;
    SoftwareWindow w(e);
    w.paint(e);  // pictures and labels cached, as on every frame but the first
    for (auto _ : state) w.paint(e);
    state.counters["items"] = static_cast<double>(dt::buildDrawList(e).size());
    state.counters["markers"] = markersShown(e);
}
BENCHMARK(BM_SoftwarePaintLevel1280x720)->Arg(10)->Arg(120)->Unit(benchmark::kMillisecond);

// A whole frame: the engine's frame (headless) and then the painting of it.
void BM_SoftwareFrameLevel1280x720(benchmark::State& state) {
    FoundLevel level;
    dt::Engine& e = *level.le.engine;
    SoftwareWindow w(e);
    w.paint(e);
    for (auto _ : state) {
        level.le.frame();
        w.paint(e);
    }
}
BENCHMARK(BM_SoftwareFrameLevel1280x720)->Unit(benchmark::kMillisecond);

// Frames with the play feedback running: every 20 frames a miss (its cross and rising "-15",
// the bar's flash) or a hint (its pulsing marks and sparkles, the counter's bump), so several
// animations always overlap; the level starts afresh, outside the timing, before it ends.
void BM_SoftwareFrameFeedback1280x720(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    SoftwareWindow w(e);
    w.paint(e);
    const dt::Vec2 gap = e.mainCamera()->worldToScreen(dt::Vec3(0, 2, 0));  // between the pictures: a miss
    long long n = 0;
    for (auto _ : state) {
        game::GameController* gc = e.findByType<game::GameController>();
        if (gc->timeLeft() < 40 || gc->objectsLeft() < 2) {
            le.restartUntimed(state);
            gc = e.findByType<game::GameController>();
        }
        if (n % 40 == 0) le.press(gap);
        if (n % 40 == 20) {
            e.findByType<game::GlobalVariables>()->hintsAmount = 5;
            gc->HintButton();
        }
        ++n;
        le.frame();
        e.injectInput().primaryHeld = false;
        w.paint(e);
    }
}
BENCHMARK(BM_SoftwareFrameFeedback1280x720)->Unit(benchmark::kMillisecond);

// Frames of a level zoomed to 3x: held still with a miss every 40 frames (its mark and the
// bar's flash moving over the enlarged pictures; argument 0), or panning a little every frame,
// both pictures drawn from a moving part of their textures (argument 1).
void BM_SoftwareFrameZoomed1280x720(benchmark::State& state) {
    const bool panning = state.range(0) != 0;
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    game::PictureZoom* zoom = e.findByType<game::PictureZoom>();
    zoom->zoomAbout(e.mainCamera()->worldToScreen(dt::Vec3(-4.8f, 0.6f, 0)), 3);
    SoftwareWindow w(e);
    w.paint(e);
    const dt::Vec2 gap = e.mainCamera()->worldToScreen(dt::Vec3(0, 2, 0));
    long long n = 0;
    for (auto _ : state) {
        if (e.findByType<game::GameController>()->timeLeft() < 40) {
            le.restartUntimed(state);
            zoom = e.findByType<game::PictureZoom>();
            zoom->zoomAbout(e.mainCamera()->worldToScreen(dt::Vec3(-4.8f, 0.6f, 0)), 3);
        }
        if (panning) zoom->panBy({(n / 30) % 2 ? 6.0f : -6.0f, 2});
        else if (n % 40 == 0) le.press(gap);
        ++n;
        le.frame();
        e.injectInput().primaryHeld = false;
        w.paint(e);
    }
    state.counters["zoom"] = zoom->zoom();
}
BENCHMARK(BM_SoftwareFrameZoomed1280x720)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a frame that changes nothing costs the window: the draw list and its fingerprint.
void BM_UnchangedFrameCheck(benchmark::State& state) {
    FoundLevel level;
    dt::Engine& e = *level.le.engine;
    const dt::sdl::Letterbox box = dt::sdl::Letterbox::fit({1920, 1080}, {1280, 720});
    for (auto _ : state)
        benchmark::DoNotOptimize(dt::sdl::hashFrame(dt::buildDrawList(e), box, dt::clearColor(e), {}));
}
BENCHMARK(BM_UnchangedFrameCheck)->Unit(benchmark::kMicrosecond);

// The pictures of a level's first frame decoded (in parallel) and uploaded from nothing.
void BM_FirstFramePicturesCold(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    const std::vector<std::string> pictures = dt::sdl::drawnPictures(e);
    for (auto _ : state) {
        SoftwareWindow w(e);
        w.textures->preload(pictures);
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_FirstFramePicturesCold)->Unit(benchmark::kMillisecond);

}  // namespace


BENCHMARK_MAIN();
