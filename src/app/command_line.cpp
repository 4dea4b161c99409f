/*
 * Parses the arguments into Options, driven by two tables: the flags that select a mode, and the
 * options that take a value with the modes they belong to. parseCommandLine first walks the
 * arguments, filling Options and noting each option it saw. Once the mode is settled, it checks
 * those notes against it. Anything that does not fit ends in a UsageError naming the option at
 * fault.
 */
#include "app/command_line.h"

#include <algorithm>
#include <string_view>

#include "platform/sdl/window_flags.h"

#include "platform/ads/simulated_ad_settings.h"

namespace app {

namespace {

struct ModeFlag {
    const char* flag;
    Mode mode;
};
// Order matters where two flags share a mode: modeFlagOf returns the first match, so messages say
// "--help" and not "-h".
constexpr ModeFlag kModeFlags[] = {
    {"--headless", Mode::Headless},
    {"--dump-prefs", Mode::DumpPrefs},
    {"--check-content", Mode::CheckContent},
    {"--help", Mode::Help},
    {"-h", Mode::Help},
    {"--version", Mode::Version},
};

// The options that take a value, and the modes each one belongs to.
struct ValueOption {
    const char* name;
    std::vector<Mode> modes;
};
// Serves both to recognise an option and to check its mode. A new entry also needs its own branch
// in parseCommandLine, or its value lands in opt.script.
const ValueOption kValueOptions[] = {
    {"--data-dir", {Mode::Window, Mode::Headless, Mode::DumpPrefs}},
    {"--scene", {Mode::Window, Mode::Headless}},
    {"--content", {Mode::Window, Mode::Headless, Mode::CheckContent}},
    {"--pack", {Mode::Window, Mode::Headless, Mode::CheckContent}},
    {"--script", {Mode::Headless}},
    {"--ads", {Mode::Window}},
    {"--language", {Mode::Window, Mode::Headless}},
};

const char* modeFlagOf(Mode m) {
    for (const auto& f : kModeFlags)
        if (f.mode == m) return f.flag;
    // Window has no flag of its own; it is the default mode.
    return "the window";
}

}  // namespace

const char* usageText() {
    return "usage: doubletake [--data-dir DIR] [--scene NAME] [--content DIR]... [--pack DIR]... [--ads SETTINGS] [--language CODE]\n"
           "       doubletake --headless [--data-dir DIR] [--scene NAME] [--content DIR]... [--pack DIR]... [--language CODE]\n"
           "                  --script FILE|-\n"
           "       doubletake --dump-prefs [--data-dir DIR]\n"
           "       doubletake --check-content [--content DIR]... [--pack DIR]...\n"
           "       doubletake --version | --help\n"
           "  the window also takes: [--screenshot FILE] [--exit-after SECONDS] [--screenshot-at SECONDS FILE]...\n"
           "                         [--fullscreen] [--window-size WIDTHxHEIGHT] [--software-renderer]\n";
}

std::string versionText() { return std::string("doubletake ") + DT_VERSION + "\n"; }

Options parseCommandLine(const std::vector<std::string>& args) {
    Options opt;
    const char* modeFlag = nullptr;
    std::vector<std::string> given;  // value options seen, for the mode check at the end

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];

        auto mode = std::find_if(std::begin(kModeFlags), std::end(kModeFlags),
                                 [&](const ModeFlag& f) { return arg == f.flag; });
        if (mode != std::end(kModeFlags)) {
            // Repeating a mode is accepted, so "--help -h" passes, while "--headless --help" is
            // refused.
            if (modeFlag && opt.mode != mode->mode)
                throw UsageError(std::string(modeFlag) + " and " + mode->flag + " cannot be combined");
            modeFlag = mode->flag;
            opt.mode = mode->mode;
            continue;
        }

        try {
            // Returns how many arguments the flag took, 0 when it is not a window flag. The loop's
            // own ++i covers one of them: a flag that took 2 moves i by 1 here and by 1 there.
            if (const int used = dt::readWindowFlag(args, i, opt.window)) {
                // The prefix keeps window flags apart from the keys of kValueOptions in the final
                // check.
                given.push_back("window:" + std::string(arg.substr(0, arg.find('='))));
                i += used - 1;
                continue;
            }
        } catch (const std::invalid_argument& e) {
            throw UsageError(e.what());
        }

        // Without a '=' find returns npos and the name is the whole argument.
        std::string_view name = arg.substr(0, arg.find('='));
        auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                   [&](const ValueOption& o) { return name == o.name; });
        if (option == std::end(kValueOptions)) {
            if (arg.starts_with("-") && arg != "-") throw UsageError("unknown option " + std::string(arg));
            throw UsageError("unexpected argument \"" + std::string(arg) + "\"");
        }
        std::string value;
        // "--scene=Intro" has a 7-character name, so the value starts at 8. Otherwise the next
        // argument is taken unseen, which is what lets "--script -" work.
        if (name.size() < arg.size()) value = std::string(arg.substr(name.size() + 1));
        else if (i + 1 < args.size()) value = args[++i];
        else throw UsageError(std::string(name) + " needs a value");
        // Catches "--scene=" as well as an empty argument after the name.
        if (value.empty()) throw UsageError(std::string(name) + " needs a value");

        std::string key(name);
        if (key == "--content") {
            opt.contentRoots.push_back(value);
        } else if (key == "--pack") {
            opt.packs.push_back(value);
        } else if (key == "--ads") {
            if (std::find(given.begin(), given.end(), key) != given.end()) throw UsageError(key + " is given twice");
            std::string error;
            // Parsed only to report a bad value now; the text itself is kept and installAdNetwork
            // parses it again.
            if (!dt::parseAdsOption(value, error)) throw UsageError(error);
            opt.ads = value;
        } else {
            if (std::find(given.begin(), given.end(), key) != given.end())
                throw UsageError(key + " is given twice");
            (key == "--data-dir" ? opt.dataDir
             : key == "--scene"  ? opt.scene
             : key == "--language" ? opt.language
                                 : opt.script) = value;
        }
        given.push_back(key);
    }

    // Help and version ignore the other options, but a misspelt one has already thrown above.
    if (opt.mode == Mode::Help || opt.mode == Mode::Version) return opt;
    // Has to wait until every argument is read, since the mode flag may come last, as in "--scene
    // A --dump-prefs".
    for (const std::string& key : given) {
        if (key.starts_with("window:")) {
            // substr(7) cuts off "window:".
            if (opt.mode != Mode::Window)
                throw UsageError(key.substr(7) + " cannot be used with " + std::string(modeFlagOf(opt.mode)));
            continue;
        }
        // Dereferenced without a test because a key without the prefix was found in this same
        // table before it was noted.
        const auto& o = *std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                      [&](const ValueOption& v) { return key == v.name; });
        // Of the value options only --script is closed to the window, so the "needs --headless"
        // wording fits.
        if (std::find(o.modes.begin(), o.modes.end(), opt.mode) == o.modes.end())
            throw UsageError(key + (opt.mode == Mode::Window ? std::string(" needs --headless")
                                                             : " cannot be used with " + std::string(modeFlagOf(opt.mode))));
    }
    // Empty values were refused above, so an empty script means the option was not given.
    if (opt.mode == Mode::Headless && opt.script.empty())
        throw UsageError("--headless needs --script FILE (or --script - for standard input)");
    return opt;
}

}  // namespace app
