// A classic level frame by frame: whole headless frames of a running classic level (the
// countdown's repeating call, 30 difference objects, the HUD and two hidden panels) without
// a press, with a find (point query, the pair's colliders off, the digit picture, two hit
// markers) and with a miss (20 s off, a world miss marker, vibration); and the classic level
// select's scene load. Goal: frames under 20 microseconds, like the main game's level.
#include <benchmark/benchmark.h>

#include "level_bench_setup.h"
#include "platform/camera.h"
#include "platform/collider.h"

namespace {

using level_bench::LevelEngine;

constexpr const char* kLevel = "1";

void BM_ClassicFrameNoPress(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    for (auto _ : state) le.frame();
}
BENCHMARK(BM_ClassicFrameNoPress);

// The 15 finds of a level per round; the level is rebuilt between rounds, outside the timing.
void BM_ClassicFrameFind(benchmark::State& state) { level_bench::findEveryDifferencePerRound(state, kLevel); }
BENCHMARK(BM_ClassicFrameFind)->Unit(benchmark::kMicrosecond);

// Eight misses between the pictures per round (the ninth would end the level).
void BM_ClassicFrameMiss(benchmark::State& state) {
    LevelEngine le;
    le.start(kLevel);
    dt::Engine& e = *le.engine;
    const dt::Vec2 between = e.mainCamera()->worldToScreen({0, 2, 0});
    constexpr int kMisses = 8;
    for (auto _ : state) {
        for (int i = 0; i < kMisses; ++i) {
            le.press(between);
            le.frame();
        }
        le.restartUntimed(state);
    }
    state.SetItemsProcessed(state.iterations() * kMisses);
}
BENCHMARK(BM_ClassicFrameMiss)->Unit(benchmark::kMicrosecond);

void BM_ClassicLevelSelectLoad(benchmark::State& state) {
    LevelEngine le;
    le.start("LevelSelect1");
    for (auto _ : state) {
        le.engine->loadSceneNow("LevelSelect2");
        le.frame();
    }
}
BENCHMARK(BM_ClassicLevelSelectLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
