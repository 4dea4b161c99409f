// The doubletake binary's command line: headless runs of the fixture content, and usage
// errors that name the option at fault.
#include <gtest/gtest.h>

#include <fstream>

#include "../scratch_dir.h"
#include "run_doubletake.h"

namespace {

namespace fs = std::filesystem;

// DT_TEST_FIXTURES has to be a string literal: it joins with "/driver" at compile time.
const std::string kContent = DT_TEST_FIXTURES "/driver";

class CliTest : public ::testing::Test {
protected:
    // Puts the extra options between the fixed ones and "--script -", which makes the binary read
    // the script from standard input, where runDoubletake supplies it. An option repeated in extra
    // would be refused as given twice.
    RunResult headless(std::vector<std::string> extra, const std::string& script) {
        std::vector<std::string> args{"--headless", "--content", kContent, "--data-dir", (dir / "data").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"--script", "-"});
        return runDoubletake(args, script);
    }
    // Must stay declared before dir: members are initialised in declaration order, and dir is
    // taken from scratch_.
    ScratchDir scratch_{"cli"};
    const fs::path dir = scratch_.path();
};

// An open panel group over a button swallows the press; while it was closed the press went
// through.
TEST_F(CliTest, HeadlessRunPressesThroughTheRealInputPath) {
    const std::string script =
        "expect-scene DriverHome\n"
        "expect-text Canvas/Title Home sweet home\n"
        "press Canvas/Play\n"
        "expect-sound Keeper/Chime\n"
        "press Canvas/CoverUp\n"
        "press Canvas/Play\n"
        "expect-sound Keeper/Chime\n";
    RunResult r = headless({}, script);
    // Status 1 means an expectation failed; a malformed line or a usage error gives 2.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("line 7: expect-sound Keeper/Chime: expected the sound Keeper/Chime played, found no sound"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::exists(dir / "data" / "doubletake.log"));
}

// Calls runDoubletake directly, since headless() would add a second --script.
TEST_F(CliTest, ScriptFromAFileAndSceneReachedThroughTheBootstrapScenes) {
    const fs::path script = dir / "away.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the binary reads it. The other files written this way rely on the same thing.
    std::ofstream(script) << "expect-scene DriverAway\nexpect-text Canvas/Title Far away\n"
                             "call Keeper/Chime play\nexpect-sound Keeper/Chime\n";
    RunResult r = runDoubletake({"--headless", "--content", kContent, "--data-dir", (dir / "data").string(), "--scene",
                                 "DriverAway", "--script", script.string()});
    EXPECT_EQ(r.status, 0) << r.err;
}

// Every scene of the catalogue is loaded; each broken one is one "file:line: what" line.
TEST_F(CliTest, CheckContentPrintsEveryErrorOrTheSceneCount) {
    const fs::path content = dir / "content";
    fs::create_directories(content / "scenes");
    std::ofstream(content / "catalogue.json")
        << R"({ "scenes": [ { "name": "A", "file": "scenes/a.json" }, { "name": "B", "file": "scenes/b.json" },
                            { "name": "C", "file": "scenes/c.json" } ] })";
    const std::string good = R"({ "objects": [ { "name": "Cam", "components": [ { "type": "Camera" } ] } ] })";
    std::ofstream(content / "scenes" / "a.json") << good;
    std::ofstream(content / "scenes" / "b.json") << "{ \"objects\": [\n  { \"name\": \"X\", \"components\": [ { \"type\": \"Nope\" } ] } ] }";
    std::ofstream(content / "scenes" / "c.json") << "{ \"objects\": [\n\n  { \"name\": 3 } ] }";

    RunResult broken = runDoubletake({"--check-content", "--content", content.string()});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find((content / "scenes" / "b.json").string() + ":2: "), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("\"Nope\""), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find((content / "scenes" / "c.json").string() + ":3: "), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("2 of 3 scenes failed to load"), std::string::npos) << broken.err;
    // Errors go to standard error alone, so standard output stays empty when the check fails.
    EXPECT_EQ(broken.out, "");

    // Opening an ofstream empties the old file, so both broken scenes are replaced and the same
    // catalogue now passes.
    std::ofstream(content / "scenes" / "b.json") << good;
    std::ofstream(content / "scenes" / "c.json") << good;
    RunResult fixed = runDoubletake({"--check-content", "--content", content.string()});
    EXPECT_EQ(fixed.status, 0) << fixed.err;
    EXPECT_EQ(fixed.out, "content ok: 3 scenes\n");
}

// Covers options that are unknown, missing a value, repeated or in conflict, and values that lead
// nowhere. The message must name the option or the path at fault, so each row checks text as well
// as status.
TEST_F(CliTest, CommandLineErrorsNameTheOption) {
    const std::string data = (dir / "data").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // a part of standard error
    };
    // Usage errors, an unknown scene and an unreadable script give 2; a content folder that does
    // not exist gives 1. The two spellings "--data-dir=X" and "--data-dir X" count as the same
    // option, so together they are a repeat. A folder given as the script must be refused like a
    // missing file.
    const Case cases[] = {
        {{"--bogus"}, 2, "doubletake: unknown option --bogus\nusage:"},
        {{"stray"}, 2, "doubletake: unexpected argument \"stray\""},
        {{"--headless"}, 2, "--headless needs --script FILE"},
        {{"--script", "x.txt"}, 2, "--script needs --headless"},
        {{"--dump-prefs", "--scene", "DriverHome"}, 2, "--scene cannot be used with --dump-prefs"},
        {{"--headless", "--dump-prefs"}, 2, "--headless and --dump-prefs cannot be combined"},
        {{"--dump-prefs", "--data-dir"}, 2, "--data-dir needs a value"},
        {{"--dump-prefs", "--data-dir=" + data, "--data-dir", data}, 2, "--data-dir is given twice"},
        {{"--headless", "--content", kContent, "--data-dir", data, "--scene", "Nowhere", "--script", "-"}, 2,
         "doubletake: --scene Nowhere: no scene of that name in the catalogue (3 scenes)"},
        {{"--headless", "--content", kContent, "--data-dir", data, "--script", (dir / "missing.txt").string()}, 2,
         "doubletake: cannot read the script " + (dir / "missing.txt").string()},
        {{"--headless", "--content", kContent, "--data-dir", data, "--script", dir.string()}, 2,
         "doubletake: cannot read the script " + dir.string() + "\n"},
        {{"--headless", "--content", (dir / "nothing").string(), "--data-dir", data, "--script", "-"}, 1,
         "doubletake: --content " + (dir / "nothing").string() + ": no such folder"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        // No input is passed, so a row with "--script -" would find an empty script on standard
        // input.
        RunResult r = runDoubletake(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    RunResult help = runDoubletake({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: doubletake")) << help.out;
}

}  // namespace
