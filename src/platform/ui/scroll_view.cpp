// Scroll view motion: the content follows a drag along the enabled axes, then coasts with
// the drag's recent velocity and slows exponentially until it stops.
#include "scroll_view.h"

#include <cmath>

#include "../engine.h"
#include "../scene_object.h"
#include "ui_geometry.h"

namespace dt {

namespace {
constexpr float kVelocityWindow = 0.1f;  // seconds of drag that the release velocity averages
constexpr float kStopSpeed = 1.0f;       // units per second under which coasting stops

// Screen pixels per local unit of the content's parent, per axis.
Vec2 pixelsPerUnit(const SceneObject& content) {
    if (const SceneObject* p = content.parent())
        if (auto pose = ui::poseOf(*p)) {
            const float sx = std::fabs(pose->scale.x) * pose->frame.scale;
            const float sy = std::fabs(pose->scale.y) * pose->frame.scale;
            return {sx > 0 ? sx : 1, sy > 0 ? sy : 1};
        }
    return {1, 1};
}

void moveBy(SceneObject& obj, Vec2 d) {
    const Vec3 p = obj.localPosition();
    obj.setLocalPosition({p.x + d.x, p.y + d.y, p.z});
}
}  // namespace

SceneObject* ScrollView::contentObject() const { return content.get(); }

void ScrollView::beginDrag(Vec2 screen) {
    dragging_ = true;
    lastPointer = screen;
    samples_.clear();
    dragVelocity = {};
    velocity = {};
}

void ScrollView::dragTo(Vec2 screen, float seconds) {
    const Vec2 d = screen - lastPointer;
    lastPointer = screen;
    Vec2 moved{};
    if (SceneObject* c = contentObject()) {
        const Vec2 ppu = pixelsPerUnit(*c);
        moved = {horizontal ? d.x / ppu.x : 0.0f, vertical ? -d.y / ppu.y : 0.0f};  // screen y runs down
        moveBy(*c, moved);
    }
    samples_.push_back({seconds, moved});
    float total = 0;
    for (const DragSample& s : samples_) total += s.seconds;
    while (samples_.size() > 1 && total - samples_.front().seconds >= kVelocityWindow) {
        total -= samples_.front().seconds;
        samples_.erase(samples_.begin());
    }
    Vec2 sum{};
    for (const DragSample& s : samples_) sum = sum + s.moved;
    dragVelocity = total > 0 ? sum * (1.0f / total) : Vec2{};
    velocity = dragVelocity;
}

void ScrollView::endDrag() {
    dragging_ = false;
    samples_.clear();
    velocity = inertia ? dragVelocity : Vec2{};
    releasedFrame_ = engine().clock().frameCount;
}

void ScrollView::onFrame() {
    if (dragging_ || releasedFrame_ == engine().clock().frameCount) return;
    if (!inertia) {
        velocity = {};
        return;
    }
    Vec2 v{horizontal ? velocity.x : 0.0f, vertical ? velocity.y : 0.0f};
    if (v == Vec2{}) {
        velocity = v;
        return;
    }
    const float dt = engine().clock().realDeltaTime;
    if (dt <= 0) return;
    if (SceneObject* c = contentObject()) moveBy(*c, v * dt);
    v = v * std::pow(decelerationRate, dt);
    if (std::fabs(v.x) < kStopSpeed) v.x = 0;
    if (std::fabs(v.y) < kStopSpeed) v.y = 0;
    velocity = v;
}

void ScrollView::onDisabled() {
    if (dragging_) {
        dragging_ = false;
        samples_.clear();
        velocity = {};
    }
}

void ScrollView::reflect(TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("inertia", &ScrollView::inertia)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("velocity", &ScrollView::velocity);
}

}  // namespace dt
