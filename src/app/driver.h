#pragma once
// The headless driver: runs a script of commands against an engine at a fixed 60 frames per
// second of simulated time. Usable in-process (tests hand it an Engine and a script text)
// and from the command line (doubletake --headless --script FILE).
//
//   app::Driver driver(engine, out, err);
//   int status = driver.runText("press Canvas/Play\nexpect-scene MainMenu\n");
//
// Exit status: 0 when every expectation held; 1 at the first that did not ("line N:
// <command>: expected ..., found ...") or when the game raised an error; 2 for an unknown
// command or a malformed line (naming the line), or a script that cannot be read.
//
// Commands come from a table, one handler each; a later feature adds its own with
// driver.commands().add(...).
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "app/driver_script.h"
#include "platform/math.h"

namespace dt {
class Engine;
}

namespace app {

class Driver;

// What one command did.
struct CommandResult {
    enum class Kind { Ok, Failed, Malformed };
    Kind kind = Kind::Ok;
    std::string expected, found;  // Failed
    std::string message;          // Malformed

    static CommandResult ok() { return {}; }
    static CommandResult failed(std::string expected, std::string found) {
        return {Kind::Failed, std::move(expected), std::move(found), {}};
    }
    static CommandResult malformed(std::string message) { return {Kind::Malformed, {}, {}, std::move(message)}; }
};

using CommandHandler = std::function<CommandResult(Driver&, const ScriptLine&)>;

struct CommandEntry {
    std::string usage;        // "tap X Y", shown when a line does not fit
    int minArgs = 0, maxArgs = 0;
    int wordsBeforeTail = -1; // >= 0: the command ends in a free text after that many words
    CommandHandler run;
};

class CommandTable {
public:
    void add(const std::string& name, CommandEntry entry) { entries_[name] = std::move(entry); }
    const CommandEntry* find(const std::string& name) const;
    const std::map<std::string, CommandEntry>& all() const { return entries_; }
private:
    std::map<std::string, CommandEntry> entries_;
};

class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Driver(dt::Engine& engine, std::ostream& out, std::ostream& err);

    int run(std::istream& script, const std::string& name = "-");
    int runText(std::string_view script);

    CommandTable& commands() { return commands_; }
    dt::Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }

    // --- what handlers use --------------------------------------------------------------
    // Runs up to n frames of 1/60 s; stops early once the app has quit.
    void runFrames(long long n);
    // A primary-pointer press at a screen point this frame, released the next: two frames.
    void tap(dt::Vec2 screen);
    // Sounds played since the last expect-sound, which moves the mark to now.
    std::size_t soundMark = 0;

private:
    int runLine(std::string_view line, int number);

    dt::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    CommandTable commands_;
};

// Strict number readers for command arguments: the whole word must be the number.
bool readNumber(const std::string& word, double& out);
bool readInteger(const std::string& word, long long& out);

}  // namespace app
