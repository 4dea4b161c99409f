// Loading a level scene: the scene file with its parts and the level's difference data,
// every object and component built, references resolved, then the pictures the new scene
// names decoded as the window does before its first frame (the UI art stays decoded from
// the level before; each round is a different level, so its two pictures are new).
// Goal: under 30 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "level_bench_setup.h"
#include "platform/sdl/scene_pictures.h"
#include "platform/sdl/texture_cache.h"

namespace {

using level_bench::LevelEngine;

std::string levelName(long long i) { return "christmasLevel" + std::to_string(i % 24 + 1); }

// The scene build alone: files, objects, components, references.
void BM_LevelSceneBuild(benchmark::State& state) {
    LevelEngine le;
    le.start(levelName(0));
    long long i = 1;
    for (auto _ : state) le.engine->loadSceneNow(levelName(i++));
}
BENCHMARK(BM_LevelSceneBuild)->Unit(benchmark::kMillisecond);

// The build plus the decode and upload of the new level's pictures (1024 x 1027 PNGs) into
// a software renderer's textures, on the preload's worker threads.
void BM_LevelSceneWithPictures(benchmark::State& state) {
    LevelEngine le;
    le.start(levelName(0));
    dt::Engine& e = *le.engine;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        dt::sdl::TextureCache cache(
            renderer, [&e](const std::string& p) { return e.resolveContent(p); }, [](const std::string&) {});
        cache.preload(dt::sdl::scenePictures(e));
        long long i = 1;
        for (auto _ : state) {
            e.loadSceneNow(levelName(i++));
            auto pictures = dt::sdl::scenePictures(e);
            cache.retainOnly({pictures.begin(), pictures.end()});
            cache.preload(pictures);
        }
        state.counters["textures"] = static_cast<double>(cache.size());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_LevelSceneWithPictures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
