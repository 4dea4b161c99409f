// Time and the app's life: wait, frames, pause-app, resume-app, quit-app.
#include <cmath>

#include "app/driver.h"
#include "app/driver_commands.h"
#include "platform/engine.h"

namespace app {

namespace {

constexpr double kMaxWait = 24 * 3600;  // a simulated day; more is surely a typo

CommandResult wait(Driver& d, const ScriptLine& l) {
    double seconds = 0;
    if (!readNumber(l.args[0], seconds) || seconds < 0 || seconds > kMaxWait)
        return CommandResult::malformed("SECONDS must be a number from 0 to 86400");
    // At least that much simulated time passes; the tolerance keeps 0.5 at 30 frames.
    d.runFrames(static_cast<long long>(std::ceil(seconds / Driver::kFrameSeconds - 1e-6)));
    return CommandResult::ok();
}

CommandResult frames(Driver& d, const ScriptLine& l) {
    long long n = 0;
    const long long most = static_cast<long long>(kMaxWait / Driver::kFrameSeconds);  // the same day of frames
    if (!readInteger(l.args[0], n) || n < 0 || n > most)
        return CommandResult::malformed("N must be a whole number from 0 to " + std::to_string(most));
    d.runFrames(n);
    return CommandResult::ok();
}

// The player leaving the game and coming back, as the window's focus would report it.
CommandResult pauseApp(Driver& d, const ScriptLine&) {
    d.engine().setPlayerAway(true);
    d.engine().pauseApp();
    return CommandResult::ok();
}

CommandResult resumeApp(Driver& d, const ScriptLine&) {
    d.engine().setPlayerAway(false);
    d.engine().resumeApp();
    return CommandResult::ok();
}

CommandResult quitApp(Driver& d, const ScriptLine&) {
    d.engine().quitApp();
    return CommandResult::ok();
}

}  // namespace

void addTimeCommands(CommandTable& table) {
    table.add("wait", {"wait SECONDS", 1, 1, -1, wait});
    table.add("frames", {"frames N", 1, 1, -1, frames});
    table.add("pause-app", {"pause-app", 0, 0, -1, pauseApp});
    table.add("resume-app", {"resume-app", 0, 0, -1, resumeApp});
    table.add("quit-app", {"quit-app", 0, 0, -1, quitApp});
}

}  // namespace app
