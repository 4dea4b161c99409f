#pragma once
// Builds scene objects from scene files (includes, templates with overrides, parameters).
// The objects come back as roots created through Engine::createObject while the engine is
// building a scene: not yet live (no hooks have run), references resolved, fields set.
// Any problem throws SceneError("file:line: what", naming object path, component, field).
#include <string>
#include <vector>

#include "catalogue.h"

namespace dt {

class Engine;
class SceneObject;

std::vector<SceneObject*> loadSceneFile(Engine& engine, const SceneEntry& entry);

}  // namespace dt
