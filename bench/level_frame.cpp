// A level scene frame by frame: the controller's tap handling alone, whole headless frames
// of a level (countdown running, 30 difference objects, the HUD and five closed panels)
// without a press and with one, and the engine's pointer-over-UI query that a press costs.
// Goal: under 20 microseconds a frame.
#include <benchmark/benchmark.h>

#include "level_bench_setup.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "play/game_controller.h"

namespace {

using level_bench::LevelEngine;

constexpr const char* kLevel = "magicKingdomLevel1";

game::GameController& controllerOf(dt::Engine& e) { return *e.findByType<game::GameController>(); }

// The common case: no press this frame.
void BM_TapHandlingNoPress(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    game::GameController& gc = controllerOf(*le.engine);
    for (auto _ : state) gc.onFrame();
}
BENCHMARK(BM_TapHandlingNoPress);

// Frames with a press over the HUD: the UI query drops it.
void BM_TapHandlingOverUi(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    const dt::Vec2 counter = e.uiObjectScreenCenter(*e.find("Canvas/CanvasMain/FoundedCounterHolder"));
    for (auto _ : state) {
        le.press(counter);
        le.frame();
    }
}
BENCHMARK(BM_TapHandlingOverUi);

// The engine's query alone, for a point over a picture (no UI graphic there).
void BM_PointerOverUiQuery(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    const dt::Vec2 picture = e.mainCamera()->worldToScreen({-4.8f, 0.5f, 0});
    for (auto _ : state) benchmark::DoNotOptimize(e.isPointerOverUiAt(picture));
}
BENCHMARK(BM_PointerOverUiQuery);

// Frames with a find: UI query, point query, the pair's colliders off, sound, counter, two markers. The 15 finds
// of a level per round; the level is rebuilt between rounds, outside the timing.
void BM_TapHandlingFind(benchmark::State& state) { level_bench::findEveryDifferencePerRound(state, kLevel); }
BENCHMARK(BM_TapHandlingFind)->Unit(benchmark::kMicrosecond);

// Frames with a miss: UI query, point query, 15 s off, a miss marker copied from its template, sound, vibration.
void BM_TapHandlingMiss(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    const dt::Vec2 between = e.mainCamera()->worldToScreen({0, 2, 0});
    long long n = 0;
    for (auto _ : state) {
        le.press(between);
        le.frame();
        // Restart before the misses use up the countdown, so every press is judged as a miss.
        constexpr int kMissesThatFit = static_cast<int>(game::GameController::kGameDuration / game::GameController::kMissPenalty) - 1;
        if (++n % kMissesThatFit == 0) le.restartUntimed(state);
    }
}
BENCHMARK(BM_TapHandlingMiss);

// One whole headless frame of a level while its countdown runs.
void BM_LevelFrame(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    long long n = 0;
    for (auto _ : state) {
        le.frame();
        if (++n % 6000 == 0) le.restartUntimed(state);  // well before the 180 s run out
    }
}
BENCHMARK(BM_LevelFrame);

}  // namespace

BENCHMARK_MAIN();
