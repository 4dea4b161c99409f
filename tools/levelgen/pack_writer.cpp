/*
 * Manages a pack's folder: numbered level folders beside a pack.json with its id and title. Adding
 * a level takes two steps: prepareLevelTarget settles the names and makes the folder, and
 * recordPackLevel later stores that same target in pack.json. Both sides rely on levels being
 * numbered from 1 without a gap, which levelsIn measures. readPackContents inspects an existing
 * pack and collects problems in a list, whereas the writing functions throw at the first one.
 */
#include "pack_writer.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "../../src/progress/pack_id.h"
#include "error.h"

namespace levelgen {

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kMaxPackLevels = 24;

void makeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Judged by the result, not by the error code, so a folder that already exists is fine and a
    // plain file of that name is an Error.
    if (!fs::is_directory(dir)) throw Error(dir.string() + ": cannot create the folder" + (ec ? " (" + ec.message() + ")" : ""));
}

// Checks the types of the known keys but not their presence. Callers may therefore read a key as
// text once contains() is true, and must decide themselves what a missing one means.
json readManifest(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw Error(file.string() + ": cannot be read");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::exception& e) {
        throw Error(file.string() + ": not valid JSON (" + e.what() + ")");
    }
    if (!j.is_object()) throw Error(file.string() + ": must be an object with \"id\" and \"title\"");
    for (const char* key : {"id", "title", "card"})
        if (j.contains(key) && !j[key].is_string()) throw Error(file.string() + ": \"" + key + "\" must be a text");
    return j;
}

// Stops at the first missing number: folders 1, 2 and 4 count as 2.
int levelsIn(const fs::path& pack) {
    int n = 0;
    while (fs::is_directory(pack / std::to_string(n + 1))) ++n;
    return n;
}

}  // namespace

// Appends to problems and leaves earlier entries alone. An unfit id is reported and out.id is then
// left unset.
PackContents readPackContents(const std::string& packDir, std::vector<std::string>& problems) {
    const fs::path pack(packDir);
    PackContents out;
    const fs::path file = pack / "pack.json";
    try {
        const json manifest = readManifest(file);
        for (const auto& [key, value] : manifest.items())
            if (key != "id" && key != "title" && key != "card") problems.push_back(file.string() + ": unknown key \"" + key + "\"");
        if (!manifest.contains("id") || !game::isSafePackId(manifest["id"].get<std::string>()))
            problems.push_back(file.string() + ": needs \"id\", 1 to 32 letters and digits starting with a lowercase letter, "
                                               "not a built-in chapter's id or \"classic\"");
        else
            out.id = manifest["id"].get<std::string>();
        if (!manifest.contains("title") || manifest["title"].get<std::string>().empty())
            problems.push_back(file.string() + ": needs \"title\", a text that is not empty");
        if (manifest.contains("card") && !fs::is_regular_file(pack / manifest["card"].get<std::string>()))
            problems.push_back(file.string() + ": \"card\" names " + manifest["card"].get<std::string>() + ", which is not in the pack");
    } catch (const Error& e) {
        // An unreadable manifest becomes one problem, and the level folders below are still
        // examined.
        problems.push_back(e.what());
    }
    out.levels = levelsIn(pack);
    if (out.levels == 0) problems.push_back((pack / "1").string() + ": missing: a pack needs levels in folders 1, 2, ...");
    if (out.levels > kMaxPackLevels)
        problems.push_back(pack.string() + ": " + std::to_string(out.levels) + " levels, a pack holds at most " +
                           std::to_string(kMaxPackLevels));
    std::error_code ec;
    // With the error code passed in, a pack folder that cannot be opened gives an empty walk, not
    // an exception.
    for (const auto& entry : fs::directory_iterator(pack, ec)) {
        const std::string name = entry.path().filename().string();
        // With levels 1 and 2 present, folder 4 is reported because 4 > 3. A leading zero needs
        // its own test: "01" would read as 1 and pass for a level that levelsIn never looks up
        // under that name. The cast keeps isdigit defined for bytes above 127.
        if (entry.is_directory() && !name.empty() && std::isdigit(static_cast<unsigned char>(name[0])) &&
            (std::atoi(name.c_str()) > out.levels + 1 || name[0] == '0'))
            problems.push_back(entry.path().string() + ": level folder after a gap (levels 1 to " + std::to_string(out.levels) +
                               " come before it)");
    }
    return out;
}

