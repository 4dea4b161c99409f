/*
 * Enlarges a UI group about its pivot until it reaches the wanted size or runs out of free space.
 * UiGrowth::apply first restores the stored starting positions and a growth of 1, so repeated
 * calls do not add up and the measuring that follows sees the group unscaled. It joins the drawn
 * rectangles into one, narrows the bounds around neighbours, then gives the object and its
 * siblings one shared factor.
 */
#include "ui_growth.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "../engine.h"
#include "../scene_object.h"
#include "image.h"
#include "text.h"
#include "ui_geometry.h"

namespace dt {

// With x from 100 to 300, the pivot at 200 and bounds from 0 to 350, the left side allows 200/100
// = 2 and the right 150/100 = 1.5, so a wanted 2 becomes 1.5. A rectangle that already sticks out
// keeps 1 and is not shrunk.
float growthInside(const Rect& rect, Vec2 pivot, const Rect& bounds, float wanted) {
    float g = wanted;
    // Each side of the rectangle moves away from the pivot in proportion to the growth.
    const auto limit = [&g](float pivotToEdge, float pivotToBound) {
        // An edge at the pivot stays put and one beyond it moves away from this bound, so neither
        // sets a limit; this also rules out dividing by zero.
        if (pivotToEdge > 0 && pivotToBound >= 0) g = std::min(g, pivotToBound / pivotToEdge);
    };
    limit(pivot.x - rect.x, pivot.x - bounds.x);
    limit(rect.x + rect.w - pivot.x, bounds.x + bounds.w - pivot.x);
    limit(pivot.y - rect.y, pivot.y - bounds.y);
    limit(rect.y + rect.h - pivot.y, bounds.y + bounds.h - pivot.y);
    return std::max(1.0f, g);
}

namespace {

// A negative sizeDelta insets the rectangle from its parent, so such an object counts as content.
bool isBackdrop(const SceneObject& o) {
    const RectTransform* r = o.rectOrNull();
    return r && r->anchorMin == Vec2{0, 0} && r->anchorMax == Vec2{1, 1} && r->sizeDelta.x >= 0 && r->sizeDelta.y >= 0;
}

bool restsUnseen(const SceneObject& o) {
    const Image* img = o.getComponent<Image>();
    const Text* txt = o.getComponent<Text>();
    return (!img || img->color.a <= 0) && (!txt || txt->color.a <= 0);
}

void join(std::optional<Rect>& out, const Rect& r) {
    if (!out) {
        out = r;
        return;
    }
    // The far edges are worked out before x and y change, because they depend on the old ones.
    const float x1 = std::max(out->x + out->w, r.x + r.w), y1 = std::max(out->y + out->h, r.y + r.h);
    out->x = std::min(out->x, r.x);
    out->y = std::min(out->y, r.y);
    out->w = x1 - out->x;
    out->h = y1 - out->y;
}

void addDrawn(const SceneObject& o, std::optional<Rect>& out) {
    if ((o.getComponent<Image>() || o.getComponent<Text>()) && !isBackdrop(o) && !restsUnseen(o))
        join(out, o.canvasRect());
    // A backdrop child is skipped with its whole subtree, but a backdrop given as the starting
    // object still has its children measured.
    for (int i = 0; i < o.childCount(); ++i)
        if (!isBackdrop(*o.child(i))) addDrawn(*o.child(i), out);
}

// Narrows `bounds` so a group drawn over `group` stays clear of `other` (which lies beside it).
void keepClear(const Rect& group, const Rect& other, Rect& bounds) {
    // Above and below are tested before the sides, so a neighbour lying diagonally costs height
    // only. One that overlaps the group leaves the bounds unchanged.
    const float top = bounds.y + bounds.h, right = bounds.x + bounds.w;
    if (other.y >= group.y + group.h) {
        bounds.h = std::min(top, other.y) - bounds.y;
    } else if (other.y + other.h <= group.y) {
        const float y = std::max(bounds.y, other.y + other.h);
        bounds.h = top - y;
        bounds.y = y;
    } else if (other.x >= group.x + group.w) {
        bounds.w = std::min(right, other.x) - bounds.x;
    } else if (other.x + other.w <= group.x) {
        const float x = std::max(bounds.x, other.x + other.w);
        bounds.w = right - x;
        bounds.x = x;
    }
}

}  // namespace

Rect drawnBounds(const SceneObject& object) {
    std::optional<Rect> out;
    addDrawn(object, out);
    return out ? *out : object.canvasRect();
}

void UiGrowth::apply() {
    SceneObject& o = object();
    if (base_.empty() && o.parent())
        for (const std::string& name : together)
            if (SceneObject* s = o.parent()->childByName(name)) base_.push_back({s, s->rect().anchoredPosition});
    RectTransform& r = o.rect();
    if (!place_) place_ = r.anchoredPosition;
    r.growth = 1;
    r.anchoredPosition = *place_;
    for (const Base& b : base_) {
        b.sibling->rect().growth = 1;
        b.sibling->rect().anchoredPosition = b.position;
    }
    const float wanted = engine().uiScale();
    if (wanted <= 1) return;
    const std::optional<ui::UiPose> pose = ui::poseOf(o);
    if (!pose) return;
    Rect bounds{0, 0, pose->frame.size.x, pose->frame.size.y};
    if (withinParent && o.parent() && o.parent() != pose->canvasRoot) bounds = o.parent()->canvasRect();
    // With y up, the strip comes off the top: a parent at y 200, 800 tall, on a 1080 canvas with
    // clearTop 100 keeps 780.
    bounds.h = std::min(bounds.h, pose->frame.size.y - clearTop - bounds.y);
    std::optional<Rect> group;
    join(group, drawnBounds(o));
    for (const Base& b : base_) join(group, drawnBounds(*b.sibling));
    if (o.parent())
        for (const std::string& name : clearOf)
            if (const SceneObject* other = o.parent()->childByName(name)) keepClear(*group, drawnBounds(*other), bounds);
    const Vec2 pivot = pose->toCanvas.apply({0, 0});
    float g = growthInside(*group, pivot, bounds, wanted);
    Vec2 shift{};
    if (mayMove && group->w > 0 && group->h > 0) {
        // Only the sizes limit growth here, and the shift then brings the group back inside. A
        // group from y 600 to 1080 with its pivot at 840, under a bound at 1080, grows by 1.5 to
        // span 480 to 1200 and shifts by -120.
        g = std::max(1.0f, std::min({wanted, bounds.w / group->w, bounds.h / group->h}));
        const float x0 = pivot.x + (group->x - pivot.x) * g, y0 = pivot.y + (group->y - pivot.y) * g;
        const float x1 = x0 + group->w * g, y1 = y0 + group->h * g;
        shift.x = x0 < bounds.x ? bounds.x - x0 : x1 > bounds.x + bounds.w ? bounds.x + bounds.w - x1 : 0;
        shift.y = y0 < bounds.y ? bounds.y - y0 : y1 > bounds.y + bounds.h ? bounds.y + bounds.h - y1 : 0;
    }
    r.growth = g;
    r.anchoredPosition = *place_ + shift;
    // The siblings grow alike, and their pivots move away from the group's pivot. The
    // group's parent is unscaled, so canvas units are their own units.
    for (const Base& b : base_) {
        const std::optional<ui::UiPose> sp = ui::poseOf(*b.sibling);
        if (!sp) continue;
        // Read before the sibling's position is written. A pivot 100 units right of the group's
        // moves 50 further at growth 1.5.
        const Vec2 at = sp->toCanvas.apply({0, 0});
        b.sibling->rect().growth = g;
        b.sibling->rect().anchoredPosition =
            b.position + shift + Vec2{(at.x - pivot.x) * (g - 1), (at.y - pivot.y) * (g - 1)};
    }
}

void UiGrowth::reflect(TypeBuilder<UiGrowth>& t) {
    t.field("withinParent", &UiGrowth::withinParent).field("together", &UiGrowth::together).field("clearOf", &UiGrowth::clearOf)
        .field("clearTop", &UiGrowth::clearTop).field("mayMove", &UiGrowth::mayMove);
}

}  // namespace dt
