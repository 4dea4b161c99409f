// The content pipeline's hot paths: making one level (composition, differences, both
// renders), encoding a picture, and validating a pair.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "level_maker.h"
#include "png_writer.h"
#include "validator.h"

namespace {

// Every iteration makes the same level from the same arguments, so the timings are comparable; the
// two registered arguments measure levels 1 and 24 separately.
void BM_MakeLevel(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(levelgen::makeLevel("magicKingdom", level, 1));
}
BENCHMARK(BM_MakeLevel)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);

void BM_CheckLevel(benchmark::State& state) {
    levelgen::MadePair pair = levelgen::makeLevel("christmas", 12, 1);
    // The description takes its size and regions from the pair itself, so the two must come from
    // the same makeLevel call. Both are built before the loop, which leaves only the check timed.
    levelgen::LevelData data{"christmas", 12, pair.left.width(), pair.left.height(), pair.regions};
    for (auto _ : state) benchmark::DoNotOptimize(levelgen::checkLevel(data, pair.left, pair.right, "christmas/12"));
}
BENCHMARK(BM_CheckLevel)->Unit(benchmark::kMillisecond);

void BM_WritePng(benchmark::State& state) {
    levelgen::MadePair pair = levelgen::makeLevel("casinoClash", 5, 1);
    const std::string path = (std::filesystem::temp_directory_path() / "levelgen_bench_picture.png").string();
    // Each iteration writes to the same path, so files do not pile up, and the time covers writing
    // the file as well as encoding it.
    for (auto _ : state) levelgen::writePng(pair.left, path);
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
