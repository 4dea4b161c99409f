#pragma once
// The data folder holds the preference store and the log file "doubletake.log".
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

// Appends the log to "doubletake.log" in the data folder.
void openLogFile(dt::Log& log, const std::string& dataFolder);

}  // namespace app
