#pragma once
// Fixes the main camera at 16:9 and keeps the screen from sleeping while the game runs.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class CameraAspect : public dt::ComponentOf<CameraAspect> {
public:
    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<CameraAspect>& t);
};

}  // namespace game
