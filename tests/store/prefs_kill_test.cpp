// A process saving in a loop and killed with SIGKILL at any moment leaves a store that opens
// cleanly and holds one whole save: the last one its writer reported finished, or the one
// after it.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <random>

#include "../killed_child.h"
#include "platform/prefs.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

// The child: continues from the generation it finds and writes the next one to all eleven
// keys in one save, forever; the store's writer reports each save through the pipe once it
// is committed. The loop waits for the writer only every few saves, so saves queue up.
[[noreturn]] void saveForever(const std::string& path, int reportFd) {
    try {
        dt::Log log;
        log.setEcho(false);
        dt::PrefStore store(path, log);
        const std::int32_t start = store.getInt(kSaveKeys[0], 0);
        store.setCommitListener([&](std::uint64_t committed) {
            const std::int32_t generation = start + static_cast<std::int32_t>(committed);
            if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(0);
        });
        for (std::int32_t generation = start + 1;; ++generation) {
            std::map<std::string, std::int32_t> save;
            for (const char* key : kSaveKeys) save[key] = generation;
            store.setMany(save);
            if (generation % 3 == 0 && !store.flush()) ::_exit(4);  // no save may fail
        }
    } catch (...) {
        ::_exit(3);
    }
}

// Reads whole reports until `count` arrived or the pipe closed; returns the last one (0 = none).
std::int32_t readReports(int fd, int count) {
    std::int32_t last = 0, g = 0;
    for (int i = 0; count < 0 || i < count; ++i) {
        if (::read(fd, &g, sizeof g) != sizeof g) break;
        last = g;
    }
    return last;
}

// The generation a store holds: every key equal, or -1 when the keys disagree (a torn save).
std::int32_t generationIn(const dt::PrefStore& store) {
    auto all = store.all();
    if (all.empty()) return 0;
    if (all.size() != std::size(kSaveKeys)) return -1;
    std::int32_t g = all.begin()->second;
    for (const auto& [key, value] : all)
        if (value != g) return -1;
    return g;
}

TEST_F(StoreTest, SigkillDuringSavesLeavesOldOrNewValues) {
    // Each round's check opens a copy, so the next child meets the killed store as it was left,
    // unrecovered WAL and all.
    const fs::path checkDir = dir / "check";
    fs::create_directory(checkDir);
    const std::string checkPath = (checkDir / "prefs.db").string();

    std::mt19937 rng(20240611);
    std::int32_t held = 0;  // the generation the store held after the previous round
    const int rounds = kill_loop::rounds("DT_STORE_KILL_ROUNDS", 300, 60);
    for (int round = 0; round < rounds; ++round) {
        kill_loop::KilledChild child([&](int reportFd) { saveForever(storePath, reportFd); });

        // Let 0 to 3 saves finish (0: the kill lands while the store opens), then wait a
        // random stretch so the kill falls anywhere in the next save.
        std::int32_t reported = readReports(child.reports(), static_cast<int>(rng() % 4));
        volatile unsigned spin = rng() % 300000;
        while (spin > 0) spin = spin - 1u;
        const bool killed = child.killAndReap();
        if (std::int32_t later = readReports(child.reports(), -1)) reported = later;
        ASSERT_TRUE(killed) << "round " << round << ": the saving child ended on its own";

        for (const auto& e : fs::directory_iterator(checkDir)) fs::remove(e.path());
        kill_loop::copyStoreAsLeft(storePath, checkPath);
        dt::Log checkLog;
        checkLog.setEcho(false);
        dt::PrefStore check(checkPath, checkLog);
        ASSERT_TRUE(checkLog.lines().empty()) << "round " << round << ": " << checkLog.lines().front();

        const std::int32_t found = generationIn(check);
        const std::int32_t lastFinished = reported ? reported : held;
        // No reported save is lost; a later one may have landed unreported (at most the few
        // that were queued between the child's waits).
        ASSERT_TRUE(found >= lastFinished && found <= lastFinished + 4)
            << "round " << round << ": store holds generation " << found << ", last reported save "
            << lastFinished;
        held = found;
    }
    std::printf("%d kills during saves: every reported save kept, none torn; %d saves held at the end\n", rounds, held);
    EXPECT_GT(held, rounds / 2) << "the children hardly ever finished a save";

    dt::PrefStore original(storePath, log);
    EXPECT_EQ(generationIn(original), held);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
