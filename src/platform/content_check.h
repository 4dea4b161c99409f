#pragma once
// The content check: builds every scene of the engine's catalogue in turn, the way a load
// would (its includes, templates, fields, references and assets), without making any of
// it live, and returns one line "file:line: what" per scene that fails; empty when all
// load. Long-lived roots of the bootstrap scenes stand by for the scenes after them, as
// they do at run time. The engine's own scenes are left as they were.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dt {

class Engine;
class SceneObject;
struct SceneEntry;

// Where an object's entry sits: its file (as the engine resolved it) and line.
struct SourcePlace {
    std::string file;
    int line = 0;
};
using SceneOrigins = std::unordered_map<const SceneObject*, SourcePlace>;

// Looks at each scene that built (its roots, before they are let go, and where each of its
// objects came from) and adds its findings.
using SceneInspector =
    std::function<void(const SceneEntry& entry, const std::vector<std::unique_ptr<SceneObject>>& roots,
                       const SceneOrigins& origins, std::vector<std::string>& errors)>;

std::vector<std::string> checkAllScenes(Engine& engine, const SceneInspector& inspect = {});

}  // namespace dt
