// The store as the game binary meets it: values from an earlier process, a damaged store
// at start-up, and a data folder it cannot use.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>

#include "../driver/run_doubletake.h"
#include "platform/prefs.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

// Prepares a scratch data folder, runs the game binary on it through runDoubletake, and judges the
// run by its exit status, its output and the files left behind. The folder holds a store saved by
// another process, a store full of garbage, or a plain file where a directory is needed.
const std::string kContent = DT_TEST_FIXTURES "/driver";

// The inherited storePath ends in prefs.db, a name the game does not open, so a test that seeds a
// store must write to gameStore().
class StoreAppTest : public StoreTest {
protected:
    // The file the engine keeps its store in, inside the data folder.
    std::string gameStore() const { return (dir / "prefs.sqlite").string(); }
};

TEST_F(StoreAppTest, DumpPrefsShowsWhatAnEarlierProcessSaved) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child has to leave through _exit, or it would carry on as a second copy of the test run.
    // A failed flush() becomes status 5, which the parent's check catches.
    if (pid == 0) {
        dt::Log childLog;
        childLog.setEcho(false);
        dt::PrefStore store(gameStore(), childLog);
        store.setMany({{"hintsAmount", 7}, {"christmasLevelStars12", 3}, {"isMusicOn", 0}});
        ::_exit(store.flush() ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);

    RunResult r = runDoubletake({"--dump-prefs", "--data-dir", dir.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // Keys come out sorted, not in the order given to setMany, where hintsAmount stood first.
    EXPECT_EQ(r.out, "christmasLevelStars12=3\nhintsAmount=7\nisMusicOn=0\n");
}

TEST_F(StoreAppTest, GameStartsFromDefaultsBesideAGarbageStore) {
    const std::string garbage(3000, '\x7f');
    writeBytes(gameStore(), garbage);
    // The script ends with dump-prefs, so empty output means an empty store.
    RunResult r = runDoubletake({"--headless", "--content", kContent, "--data-dir", dir.string(), "--script", "-"},
                                "expect-scene DriverHome\nexpect-log moved it aside\ndump-prefs\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "") << "a fresh store holds nothing";

    std::string aside;
    // The digits in the new name cannot be predicted, so the file is found by pattern; aside stays
    // empty if nothing matches.
    for (const auto& e : fs::directory_iterator(dir))
        if (std::regex_match(e.path().filename().string(), std::regex(R"(prefs\.sqlite\.corrupt-\d{8}-\d{6})")))
            aside = e.path().string();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(readBytes(aside), garbage);
    const std::string logFile = readBytes(dir / "doubletake.log");
    EXPECT_NE(logFile.find(aside), std::string::npos) << logFile;
}

TEST_F(StoreAppTest, UnusableDataFolderIsOneClearLineAndAFailedExit) {
    // A path below a regular file cannot be created even by root, so this needs no permission
    // changes or skip.
    writeBytes(dir / "plain-file", "keep me");
    const std::string folder = (dir / "plain-file" / "doubletake").string();
    const std::vector<std::string> runs[] = {
        {"--dump-prefs", "--data-dir", folder},
        {"--headless", "--content", kContent, "--data-dir", folder, "--script", "-"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[0]);
        RunResult r = runDoubletake(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.starts_with("doubletake: cannot create the data folder " + folder + ": ")) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(readBytes(dir / "plain-file"), "keep me");
}

}  // namespace
