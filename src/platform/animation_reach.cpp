#include "animation_reach.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene_object.h"
#include "ui/ui_geometry.h"

namespace dt {

namespace {
constexpr float kStepPixels = 0.5f;    // output pixels of movement
constexpr float kColourLevels = 255;   // steps of an 8-bit channel per unit

float largest(Vec2 v) { return std::max(std::fabs(v.x), std::fabs(v.y)); }

// The object's own scale as the layout applies it (its UI growth included).
Vec2 ownScale(const SceneObject& o) {
    const Vec3 s = o.localScale();
    const float growth = o.rectOrNull() ? o.rectOrNull()->growth : 1;
    return {s.x * growth, s.y * growth};
}

// How far from its pivot anything `o` or the objects below it draw can reach, in o's own
// units (before its own scale and turn): its rectangle's farthest corner, or a child's.
float reachOf(const SceneObject& o, const ui::RectSpace& space) {
    const Vec2 mn = space.min();
    float r = std::hypot(std::max(std::fabs(mn.x), std::fabs(mn.x + space.size.x)),
                         std::max(std::fabs(mn.y), std::fabs(mn.y + space.size.y)));
    for (const auto& child : o.children()) {
        if (!child->activeSelf()) continue;
        const ui::Placement p = ui::place(*child, space);
        r = std::max(r, std::hypot(p.pivotInParent.x, p.pivotInParent.y) + largest(ownScale(*child)) * reachOf(*child, p.space));
    }
    return r;
}
}  // namespace

float visibleStepsPerUnit(const Animator& animator, const AnimTrack& track, float outputScale) {
    if (track.property == AnimProperty::Color || track.property == AnimProperty::Alpha) return kColourLevels;
    if (track.property == AnimProperty::Active) return 0;
    const SceneObject* target = track.target.empty() ? &animator.object() : animator.object().find(track.target);
    if (!target || !target->isUi() || !target->parent()) return 0;
    const std::optional<ui::UiPose> parent = ui::poseOf(*target->parent());
    if (!parent) return 0;
    // Output pixels per unit of the parent's space, where the target's position is set.
    const float pixels = parent->frame.scale * largest(parent->scale) * outputScale;
    const ui::Placement own = ui::place(*target, parent->space);
    switch (track.property) {
    case AnimProperty::Position: return pixels / kStepPixels;
    case AnimProperty::Scale: return reachOf(*target, own.space) * pixels / kStepPixels;
    case AnimProperty::Rotation:
        return reachOf(*target, own.space) * largest(ownScale(*target)) * pixels * (std::numbers::pi_v<float> / 180) /
               kStepPixels;
    case AnimProperty::FillAmount:
        return std::max(own.space.size.x, own.space.size.y) * largest(ownScale(*target)) * pixels / kStepPixels;
    default: return 0;
    }
}

}  // namespace dt
