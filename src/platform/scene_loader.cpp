/*
 * Gives each load its own SceneBuild, whose parsed documents end with it.
 */
#include "scene_loader.h"

#include "scene_build.h"

namespace dt {

std::vector<SceneObject*> loadSceneFile(Engine& engine, const SceneEntry& entry) {
    SceneBuild build(engine, entry);
    return build.run();
}

}  // namespace dt
