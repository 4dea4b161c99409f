#include "menus/moving_strip.h"

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace game {

void MovingStrip::onSceneStart() { element_ = &object(); }

void MovingStrip::onFrame() {
    if (!element_) return;
    element_->setLocalPosition(element_->localPosition() + dt::Vec3{0, -1, 0} * kStepPerFrame);
    // The step is per frame: the strip moves on every frame there is, so it asks for the next.
    engine().requestFrame();
}

void MovingStrip::reflect(dt::TypeBuilder<MovingStrip>&) {}

}  // namespace game
