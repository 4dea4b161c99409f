/*
 * Both calls pass a scene name to the engine's loader: one the stored name, the other its
 * argument.
 */
#include "scene_opener.h"

#include "../engine.h"

namespace dt {

void SceneOpener::Open() { engine().loadScene(scene); }

void SceneOpener::OpenScene(std::string sceneName) { engine().loadScene(sceneName); }

void SceneOpener::reflect(TypeBuilder<SceneOpener>& t) {
    t.field("scene", &SceneOpener::scene).op("Open", &SceneOpener::Open).op("OpenScene", &SceneOpener::OpenScene);
}

}  // namespace dt
