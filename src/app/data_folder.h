#pragma once
// The data folder holds the preference store; the log "doubletake.log" goes to the user's
// state folder, or to the data folder when one was asked for with --data-dir.
#include <string>

namespace dt {
class Log;
}

namespace app {

// `requested` or, when empty, the user's data folder. Throws std::runtime_error naming the
// folder when it cannot be created or written.
std::string prepareDataFolder(const std::string& requested);

// The preference store's file in a data folder: the one the engine opens.
std::string storeFileIn(const std::string& dataFolder);

// $XDG_STATE_HOME/doubletake, else ~/.local/state/doubletake. Throws std::runtime_error
// when neither XDG_STATE_HOME nor a home folder is known.
std::string userStateFolder();

// Starts this run's "doubletake.log" in `requestedDataDir` or, when that is empty, in the
// user's state folder, keeping the previous run's as "doubletake.log.1". A folder that
// cannot be made is logged; the game goes on with the log on standard error.
void openLogFile(dt::Log& log, const std::string& requestedDataDir);

// The most one run's log file holds.
constexpr long kLogFileBytes = 2L * 1024 * 1024;

}  // namespace app
