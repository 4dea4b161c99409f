// levelgen: draws, checks and imports the game's levels, and draws its UI art and sounds.
//   levelgen generate --out DIR [--seed N] [--threads N] [--only SET[/N]]
//   levelgen check --out DIR | --pack DIR | --level DIR [--threads N]
//   levelgen import LEFT RIGHT (--out DIR [--set NAME] [--level N] | --pack DIR --level N [--id ID] [--title TEXT])
//   levelgen photo PICTURE (--out DIR | --pack DIR --level N [--id ID] [--title TEXT]) [--seed N]
//                  [--difficulty easy|normal|hard]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands.h"
#include "shapes.h"

namespace {

// Returns the exit code 2, so a caller can print the reason and leave run in one return statement.
int usage(const std::string& why) {
    std::fprintf(stderr,
                 "levelgen: %s\n"
                 "usage: levelgen generate --out DIR [--seed N] [--threads N] [--only SET[/N]]\n"
                 "       levelgen check --out DIR | --pack DIR | --level DIR [--threads N]\n"
                 "       levelgen import LEFT RIGHT (--out DIR [--set NAME] [--level N] | --pack DIR --level N [--id ID] [--title TEXT])\n"
                 "       levelgen photo PICTURE (--out DIR | --pack DIR --level N [--id ID] [--title TEXT]) [--seed N]\n"
                 "                      [--difficulty easy|normal|hard]\n"
                 "pictures: PNG, JPEG or WebP\n",
                 why.c_str());
    return 2;
}

// The digit test comes first because strtoull alone would take "-1", " 7" or "12abc". On false the
// value is untouched, so the caller's default stays. A number too large for the type becomes its
// maximum, which the upper limits on --threads and --level then turn away.
bool readNumber(const std::string& text, unsigned long long& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::strtoull(text.c_str(), nullptr, 10);
    return true;
}

}  // namespace

namespace {

// Declared ahead so that main can call it; both unnamed namespaces in this source are the same
// one.
int run(int argc, char** argv);

}  // namespace

int main(int argc, char** argv) {
    // The code is kept in a variable so that the fonts are released after whichever return run
    // takes, once its own locals are gone.
    int code = run(argc, argv);
    // Font caches outlive every picture; freeing them keeps leak checkers quiet.
    levelgen::releaseFonts();
    return code;
}

namespace {

// Works in two passes: the loop sorts all words into options and positional arguments without
// looking at the command, then the command's branch checks the combination it needs. An option is
// therefore recognised for every command, and a malformed one is reported before an unknown
// command is.
int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage("no command given");
    const std::string command = args[0];
    std::vector<std::string> positional;
    std::string out, only, set = "imported", pack, level, id, title, difficulty = "normal";
    unsigned long long seed = 1, threads = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Matches only at position 0, so "a--b" is positional, and so is a word with a single dash
        // such as "-x".
        if (a.rfind("--", 0) != 0) {
            positional.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return usage("option " + a + " needs a value");
        // Takes the next word as the value whatever it looks like, even if it starts with two
        // dashes, and steps i past it. When an option is repeated, the last one wins.
        const std::string& v = args[++i];
        if (a == "--out") out = v;
        else if (a == "--only") only = v;
        else if (a == "--set") set = v;
        else if (a == "--pack") pack = v;
        else if (a == "--level") level = v;
        else if (a == "--id") id = v;
        else if (a == "--title") title = v;
        else if (a == "--difficulty") difficulty = v;
        else if (a == "--seed") {
            if (!readNumber(v, seed)) return usage("--seed needs a whole number, got \"" + v + "\"");
        } else if (a == "--threads") {
            // readNumber runs first, so the limit is tested on a parsed value, and the later cast
            // to unsigned loses nothing.
            if (!readNumber(v, threads) || threads > 256) return usage("--threads needs a number of threads, got \"" + v + "\"");
        } else return usage("unknown option " + a);
    }
    if (command == "generate") {
        if (out.empty()) return usage(command + " needs --out DIR");
        if (!positional.empty()) return usage("unexpected argument \"" + positional[0] + "\"");
        return levelgen::runGenerate({out, seed, static_cast<unsigned>(threads), only});
    }
    if (command == "check") {
        if (!positional.empty()) return usage("unexpected argument \"" + positional[0] + "\"");
        // Each empty() counts as 0 or 1, so a sum of 2 means exactly one of the three was given:
        // with only --pack it is 1 + 0 + 1. For this command --level holds a folder, not a number.
        if (out.empty() + pack.empty() + level.empty() != 2) return usage("check needs one of --out DIR, --pack DIR or --level DIR");
        const auto t = static_cast<unsigned>(threads);
        if (!pack.empty()) return levelgen::runCheckPack(pack, t);
        if (!level.empty()) return levelgen::runCheckLevel(level, t);
        return levelgen::runCheck(out, t);
    }
    if (command == "import" || command == "photo") {
        const std::size_t pictures = command == "import" ? 2 : 1;
        if (positional.size() != pictures)
            return usage(command == "import" ? "import needs LEFT and RIGHT pictures" : "photo needs one PICTURE");
        // Equal means both are missing or both are given; exactly one destination is allowed.
        if (out.empty() == pack.empty()) return usage(command + " needs --out DIR or --pack DIR --level N");
        levelgen::LevelTargetOptions target{out, pack, 1, set, id, title};
        unsigned long long n = 1;
        // Without --level, n stays 1, so an import into a plain folder is level 1. The upper limit
        // keeps the cast to int below in range; prepareLevelTarget has the tighter limit for
        // packs.
        if (!level.empty() && (!readNumber(level, n) || n < 1 || n > 100000))
            return usage("--level needs a level number, got \"" + level + "\"");
        // A pack gets no default level, because falling back to 1 could replace a level that is
        // already there.
        if (!pack.empty() && level.empty()) return usage("--pack DIR needs --level N (1 to 24)");
        if (pack.empty() && (!id.empty() || !title.empty())) return usage("--id and --title go with --pack DIR");
        target.level = static_cast<int>(n);
        if (command == "import") return levelgen::runImport({positional[0], positional[1], target});
        // Checked after the import branch has returned, so an odd --difficulty value matters only
        // to photo.
        levelgen::Difficulty d = levelgen::Difficulty::Normal;
        if (difficulty == "easy") d = levelgen::Difficulty::Easy;
        else if (difficulty == "hard") d = levelgen::Difficulty::Hard;
        else if (difficulty != "normal") return usage("--difficulty is easy, normal or hard, got \"" + difficulty + "\"");
        return levelgen::runPhoto({positional[0], target, seed, d});
    }
    return usage("unknown command \"" + command + "\"");
}

}  // namespace
