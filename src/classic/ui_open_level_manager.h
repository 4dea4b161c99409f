#pragma once
// A scene opener for buttons: OpenScene loads the scene it is given by name.
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class UiOpenLevelManager : public dt::ComponentOf<UiOpenLevelManager> {
public:
    void OpenScene(std::string sceneName);
    static void reflect(dt::TypeBuilder<UiOpenLevelManager>& t);
};

}  // namespace game
