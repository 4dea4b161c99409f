#include "app/data_folder.h"

#include <filesystem>

#include "platform/log.h"
#include "platform/prefs.h"

namespace app {

std::string prepareDataFolder(const std::string& requested) {
    std::string folder = requested.empty() ? dt::defaultDataDir() : requested;
    dt::ensureWritableFolder(folder);
    return folder;
}

std::string storeFileIn(const std::string& dataFolder) { return dataFolder + "/prefs.sqlite"; }

void openLogFile(dt::Log& log, const std::string& dataFolder) {
    log.openFile((std::filesystem::path(dataFolder) / "doubletake.log").string());
}

}  // namespace app
