/*
 * Passes the scene name it is given straight to the engine's loadScene, unchecked here.
 */
#include "classic/ui_open_level_manager.h"

#include "platform/engine.h"

namespace game {

void UiOpenLevelManager::OpenScene(std::string sceneName) { engine().loadScene(sceneName); }

void UiOpenLevelManager::reflect(dt::TypeBuilder<UiOpenLevelManager>& t) {
    t.op("OpenScene", &UiOpenLevelManager::OpenScene);
}

}  // namespace game
