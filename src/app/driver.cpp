/*
 * Reads a script line by line and runs each command against the engine. A line passes through
 * lookup in the command table, splitting, an argument count check and the handler, whose result
 * becomes an exit status. The first status other than 0 ends the run, so later lines are not
 * executed. Handlers move simulated time themselves through runFrames; reading a line takes no
 * time in the game.
 */
#include "app/driver.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/driver_commands.h"
#include "platform/engine.h"

namespace app {

// The pointer leads into the map, where adding other commands does not move it. Adding the same
// name again overwrites the entry it points to.
const CommandEntry* CommandTable::find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

Driver::Driver(dt::Engine& engine, std::ostream& out, std::ostream& err) : engine_(engine), out_(out), err_(err) {
    addTimeCommands(commands_);
    addInputCommands(commands_);
    addGestureCommands(commands_);
    addExpectCommands(commands_);
    addDumpCommands(commands_);
    addAdKitCommands(commands_);
}

int Driver::runText(std::string_view script) {
    std::istringstream in{std::string(script)};
    return run(in);
}

int Driver::run(std::istream& script, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Editors may start a UTF-8 file with a byte-order mark; it is no part of the command.
        if (number == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        if (int status = runLine(line, number)) return status;
    }
    // Reaching the end also makes getline fail, but only a real read error sets bad().
    if (script.bad()) {
        err_ << "cannot read the script " << name << '\n';
        return 2;
    }
    return 0;
}

int Driver::runLine(std::string_view line, int number) {
    const std::string where = "line " + std::to_string(number) + ": ";
    std::optional<std::string> word = commandWordOf(line);
    // A line without a command word counts as done.
    if (!word) return 0;
    const CommandEntry* entry = commands_.find(*word);
    if (!entry) {
        err_ << where << "unknown command \"" << *word << "\"\n";
        return 2;
    }
    ScriptLine sl;
    std::string error;
    // The entry has to be found first, because wordsBeforeTail decides where splitting stops and
    // the free text begins.
    if (!splitLine(line, number, entry->wordsBeforeTail, sl, error)) {
        err_ << where << sl.command << ": " << error << '\n';
        return 2;
    }
    int n = static_cast<int>(sl.args.size());
    // Handlers index args without checking, relying on this test to guarantee at least minArgs
    // words.
    if (n < entry->minArgs || n > entry->maxArgs) {
        err_ << where << sl.text << ": malformed, the command is \"" << entry->usage << "\"\n";
        return 2;
    }

    CommandResult result;
    try {
        result = entry->run(*this, sl);
    } catch (const std::exception& e) {
        // An exception from the game counts as a failed run (1), not as a mistake in the script
        // (2).
        err_ << where << sl.text << ": the game raised an error: " << e.what() << '\n';
        return 1;
    }
    switch (result.kind) {
    case CommandResult::Kind::Ok: return 0;
    case CommandResult::Kind::Failed:
        err_ << where << sl.text << ": expected " << result.expected << ", found " << result.found << '\n';
        return 1;
    case CommandResult::Kind::Malformed:
        err_ << where << sl.text << ": " << result.message << " (the command is \"" << entry->usage << "\")\n";
        return 2;
    }
    return 0;
}

void Driver::runFrames(long long n) {
    // Quitting is tested before each frame, so nothing runs after it. 120 frames make 2 simulated
    // seconds; zero or a negative n runs none.
    for (long long i = 0; i < n && !engine_.quitting(); ++i) engine_.frame(kFrameSeconds);
}

// "1.5x" fails because parsing stops before the end, and "inf" or "nan" because it is not finite.
// out may already have changed on failure, so use it only when this returns true.
bool readNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

// "1.5" fails at the point, and a value too large for long long is refused rather than wrapped.
bool readInteger(const std::string& word, long long& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace app
