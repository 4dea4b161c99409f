#pragma once
// The content check's look at level scenes (those with a level controller, of the main game
// or the classic mode):
// - the objects the controller needs are there (a scene without them sits inert);
// - "ObjFirst" holds exactly 15 differences of unique names, each with its collider and
//   ObjectHit, every box inside the left picture, and "ObjSecond" holds the same names;
// - both pictures decode with the window's own decoder, within the size limits, and are of
//   one size.
// Findings name the file (and line) they come from. Each picture file is decoded once, by
// a few threads at the end, as level scenes share nothing but their files.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/content_check.h"

namespace dt {
class Engine;
}

namespace app {

class LevelCheck {
public:
    explicit LevelCheck(const dt::Engine& engine) : engine_(engine) {}
    void inspect(const dt::SceneEntry& entry, const std::vector<std::unique_ptr<dt::SceneObject>>& roots,
                 const dt::SceneOrigins& origins, std::vector<std::string>& errors);
    // Decodes every picture named by the scenes inspected and returns what is wrong with them.
    std::vector<std::string> pictureErrors() const;

private:
    const dt::Engine& engine_;
    std::vector<std::pair<std::string, std::string>> pairs_;  // left and right picture files
    std::set<std::string> toldParts_;  // scene file + part: level scenes repeat one file
};

// The picture at `path` as the game's decoder reads it: "" when it decodes within the
// limits, else "path: what is wrong". Its size goes to width and height.
std::string decodeProblem(const std::string& path, long long& width, long long& height);

}  // namespace app
