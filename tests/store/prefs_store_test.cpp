// What the preference store keeps, and that it keeps it across a real process restart.
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

TEST_F(StoreTest, ReadsWritesOverwritesAndDeletes) {
    dt::PrefStore store(storePath, log);
    EXPECT_EQ(store.getInt("hintsAmount", 5), 5) << "absent key gives the default";
    EXPECT_FALSE(store.hasKey("hintsAmount"));

    store.setInt("hintsAmount", 8);
    store.setInt("hintsAmount", -3);
    EXPECT_EQ(store.getInt("hintsAmount", 5), -3) << "a second write replaces the first";
    EXPECT_TRUE(store.hasKey("hintsAmount"));

    store.setMany({{"b", INT32_MIN}, {"a", INT32_MAX}, {"c", 0}});
    EXPECT_EQ(store.all(), (std::map<std::string, std::int32_t>{
                               {"a", INT32_MAX}, {"b", INT32_MIN}, {"c", 0}, {"hintsAmount", -3}}));

    store.deleteKey("b");
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getInt("b", 42), 42);

    store.setInt(std::string_view{}, 9);  // an empty view without a pointer is still the key ""
    EXPECT_EQ(store.getInt(""), 9);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// Keys are data, never SQL: quotes, semicolons and SQL keywords are stored as written.
TEST_F(StoreTest, KeysAreStoredVerbatim) {
    const std::string keys[] = {"it's", "a\"b", "x'); DROP TABLE prefs; --", "", "日本", std::string("nul\0in", 6)};
    {
        dt::PrefStore store(storePath, log);
        int v = 1;
        for (const auto& k : keys) store.setInt(k, v++);
    }
    dt::PrefStore reopened(storePath, log);
    int v = 1;
    for (const auto& k : keys) EXPECT_EQ(reopened.getInt(k, -1), v++) << k;
    EXPECT_EQ(reopened.all().size(), std::size(keys));
}

// A child process writes, waits for the writer to report the saves finished and ends without
// closing the store (no checkpoint, no destructor); a new process finds every write.
TEST_F(StoreTest, SurvivesAProcessRestart) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dt::Log childLog;
        childLog.setEcho(false);
        auto* store = new dt::PrefStore(storePath, childLog);  // never closed on purpose
        store->setInt("isTutorialGameDone", 1);
        std::map<std::string, std::int32_t> save;
        for (int i = 0; i < 11; ++i) save[kSaveKeys[i]] = 100 + i;
        store->setMany(save);
        ::_exit(store->flush() ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    dt::PrefStore store(storePath, log);
    EXPECT_EQ(store.getInt("isTutorialGameDone"), 1);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(store.getInt(kSaveKeys[i]), 100 + i) << kSaveKeys[i];
    EXPECT_TRUE(log.lines().empty());
}

TEST(DefaultDataDir, FollowsXdgThenHome) {
    struct Case {
        const char* xdg;   // null = unset
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/doubletake"},
        {nullptr, "/home/ann", "/home/ann/.local/share/doubletake"},
        {"", "/home/ann", "/home/ann/.local/share/doubletake"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/doubletake"},  // relative XDG is ignored
    };
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        if (c.xdg) ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(dt::defaultDataDir(), c.expected) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
    }
    if (hadXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
