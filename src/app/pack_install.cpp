/*
 * Finds level packs on disk and makes them look like built-in chapters. Folders are listed and
 * read into descriptions, with unusable packs turned into messages instead of exceptions.
 * mountPacks then gives the engine configuration a function that maps game paths to pack files,
 * which has to happen before the engine is built from it. installPacks works on the finished
 * engine, whose catalogue must already be loaded: it logs the messages, adds the scenes and
 * publishes the pack list.
 */
#include "app/pack_install.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string_view>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "progress/installed_packs.h"

namespace app {

namespace {
namespace fs = std::filesystem;

// What the alias function needs from one pack. Paths are made absolute at mount time, so a later
// change of working directory does not affect them.
struct Mounted {
    std::string dir;   // absolute
    std::string card;  // absolute
    int levels = 0;
    std::vector<std::string> thumbnails;  // absolute, level 1 first
};

// "levels/<id>/<n>/<file>" split into its parts; false for any other path.
bool splitLevelPath(const std::string& path, std::string& id, int& n, std::string& file) {
    static const std::string kPrefix = "levels/";
    // rfind with position 0 tests only the start of the string. "levels/forest/7/a.webp" gives id
    // "forest", n 7 and file "a.webp".
    if (path.rfind(kPrefix, 0) != 0) return false;
    const std::size_t idEnd = path.find('/', kPrefix.size());
    if (idEnd == std::string::npos) return false;
    const std::size_t levelEnd = path.find('/', idEnd + 1);
    if (levelEnd == std::string::npos) return false;
    const std::string level = path.substr(idEnd + 1, levelEnd - idEnd - 1);
    // At most two digits are accepted, which also keeps stoi from overflowing. "0" passes here and
    // is turned away by the caller.
    if (level.empty() || level.size() > 2 || !std::all_of(level.begin(), level.end(), ::isdigit)) return false;
    id = path.substr(kPrefix.size(), idEnd - kPrefix.size());
    n = std::stoi(level);
    file = path.substr(levelEnd + 1);
    return true;
}

// "ui/<kind>_<id>.webp" -> id; empty for other paths.
std::string chapterArtId(const std::string& path, const std::string& kind) {
    const std::string prefix = "ui/" + kind + "_";
    const std::string_view suffix = ".webp";
    // The extra 1 demands at least one character of id, so "ui/bg_.webp" is no match.
    if (path.rfind(prefix, 0) != 0 || path.size() < prefix.size() + suffix.size() + 1 || !path.ends_with(suffix)) return {};
    return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

}  // namespace

std::vector<std::string> packFolders(const std::vector<std::string>& fromCommandLine) {
    std::vector<std::string> folders;
    std::error_code ec;
    try {
        const fs::path user = fs::path(dt::defaultDataDir()) / "packs";
        std::vector<std::string> found;
        // With the error code, a missing "packs" folder gives an empty loop rather than an
        // exception.
        for (const auto& entry : fs::directory_iterator(user, ec))
            if (entry.is_directory(ec)) found.push_back(entry.path().string());
        // Directory order is unspecified; sorting makes it repeatable which of two packs with the
        // same id is kept.
        std::sort(found.begin(), found.end());
        folders = std::move(found);
    } catch (const std::exception&) {
        // No user data folder (no HOME): only the packs named on the command line.
    }
    // Command-line folders go last, so on a clash of ids the pack in the user's folder is the one
    // readPacks keeps.
    folders.insert(folders.end(), fromCommandLine.begin(), fromCommandLine.end());
    return folders;
}

// The first pack with an id wins. Problems are returned as text because no engine log exists yet
// at this stage of the start; installPacks writes them out.
FoundPacks readPacks(const std::vector<std::string>& folders) {
    FoundPacks found;
    for (const std::string& folder : folders) {
        std::string problem;
        std::optional<PackFolder> pack = readPackFolder(folder, problem);
        if (!pack) {
            found.problems.push_back("Pack left out: " + problem);
            continue;
        }
        auto same = std::find_if(found.packs.begin(), found.packs.end(),
                                 [&](const PackFolder& p) { return p.pack.id == pack->pack.id; });
        if (same != found.packs.end()) {
            found.problems.push_back("Pack left out: " + (fs::path(folder) / "pack.json").string() + ": id \"" +
                                     pack->pack.id + "\" is already the id of " + same->dir);
            continue;
        }
        found.packs.push_back(std::move(*pack));
    }
    return found;
}

void mountPacks(dt::EngineConfig& config, const std::vector<PackFolder>& packs) {
    if (packs.empty()) return;
    std::map<std::string, Mounted> byId;
    for (const PackFolder& p : packs) {
        Mounted& m = byId[p.pack.id];
        m = {fs::absolute(p.dir).lexically_normal().string(), fs::absolute(p.card).lexically_normal().string(), p.pack.levels, {}};
        for (const std::string& t : p.thumbnails) m.thumbnails.push_back(fs::absolute(t).lexically_normal().string());
    }
    // The map is moved into the function, which therefore owns its data and keeps working after
    // mountPacks returns. An empty result means that no pack supplies the path.
    config.contentAlias = [byId = std::move(byId)](const std::string& path) -> std::string {
        std::string id, file;
        int n = 0;
        if (splitLevelPath(path, id, n, file)) {
            auto it = byId.find(id);
            // The id belongs to no pack, or the level number is 0, which would index before the
            // first thumbnail.
            if (it == byId.end() || n < 1) return {};
            const Mounted& m = it->second;
            // The level select's scene lists 24 thumbnails; a smaller pack hides the buttons
            // past its last level, whose pictures are never shown. Older packs' thumbnails
            // are PNG.
            if (file == kThumbnail) return m.thumbnails[std::size_t(n <= m.levels ? n - 1 : 0)];
            if (n <= m.levels) return (fs::path(m.dir) / std::to_string(n) / file).string();
            return {};
        }
        // Pack chapters share one background and one card frame from the game's own content; the
        // pack's own card has the separate path below.
        if (std::string bg = chapterArtId(path, "bg"); byId.count(bg)) return "ui/bg_picker.webp";
        if (std::string card = chapterArtId(path, "card"); byId.count(card)) return "ui/card_pack.webp";
        if (path.rfind("packs/", 0) == 0 && path.ends_with("/card")) {
            // 6 is the length of "packs/" and 11 adds the 5 of "/card", so "packs/forest/card"
            // leaves "forest".
            auto it = byId.find(path.substr(6, path.size() - 11));
            if (it != byId.end()) return it->second.card;
        }
        return {};
    };
}

void installPacks(dt::Engine& engine, const FoundPacks& found) {
    for (const std::string& problem : found.problems) engine.log().line(problem);
    std::vector<game::InstalledPack> installed;
    for (const PackFolder& p : found.packs) {
        const std::string& id = p.pack.id;
        // Packs bring no scene files: their menu and levels reuse two shared scenes and differ
        // only in the parameters. A pack "forest" with 2 levels adds "forest_MainMenu",
        // "forestLevel1" and "forestLevel2".
        engine.catalogue().add({id + "_MainMenu", "scenes/chapter_menu.json", {{"chapter", id}}, false, {}, 0});
        for (int n = 1; n <= p.pack.levels; ++n)
            engine.catalogue().add(
                {id + "Level" + std::to_string(n), "scenes/level.json", {{"chapter", id}, {"level", std::to_string(n)}}, false, {}, 0});
        engine.log().line("Pack \"" + p.pack.title + "\" (" + id + ", " + std::to_string(p.pack.levels) + " levels) from " + p.dir);
        installed.push_back(p.pack);
    }
    // Handed over once as a complete list, in the order the packs were read, and also when it is
    // empty.
    game::setInstalledPacks(std::move(installed));
}

}  // namespace app
