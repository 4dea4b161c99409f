// A player finishing levels over and over, killed with SIGKILL at any moment: the chapter
// total in the store is always the sum of its levels' stars, and no result the game
// reported saved is missing.
#include <unistd.h>

#include <array>
#include <cstdio>
#include <random>

#include "../killed_child.h"
#include "../play/game_fixture.h"
#include "progress/pref_keys.h"

namespace play_test {
namespace {

constexpr const char* kChapter = "christmas";
constexpr int kLevels = 4;  // few levels, so better results on replays come often

struct Report {
    std::int32_t level = 0;
    std::int32_t stars = 0;
};

class CompletionKill : public GameFixture {
protected:
    // The child: plays random levels to the end with 0, 5 or 9 misses (3, 2 or 1 stars);
    // once the store's writer has committed a result it reports the level's best.
    [[noreturn]] void completeForever(int reportFd, unsigned seed) {
        try {
            boot();
            prefs().setInt("isTutorialGameDone", 1);
            std::mt19937 rng(seed);
            for (;;) {
                const int level = 1 + static_cast<int>(rng() % kLevels);
                const int misses = std::array{0, 5, 9}[rng() % 3];
                start(std::string(kChapter) + "Level" + std::to_string(level));
                const auto names = differenceNames();
                tapDifference("ObjFirst/" + names[0]);
                for (int i = 0; i < misses; ++i) tapDifference("ObjFirst/" + names[0]);  // a found one: a miss
                for (std::size_t i = 1; i < names.size(); ++i) tapDifference("ObjFirst/" + names[i]);
                for (int i = 0; i < 120 && !isOpen("Canvas/CanvasComplete"); ++i) frames(1);
                if (!prefs().flush()) ::_exit(4);
                Report r{level, prefs().getInt(game::levelStarsKey(kChapter, level))};
                if (::write(reportFd, &r, sizeof r) != sizeof r) ::_exit(0);
            }
        } catch (...) {
            ::_exit(3);
        }
    }
};

TEST_F(CompletionKill, KillDuringCompletionsNeverSkewsTheTotalNorLosesAResult) {
    const fs::path checkDir = dataDir / "check";
    const std::string store = (dataDir / "prefs.sqlite").string();
    std::mt19937 rng(20261224);
    std::array<std::int32_t, kLevels + 1> best{};  // best result reported per level
    int skewed = 0, lost = 0, reports = 0;
    const int rounds = kill_loop::rounds("DT_COMPLETION_KILL_ROUNDS", 120, 30);
    for (int round = 0; round < rounds; ++round) {
        const unsigned seed = rng();
        kill_loop::KilledChild child([&](int reportFd) { completeForever(reportFd, seed); });
        // 0 to 2 finished levels, then a kill anywhere in the next one (its save included).
        const int wanted = static_cast<int>(rng() % 3);
        Report r;
        for (int i = 0; i < wanted && ::read(child.reports(), &r, sizeof r) == sizeof r; ++i, ++reports)
            best[r.level] = std::max(best[r.level], r.stars);
        ::usleep(static_cast<useconds_t>(rng() % 30000));
        const bool killed = child.killAndReap();
        while (::read(child.reports(), &r, sizeof r) == sizeof r) {
            best[r.level] = std::max(best[r.level], r.stars);
            ++reports;
        }
        ASSERT_TRUE(killed) << "round " << round << ": the child ended on its own";

        // Look at a copy, so the next child meets the store exactly as the kill left it.
        fs::remove_all(checkDir);
        fs::create_directory(checkDir);
        kill_loop::copyStoreAsLeft(store, (checkDir / "prefs.db").string());
        dt::Log checkLog;
        checkLog.setEcho(false);
        dt::PrefStore check((checkDir / "prefs.db").string(), checkLog);
        int sum = 0;
        for (int level = 1; level <= kLevels; ++level) {
            const int stored = check.getInt(game::levelStarsKey(kChapter, level));
            sum += stored;
            if (stored < best[level]) ++lost;
        }
        if (check.getInt(game::totalStarsKey(kChapter)) != sum) ++skewed;
    }
    std::printf("%d kills during completions: %d totals skewed, %d of %d reported results lost\n", rounds, skewed, lost,
                reports);
    EXPECT_EQ(skewed, 0) << "of " << rounds << " kills";
    EXPECT_EQ(lost, 0) << "of " << reports << " reported results";
    EXPECT_GT(reports, rounds / 2) << "the children hardly ever finished a level";
}

}  // namespace
}  // namespace play_test
