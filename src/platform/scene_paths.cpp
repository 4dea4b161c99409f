/*
 * Resolves slash paths by consuming one step at a time from the front, moving to a parent or a
 * named child. Lookup from the roots picks a root by the first step and leaves the rest to the
 * same walk.
 */
#include "scene_paths.h"

#include "scene_object.h"

namespace dt {

bool isRelativePath(std::string_view path) {
    return path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
}

SceneObject* followPath(SceneObject* from, std::string_view path) {
    SceneObject* at = from;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "A//B" and "A/B/" resolve like "A/B".
        if (step == "." || step.empty()) continue;
        at = step == ".." ? at->parent() : at->childByName(step);
    }
    return at;
}

SceneObject* findFromRoots(const std::vector<SceneObject*>& roots, std::string_view path) {
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // A root list has no current object, so dots and an empty first step cannot match.
    if (first.empty() || first == "." || first == "..") return nullptr;
    // Roots may share a name: when the rest fails under one, the next is tried.
    for (SceneObject* root : roots)
        if (root->name() == first)
            if (SceneObject* found = followPath(root, rest)) return found;
    return nullptr;
}

}  // namespace dt