// Joins the words of a name in camel case: "My 2nd pack!" gives "my2ndPack", and "24 Rooms" gives
// "rooms" because leading digits are dropped.
std::string packIdFromName(const std::string& name) {
    std::string id;
    bool upper = false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes above 127 count as separators whatever the locale says, so the id stays plain
        // ASCII. A separator before the first letter must not set upper, as the id starts in
        // lowercase.
        if (!std::isalnum(u) || u > 127) {
            upper = !id.empty();
            continue;
        }
        if (id.empty() && !std::isalpha(u)) continue;  // an id starts with a letter
        // Letters inside a word keep their case; only the first of the id and the first after a
        // separator are changed.
        id += static_cast<char>(id.empty() ? std::tolower(u) : upper ? std::toupper(u) : u);
        upper = false;
    }
    // Cut before the test, so a long name is shortened and not replaced by "pack". The fallback
    // serves names with no usable letter and reserved ids.
    if (id.size() > game::kMaxPackIdLength) id.resize(game::kMaxPackIdLength);
    return game::isSafePackId(id) ? id : "pack";
}

// For a plain folder the options are taken over as they are, and id, title and pack stay empty.
// For a pack, the level's own folder is made only after every check, because levelsIn would count
// an empty folder left by a refused call as a level.
LevelTarget prepareLevelTarget(const LevelTargetOptions& o) {
    LevelTarget t;
    t.level = o.level;
    if (o.pack.empty()) {
        makeFolder(o.out);
        t.dir = o.out;
        t.set = o.set;
        return t;
    }
    const fs::path pack(o.pack);
    // Tested before makeFolder, so a level number out of range does not create the pack folder.
    if (o.level < 1 || o.level > kMaxPackLevels)
        throw Error("--level " + std::to_string(o.level) + ": a pack holds levels 1 to " + std::to_string(kMaxPackLevels));
    makeFolder(pack);
    const int levels = levelsIn(pack);
    // Allows replacing an existing level or adding the next one: a pack of 5 takes 1 to 6.
    // Anything higher would open a gap.
    if (o.level > levels + 1)
        throw Error("--level " + std::to_string(o.level) + ": " + pack.string() + " has " +
                    (levels == 0 ? std::string("no levels yet") : "levels 1 to " + std::to_string(levels)) +
                    "; the next one is " + std::to_string(levels + 1));
    json manifest = fs::exists(pack / "pack.json") ? readManifest(pack / "pack.json") : json::object();
    const std::string folderName = fs::absolute(pack).lexically_normal().filename().string();
    // The option wins, then pack.json, then a name made from the folder, so later levels keep the
    // pack's id without repeating --id. The title follows the same order.
    t.id = !o.id.empty() ? o.id : manifest.contains("id") ? manifest["id"].get<std::string>() : packIdFromName(folderName);
    t.title = !o.title.empty() ? o.title : manifest.contains("title") ? manifest["title"].get<std::string>() : folderName;
    if (!game::isSafePackId(t.id))
        throw Error((o.id.empty() ? (pack / "pack.json").string() + ": \"id\" " : std::string("--id ")) + "\"" + t.id +
                    "\" must be 1 to 32 letters and digits starting with a lowercase letter, and not a built-in chapter's "
                    "id or \"classic\"");
    if (t.title.empty()) throw Error("--title: a pack's title cannot be empty");
    t.pack = o.pack;
    t.set = t.id;
    t.dir = (pack / std::to_string(o.level)).string();
    makeFolder(t.dir);
    return t;
}

void recordPackLevel(const LevelTarget& t) {
    // An empty pack marks a plain folder target, which has no manifest.
    if (t.pack.empty()) return;
    const fs::path file = fs::path(t.pack) / "pack.json";
    // Starts from the file on disk, so other keys such as "card" survive; only id and title are
    // replaced.
    json manifest = fs::exists(file) ? readManifest(file) : json::object();
    manifest["id"] = t.id;
    manifest["title"] = t.title;
    // Written beside, then moved over: a pack.json is never left half written.
    const fs::path part = fs::path(t.pack) / "pack.json.part";
    {
        // The inner scope closes the stream before the rename, so the buffered text has been
        // handed over when the file takes its final name.
        std::ofstream out(part, std::ios::trunc);
        out << manifest.dump(2) << '\n';
        if (!out) throw Error(part.string() + ": cannot write file");
    }
    std::error_code ec;
    // Both names are in the same folder, so the move stays on one file system and replaces the old
    // manifest in one step.
    fs::rename(part, file, ec);
    if (ec) throw Error(file.string() + ": cannot write file (" + ec.message() + ")");
}

}  // namespace levelgen
