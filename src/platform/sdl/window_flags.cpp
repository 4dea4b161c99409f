/*
 * Reads one window option at a time from the argument list into a WindowOptions. The caller passes
 * an index and steps on by the returned count, where 0 leaves the argument to another parser.
 * Values are checked before they are stored, and a bad one throws std::invalid_argument with the
 * option's name in the message.
 */
#include "window_flags.h"

#include <charconv>
#include <cmath>

namespace dt {

namespace {
double seconds(const std::string& name, const std::string& v) {
    double s = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
    // The whole text must be the number, so "5s" fails on its leftover letter. from_chars also
    // accepts "inf" and "nan", which the isfinite test turns away.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(s) || s < 0)
        throw std::invalid_argument(name + " needs a number of seconds (0 or more), got \"" + v + "\"");
    return s;
}

void windowSize(const std::string& name, const std::string& v, WindowOptions& out) {
    const size_t x = v.find('x');
    int w = 0, h = 0;
    // Both numbers must end exactly at the 'x' and at the end of the text. A missing or
    // overflowing number leaves its 0 in place and so fails the lower bound. Nothing is written to
    // `out` until all of this holds.
    const bool ok = x != std::string::npos &&
                    std::from_chars(v.data(), v.data() + x, w).ptr == v.data() + x &&
                    std::from_chars(v.data() + x + 1, v.data() + v.size(), h).ptr == v.data() + v.size() && w >= 64 &&
                    h >= 64 && w <= 16384 && h <= 16384;
    if (!ok) throw std::invalid_argument(name + " needs WIDTHxHEIGHT (64 to 16384 each), got \"" + v + "\"");
    out.width = w;
    out.height = h;
}
}  // namespace

int readWindowFlag(const std::vector<std::string>& args, size_t i, WindowOptions& out) {
    const std::string& arg = args[i];
    const size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const bool inlineValue = eq != std::string::npos;
    // The next value: after '=' or the following argument.
    auto value = [&](size_t k) -> std::string {
        if (k == 0 && inlineValue) return arg.substr(eq + 1);
        // An inline value moves the later ones forward by one. With "--screenshot-at=5 a.png"
        // value(1) is args[i + 1]; with "--screenshot-at 5 a.png" it is args[i + 2].
        const size_t at = i + k + (inlineValue ? 0 : 1);
        if (at >= args.size() || args[at].empty()) throw std::invalid_argument(name + " needs a value");
        return args[at];
    };
    const int used1 = inlineValue ? 1 : 2;

    if (name == "--fullscreen" || name == "--software-renderer") {
        if (inlineValue) throw std::invalid_argument(name + " takes no value");
        (name == "--fullscreen" ? out.fullscreen : out.softwareRenderer) = true;
        return 1;
    }
    if (name == "--screenshot") {
        out.screenshotPath = value(0);
        return used1;
    }
    if (name == "--exit-after") {
        out.exitAfterSeconds = seconds(name, value(0));
        return used1;
    }
    if (name == "--window-size") {
        windowSize(name, value(0), out);
        // Set only once the size has been read; restoreWindow then leaves the kept size and kept
        // full screen alone.
        out.sizeGiven = true;
        return used1;
    }
    if (name == "--screenshot-at") {
        const double at = seconds(name, value(0));
        out.screenshotsAt.emplace_back(at, value(1));
        // The file name is one argument more: 2 in all with an inline time, 3 without.
        return used1 + 1;
    }
    return 0;
}

const char* windowFlagsUsage() {
    return "  --screenshot FILE             write the window's content as a PNG (at --exit-after)\n"
           "  --exit-after SECONDS          quit after that much real time\n"
           "  --screenshot-at SECONDS FILE  a further screenshot at that moment (repeatable)\n"
           "  --fullscreen                  start in full screen (F11 toggles)\n"
           "  --window-size WIDTHxHEIGHT    the window's first size (default 1280x720)\n"
           "  --software-renderer           draw with SDL's software renderer\n";
}

}  // namespace dt
