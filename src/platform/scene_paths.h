#pragma once
// Slash paths between scene objects as scene files write them: "Canvas/CanvasPause" from a
// root, "./Label" or "../Lock" from an object ("." is the object itself, ".." its parent).
#include <string_view>
#include <vector>

namespace dt {

class SceneObject;

bool isRelativePath(std::string_view path);  // "." or ".." or starts with "./" or "../"
// Follows `path` (child names and "."/"..") from `from`; empty path = `from`. Null when a
// step does not exist.
SceneObject* followPath(SceneObject* from, std::string_view path);
// The first of `roots` named like the path's first step from which the rest resolves.
SceneObject* findFromRoots(const std::vector<SceneObject*>& roots, std::string_view path);

}  // namespace dt
