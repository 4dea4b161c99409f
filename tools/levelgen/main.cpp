// levelgen: draws, checks and imports the game's levels, and draws its UI art and sounds.
//   levelgen generate --out DIR [--seed N] [--threads N] [--only SET[/N]]
//   levelgen check --out DIR [--threads N]
//   levelgen import LEFT.png RIGHT.png --out DIR [--set NAME] [--level N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands.h"
#include "shapes.h"

namespace {

int usage(const std::string& why) {
    std::fprintf(stderr,
                 "levelgen: %s\n"
                 "usage: levelgen generate --out DIR [--seed N] [--threads N] [--only SET[/N]]\n"
                 "       levelgen check --out DIR [--threads N]\n"
                 "       levelgen import LEFT.png RIGHT.png --out DIR [--set NAME] [--level N]\n",
                 why.c_str());
    return 2;
}

bool readNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return true;
}

}  // namespace

namespace {

int run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    int code = run(argc, argv);
    // Font caches outlive every picture; freeing them keeps leak checkers quiet.
    levelgen::releaseFonts();
    return code;
}

namespace {

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage("no command given");
    const std::string command = args[0];
    std::vector<std::string> positional;
    std::string out, only, set = "imported";
    unsigned long long seed = 1, threads = 0, level = 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return usage("option " + a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--out") out = v;
        else if (a == "--only") only = v;
        else if (a == "--set") set = v;
        else if (a == "--seed") {
            if (!readNumber(v, seed)) return usage("--seed needs a whole number, got \"" + v + "\"");
        } else if (a == "--threads") {
            if (!readNumber(v, threads) || threads > 256) return usage("--threads needs a number of threads, got \"" + v + "\"");
        } else if (a == "--level") {
            if (!readNumber(v, level) || level < 1 || level > 100000) return usage("--level needs a level number, got \"" + v + "\"");
        } else return usage("unknown option " + a);
    }
    if (command == "generate" || command == "check") {
        if (out.empty()) return usage(command + " needs --out DIR");
        if (!positional.empty()) return usage("unexpected argument \"" + positional[0] + "\"");
        if (command == "check") return levelgen::runCheck(out, static_cast<unsigned>(threads));
        return levelgen::runGenerate({out, seed, static_cast<unsigned>(threads), only});
    }
    if (command == "import") {
        if (positional.size() != 2) return usage("import needs LEFT.png and RIGHT.png");
        if (out.empty()) return usage("import needs --out DIR");
        return levelgen::runImport({positional[0], positional[1], out, set, static_cast<int>(level)});
    }
    return usage("unknown command \"" + command + "\"");
}

}  // namespace
