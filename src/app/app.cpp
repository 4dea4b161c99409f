/*
 * Turns a command line into one run of the program and its exit status. runApp parses the
 * arguments, then hands the options to one branch per mode. The window and headless branches build
 * an engine around their own backend, run it, and finish the pending saves before returning. The
 * store dump reads the saved values without an engine. Status 2 stands for a command that cannot
 * be run as given, 1 for a run that failed.
 */
#include "app/app.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/content_check_run.h"
#include "app/data_folder.h"
#include "app/driver.h"
#include "app/game_start.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene_error.h"
#include "platform/sdl/sdl_app.h"

namespace app {

namespace {

// Quitting waits for the store's writer; progress left unsaved fails the run.
int withSavesFinished(dt::Engine& engine, int status, std::ostream& err) {
    std::string why;
    if (engine.finishSaves(why)) return status;
    err << "doubletake: " << why << '\n';
    // A run that already failed keeps its own status; only a 0 becomes 1.
    return status == 0 ? 1 : status;
}

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    // For "-" the file stays unopened and the driver reads standard input instead.
    if (options.script != "-") {
        std::error_code ec;
        // Opening a directory as a stream can succeed on some systems, so it is ruled out first
        // and ends in the same message as a missing file.
        if (!std::filesystem::is_directory(options.script, ec)) file.open(options.script);
        if (!file.is_open() || !file) {
            err << "doubletake: cannot read the script " << options.script << '\n';
            return 2;
        }
    }
    auto engine = makeEngine(options, std::make_unique<dt::HeadlessBackend>());
    Driver driver(*engine, out, err);
    const int status = driver.run(options.script == "-" ? std::cin : file, options.script);
    return withSavesFinished(*engine, status, err);
}

int runWindow(const Options& options, std::ostream& err) {
    dt::WindowOptions window = options.window;
    std::string error;
    auto backend = dt::makeSdlBackend(window, &error);
    if (!backend) {
        err << "doubletake: " << error << '\n';
        return 1;
    }
    auto engine = makeEngine(options, std::move(backend));
    // runWindowed is an argument here, so the whole window session is over before the saves are
    // finished.
    return withSavesFinished(*engine, dt::runWindowed(*engine, window), err);
}

int dumpPrefs(const Options& options, std::ostream& out) {
    std::string folder = prepareDataFolder(options.dataDir);
    dt::Log log;
    openLogFile(log, options.dataDir);
    dt::PrefStore store(storeFileIn(folder), log);
    for (const auto& [key, value] : store.all()) out << key << '=' << value << '\n';
    return 0;
}

}  // namespace

int runApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    try {
        // Parsed in a try of its own, because only a usage error prints the usage text after its
        // message.
        options = parseCommandLine(args);
    } catch (const UsageError& e) {
        err << "doubletake: " << e.what() << '\n' << usageText();
        return 2;
    }
    try {
        switch (options.mode) {
        case Mode::Help: out << usageText(); return 0;
        case Mode::Version: out << versionText(); return 0;
        case Mode::DumpPrefs: return dumpPrefs(options, out);
        case Mode::CheckContent: return checkContent(options, out, err);
        case Mode::Headless: return runHeadless(options, out, err);
        case Mode::Window: return runWindow(options, err);
        }
    } catch (const UnknownSceneError& e) {
        // A scene name nobody knows counts as a mistake in the command, hence 2 and not the
        // general 1 below.
        err << "doubletake: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        // Broken content, an unusable data folder: one clear line, never a crash.
        err << "doubletake: " << e.what() << '\n';
        return 1;
    }
    // Not reached for the six modes, which each return inside the switch.
    return 0;
}

}  // namespace app
