#include "menus/moving_strip.h"

#include "platform/scene_object.h"

namespace game {

void MovingStrip::onSceneStart() { element_ = &object(); }

void MovingStrip::onFrame() {
    if (!element_) return;
    element_->setLocalPosition(element_->localPosition() + dt::Vec3{0, -1, 0} * kStepPerFrame);
}

void MovingStrip::reflect(dt::TypeBuilder<MovingStrip>&) {}

}  // namespace game
