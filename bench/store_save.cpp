// A progress save: the eleven keys written together in one transaction with one sync.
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

void BM_SaveElevenKeys(benchmark::State& state) {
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
        }
        if (!log.lines().empty()) state.SkipWithError(log.lines().front().c_str());
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_SaveElevenKeys)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the sync is waiting, not CPU

}  // namespace

BENCHMARK_MAIN();
