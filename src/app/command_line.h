#pragma once
// The game's command line:
//   doubletake [--data-dir DIR] [--scene NAME] [--content DIR]... [--pack DIR]... [--ads SETTINGS]
//   doubletake --headless [--data-dir DIR] [--scene NAME] [--content DIR]... [--pack DIR]... --script FILE|-
//   doubletake --dump-prefs [--data-dir DIR]
//   doubletake --check-content [--content DIR]... [--pack DIR]...
//   doubletake --version | --help
// "--opt=value" works as well as "--opt value".
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/sdl_app.h"

namespace app {

enum class Mode { Window, Headless, DumpPrefs, CheckContent, Help, Version };

struct Options {
    Mode mode = Mode::Window;
    std::string dataDir;                   // empty: the user's data folder
    std::string scene;                     // empty: build index 0
    std::string script;                    // headless only; "-" reads standard input
    std::vector<std::string> contentRoots; // empty: the built-in roots
    std::vector<std::string> packs;        // --pack folders, after the user's packs folder
    std::string ads;                       // window only: the simulated ad network's settings
    std::string language;                  // empty: the stored choice (this run only, never stored)
    dt::WindowOptions window;              // window only: --screenshot, --exit-after, ... (window_flags.h)
};

// A command line that cannot be run: the message names the option at fault.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Options parseCommandLine(const std::vector<std::string>& args);  // args without argv[0]
const char* usageText();
std::string versionText();  // "doubletake 1.2.3\n"

}  // namespace app
