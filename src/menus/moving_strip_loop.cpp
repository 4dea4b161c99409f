/*
 * Wraps a drifting element by a fixed distance.
 */
#include "menus/moving_strip_loop.h"

#include "platform/scene_object.h"

namespace game {

void MovingStripLoop::onSceneStart() { startY_ = object().localPosition().y; }

void MovingStripLoop::onFrame() {
    if (period <= 0) return;
    dt::Vec3 p = object().localPosition();
    if (p.y > startY_ - period) return;
    // Adding the period keeps the overshoot: from start 0 with period 100, -100.5 becomes -0.5.
    p.y += period;
    object().setLocalPosition(p);
}

void MovingStripLoop::reflect(dt::TypeBuilder<MovingStripLoop>& t) { t.field("period", &MovingStripLoop::period); }

}  // namespace game
