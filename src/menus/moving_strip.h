#pragma once
// A decoration that drifts the element it sits on downward without end: 1.5 units per
// frame, whatever the frame's length or the global time scale (90 units per second at 60
// frames per second). Nothing here ever moves it back.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class MovingStrip : public dt::ComponentOf<MovingStrip> {
public:
    static constexpr float kStepPerFrame = 1.5f;

    void onSceneStart() override;
    void onFrame() override;
    static void reflect(dt::TypeBuilder<MovingStrip>& t);

private:
    dt::SceneObject* element_ = nullptr;  // its own object, looked up when the scene starts
};

}  // namespace game
