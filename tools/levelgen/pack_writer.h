#pragma once
// Where `levelgen import` and `levelgen photo` write a level: a plain folder (--out DIR,
// created when missing) or level N of a level pack (--pack DIR --level N), whose pack.json
// is written or updated once the level is in. A pack's levels run 1..N without a gap, at
// most 24: level N may replace a level or add the next one.
#include <string>
#include <vector>

namespace levelgen {

struct LevelTargetOptions {
    std::string out;    // a plain folder; or
    std::string pack;   // a pack folder, with
    int level = 1;      // the level number (1..24 in a pack)
    std::string set = "imported";  // the set a plain folder's level.json names
    std::string id, title;         // a pack's id and title; empty: kept, or made from the folder's name
};

struct LevelTarget {
    std::string dir;   // the level's folder, created
    std::string set;   // the set level.json names (a pack's id)
    int level = 1;
    std::string pack;  // the pack folder, empty for a plain folder
    std::string id, title;
};

// Checks the options and creates the level's folder; throws Error naming the option or the
// file at fault (a broken pack.json, a level that would leave a gap, an unsafe id).
LevelTarget prepareLevelTarget(const LevelTargetOptions& options);

// Writes the pack's pack.json (id, title, and a card it already named); nothing for a plain
// folder.
void recordPackLevel(const LevelTarget& target);

// What a pack folder holds, for `levelgen check --pack`: its id (from pack.json) and its
// level count (folders 1..N). Problems (a broken pack.json, an unsafe id, no title, a gap
// in the levels, more than 24) are added to `problems`, each naming the file.
struct PackContents {
    std::string id = "pack";
    int levels = 0;
};
PackContents readPackContents(const std::string& pack, std::vector<std::string>& problems);

// An id made from a folder's name: its letters and digits, in camel case, starting with a
// lowercase letter ("My Photos 2" -> "myPhotos2"); "pack" when nothing is left.
std::string packIdFromName(const std::string& name);

}  // namespace levelgen
