// Loading a screen of about 300 objects from its file: parsing with line numbers, building
// objects and components, template instances, field reading and reference resolution.
// Pictures are only checked to exist, not decoded. Goal: under 5 ms per load.
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "game/register_game.h"
#include "platform/engine_internals.h"
#include "platform/headless/headless_backend.h"
#include "platform/json_lines.h"
#include "platform/scene_object.h"

namespace {

const std::string kContent = std::string(DT_TEST_FIXTURES) + "/scenes";
const char* kScene = "scenes/bench/screen.json";

int countObjects(const dt::SceneObject& o) {
    int n = 1;
    for (const auto& c : o.children()) n += countObjects(*c);
    return n;
}

void BM_LoadScreenOf300Objects(benchmark::State& state) {
    game::registerGameComponents();
    dt::EngineConfig config;
    config.contentRoots = {kContent};
    dt::Engine engine(config, std::make_unique<dt::HeadlessBackend>());
    engine.log().setEcho(false);
    dt::SceneEntry entry;
    entry.name = "Screen";
    entry.file = kScene;
    int objects = 0;
    for (auto _ : state) {
        auto roots = dt::EngineInternals::build(engine, entry);
        state.PauseTiming();
        objects = 0;
        for (auto& r : roots) objects += countObjects(*r);
        roots.clear();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_LoadScreenOf300Objects)->Unit(benchmark::kMillisecond);

// The share of the load that is reading the file's JSON with its line map.
void BM_ParseScreenWithLines(benchmark::State& state) {
    std::ifstream in(kContent + "/" + kScene);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (auto _ : state) benchmark::DoNotOptimize(dt::JsonDocument::parse(s, kScene));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.size()));
}
BENCHMARK(BM_ParseScreenWithLines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
