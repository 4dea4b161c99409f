/*
 * Works out where the preferences and the log live and has the folder made writable before its
 * path is used. The two differ in how they fail: prepareDataFolder lets the exception reach its
 * caller, while openLogFile catches it and carries on. An empty requested folder means the user's
 * default place in both.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/log.h"
#include "platform/os.h"
#include "platform/prefs.h"

namespace app {

namespace fs = std::filesystem;

std::string prepareDataFolder(const std::string& requested) {
    std::string folder = requested.empty() ? dt::defaultDataDir() : requested;
    dt::ensureWritableFolder(folder);
    return folder;
}

std::string storeFileIn(const std::string& dataFolder) { return dataFolder + "/prefs.sqlite"; }

std::string userStateFolder() {
    // A relative XDG_STATE_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "doubletake").string();
    // Reached when XDG_STATE_HOME is unset, empty or relative.
    const std::string home = dt::os::homeFolder();
    if (home.empty())
        throw std::runtime_error("cannot find the user's state folder: neither XDG_STATE_HOME nor HOME is set");
    return (fs::path(home) / ".local" / "state" / "doubletake").string();
}

void openLogFile(dt::Log& log, const std::string& requestedDataDir) {
    std::string folder = requestedDataDir;
    try {
        // Inside the try because userStateFolder throws when no home folder is known, and a
        // missing log must not stop the game.
        if (folder.empty()) folder = userStateFolder();
        dt::ensureWritableFolder(folder);
    } catch (const std::exception& e) {
        log.line(std::string("log: ") + e.what() + "; the log goes to standard error only");
        return;
    }
    log.openRunFile((fs::path(folder) / "doubletake.log").string(), kLogFileBytes);
}

}  // namespace app
