#pragma once
// The scene catalogue: every scene the game can load, in build order (its index is the
// build index), with the scene file it is built from and the parameters it passes to that
// file. Read from content/catalogue.json; level scenes are expanded from one template entry.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dt {

struct SceneEntry {
    std::string name;
    std::string file;                           // relative to the content roots
    std::map<std::string, std::string> params;  // "${key}" in the file's strings
    // Starting at another scene (--scene) first builds the long-lived roots of every
    // bootstrap scene, in catalogue order, as the start-up path would have.
    bool bootstrap = false;
    // Where the catalogue declares the entry (for messages); empty for entries added in code.
    std::string declaredIn;
    int declaredLine = 0;
};

class Catalogue {
public:
    // Throws SceneError naming the file and line on a malformed catalogue.
    static Catalogue load(const std::string& path);
    const std::vector<SceneEntry>& entries() const { return entries_; }
    const SceneEntry* find(const std::string& name) const;
    int buildIndexOf(const std::string& name) const;  // -1 when absent
    const SceneEntry* at(int buildIndex) const;        // null when out of range
    void add(SceneEntry e) { entries_.push_back(std::move(e)); }
private:
    std::vector<SceneEntry> entries_;
};

}  // namespace dt
