// A progress save: the eleven keys written together in one transaction with one sync, as
// the main thread pays for it (handed to the store's writer) and until it is finished
// (committed and synced by the writer).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

namespace {

namespace fs = std::filesystem;

const char* const kSaveKeys[] = {
    "magicKingdomTotalStars", "adventureQuestTotalStars", "horrorBasementTotalStars", "casinoClashTotalStars",
    "christmasTotalStars",    "spookyHelloweenTotalStars", "circusConquestTotalStars", "isVibrationOn",
    "isMusicOn",              "isSoundOn",                 "hintsAmount"};

// The store lives where DT_BENCH_DIR says (a real disk shows the real sync cost), else in
// the system's temporary folder.
std::string benchFolder() {
    const char* base = std::getenv("DT_BENCH_DIR");
    std::string pattern = (fs::path(base ? base : fs::temp_directory_path().string()) / "dt-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

void saveElevenKeys(benchmark::State& state, bool untilFinished) {
    const std::string folder = benchFolder();
    if (folder.empty()) {
        state.SkipWithError("cannot create a folder for the store");
        return;
    }
    {
        dt::Log log;
        log.setEcho(false);
        dt::PrefStore store(folder + "/prefs.sqlite", log);
        std::map<std::string, std::int32_t> save;
        std::int32_t generation = 0;
        for (auto _ : state) {
            ++generation;
            for (const char* key : kSaveKeys) save[key] = generation;
            store.setMany(save);
            if (untilFinished) store.flush();
            else if (generation % 64 == 0) {  // keep the writer's queue as short as play would
                state.PauseTiming();
                store.flush();
                state.ResumeTiming();
            }
        }
        store.flush();
        if (!log.lines().empty()) state.SkipWithError(log.lines().front().c_str());
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void BM_SaveElevenKeysOnTheMainThread(benchmark::State& state) { saveElevenKeys(state, false); }
void BM_SaveElevenKeysUntilFinished(benchmark::State& state) { saveElevenKeys(state, true); }
BENCHMARK(BM_SaveElevenKeysOnTheMainThread)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveElevenKeysUntilFinished)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the sync is waiting

}  // namespace

BENCHMARK_MAIN();
