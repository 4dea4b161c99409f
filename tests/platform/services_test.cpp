// Device services and content lookup: recorded, forwarded, and kept inside the content roots.
#include <filesystem>
#include <fstream>

#include "../scratch_dir.h"
#include "probe.h"

namespace dt::test {
namespace {

namespace fs = std::filesystem;

// Records what reaches the backend.
class RecordingBackend : public HeadlessBackend {
public:
    // Borrowed, not owned: the engine takes the backend as a unique_ptr, so the vector has to be
    // declared before the engine to outlive it.
    std::vector<std::string>* calls;
    explicit RecordingBackend(std::vector<std::string>* c) : calls(c) {}
    void vibrate() override { calls->push_back("vibrate"); }
    void openUrl(const std::string& u) override { calls->push_back("open " + u); }
    void setSleepTimeout(int s) override { calls->push_back("sleep " + std::to_string(s)); }
    void share(const std::string& t) override { calls->push_back("share " + t); }
    // std::to_string prints a float with six decimals, which is why the expected entry reads
    // "volume 1.000000".
    void setListenerVolume(float v) override { calls->push_back("volume " + std::to_string(v)); }
    void quit() override { calls->push_back("quit"); }
};

TEST(EngineServices, EveryServiceIsRecordedAndForwardedToTheBackend) {
    std::vector<std::string> calls;
    Engine engine(EngineConfig{}, std::make_unique<RecordingBackend>(&calls));
    engine.log().setEcho(false);
    engine.vibrate();
    engine.openUrl("https://example.org/privacy");
    // An empty link leaves only a log line: the list of calls and linksOpened below both hold the
    // one real link.
    engine.openUrl("");
    engine.setSleepTimeout(-1);
    engine.share("Play Double Take");
    engine.setListenerVolume(2.0f);  // clamped to 0..1
    engine.quitApp();

    // Comparing the whole list checks the order of the calls as well, and that nothing extra got
    // through.
    EXPECT_EQ(calls, (std::vector<std::string>{"vibrate", "open https://example.org/privacy", "sleep -1",
                                               "share Play Double Take", "volume 1.000000", "quit"}));
    const SideEffects& fx = engine.effects();
    EXPECT_EQ(fx.vibrations, 1);
    EXPECT_EQ(fx.linksOpened, (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_EQ(fx.sleepTimeout, -1);
    EXPECT_EQ(fx.shares, (std::vector<std::string>{"Play Double Take"}));
    EXPECT_EQ(engine.listenerVolume(), 1.0f);
    EXPECT_TRUE(fx.quitRequested);
    EXPECT_TRUE(engine.log().contains("openUrl: no link given"));
}

TEST(EngineServices, ContentIsFoundInRootOrderAndNeverOutsideTheRoots) {
    ScratchDir scratch("content-roots");
    const fs::path& base = scratch.path();
    fs::create_directories(base / "authored/ui");
    fs::create_directories(base / "generated/ui");
    std::ofstream(base / "authored/ui/a.png") << "a";
    // Both roots hold ui/a.png, so only the returned path can tell which root won; b.png exists in
    // the second root alone.
    std::ofstream(base / "generated/ui/a.png") << "a";
    std::ofstream(base / "generated/ui/b.png") << "b";
    // The file sits beside the roots, so "../secret.txt" from either one names a file that exists.
    // An empty answer then means the path was refused, not that nothing was there.
    std::ofstream(base / "secret.txt") << "s";

    EngineConfig cfg;
    cfg.contentRoots = {(base / "authored").string(), (base / "generated").string()};
    Engine engine(cfg, std::make_unique<HeadlessBackend>());
    struct Case { const char* rel; fs::path expected; };
    // An empty expected path stands for "not found". "ui" exists in both roots but is a folder, so
    // it does not count as content. "ui/../../secret.txt" first steps into a real folder and then
    // climbs out, so looking only at the start of the path would miss it.
    for (Case c : {Case{"ui/a.png", base / "authored/ui/a.png"}, Case{"ui/b.png", base / "generated/ui/b.png"},
                   Case{"ui/none.png", {}}, Case{"ui", {}}, Case{"../secret.txt", {}},
                   Case{"ui/../../secret.txt", {}}, Case{"", {}}})
        EXPECT_EQ(engine.resolveContent(c.rel), c.expected.string()) << c.rel;
    // Joining an absolute path to a root with the filesystem "/" operator drops the root, so this
    // form needs refusing as well as the ".." ones.
    EXPECT_EQ(engine.resolveContent((base / "secret.txt").string()), "");
}

TEST(EngineServices, ThePreferenceStoreOpensOnFirstUseInTheDataFolder) {
    ScratchDir scratch("engine-prefs");
    const fs::path& dir = scratch.path();
    EngineConfig cfg;
    cfg.dataDir = dir.string();
    {
        // The block ends this engine before the next one is built; two at once would throw.
        Engine engine(cfg, std::make_unique<HeadlessBackend>());
        engine.log().setEcho(false);
        // Building the engine creates no database; the first prefs() call below does.
        EXPECT_FALSE(fs::exists(dir / "prefs.sqlite"));
        engine.prefs().setInt("hints", 5);
        EXPECT_EQ(&engine.prefs(), &engine.prefs());
        EXPECT_EQ(engine.prefs().path(), (dir / "prefs.sqlite").string());
    }
    Engine again(cfg, std::make_unique<HeadlessBackend>());
    again.log().setEcho(false);
    // A second engine on the same data folder reads the value back, so it must have reached the
    // disk and not just the first engine's memory.
    EXPECT_EQ(again.prefs().getInt("hints"), 5);
}

TEST(EngineLog, MessagesStayOneLineAndReachTheFile) {
    ScratchDir scratch("engine-log");
    const fs::path file = scratch / "log.txt";
    {
        Log log;
        log.setEcho(false);
        log.openFile(file.string());
        log.line("first");
        // The line break is written as a backslash and an n, so one message cannot pass for two
        // entries in the file.
        log.line("forged\nsecond line");
        EXPECT_TRUE(log.contains("forged\\nsecond"));
        // The folders do not exist, so this open fails while log.txt is still in use.
        log.openFile((scratch / "no/such/dir/log.txt").string());
        EXPECT_TRUE(log.contains("log: cannot open"));
    }
    std::ifstream in(file);
    std::string l1, l2, l3;
    std::getline(in, l1);
    std::getline(in, l2);
    EXPECT_EQ(l1, "first");
    EXPECT_EQ(l2, "forged\\nsecond line");
    std::getline(in, l3);  // the failed reopen is logged to the file still open
    EXPECT_NE(l3.find("log: cannot open"), std::string::npos);
    fs::remove(file);
}

TEST(EngineLifetime, ThereIsOneEngineAtATime) {
    {
        Engine first(EngineConfig{}, std::make_unique<HeadlessBackend>());
        EXPECT_EQ(&Engine::current(), &first);
        EXPECT_THROW(Engine(EngineConfig{}, std::make_unique<HeadlessBackend>()), std::logic_error);
        // The failed construction must leave the first engine registered as the current one.
        EXPECT_EQ(&Engine::current(), &first);
    }
    EXPECT_THROW(Engine::current(), std::logic_error);
    // With no engine alive, looking up an object id gives null, whereas Engine::current() throws.
    EXPECT_EQ(resolveObject(1), nullptr);
}

// Each run starts its own file; the one before it is kept as ".1" and older ones go, and a
// run that logs without end stops at the size limit with a line saying so.
TEST(EngineLog, RunFilesKeepTheLastTwoRunsInBoundedSpace) {
    const fs::path dir = fs::path(::testing::TempDir()) / "dt_engine_run_logs";
    // The folder has a fixed name, so leftovers from an earlier run would otherwise be taken for
    // previous log files.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "doubletake.log").string();
    // The Log lives only as long as the call, so each call counts as one run of the program.
    auto run = [&](const std::string& text, int lines) {
        Log log;
        log.setEcho(false);
        log.openRunFile(file, 4096);
        for (int i = 0; i < lines; ++i) log.line(text);
    };
    // A file that cannot be opened gives an empty string, which fails the comparisons below.
    auto firstLine = [](const std::string& path) {
        std::ifstream in(path);
        std::string l;
        std::getline(in, l);
        return l;
    };
    run("run one", 1);
    run("run two", 1);
    // A thousand lines of ten bytes, counting the line break, come to about 10000 bytes, well over
    // the limit of 4096.
    run("run three", 1000);
    EXPECT_EQ(firstLine(file), "run three");
    // The second run moved "run one" to ".1"; the third put "run two" in its place, so the oldest
    // text is gone.
    EXPECT_EQ(firstLine(file + ".1"), "run two");
    EXPECT_FALSE(fs::exists(file + ".2"));
    // The closing notice counts towards the limit too, so room for it has to be kept back.
    EXPECT_LE(fs::file_size(file), 4096u);
    std::ifstream in(file);
    std::string l, last;
    while (std::getline(in, l)) last = l;
    EXPECT_EQ(last, "log: the file is full; later lines go to standard error only");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dt::test

