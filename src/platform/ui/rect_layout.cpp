// UI rectangles: anchors, pivot, anchored position and size resolved against the parent's
// rectangle, and the canvas placement on the screen.
#include <algorithm>
#include <cmath>
#include <vector>

#include "../engine.h"
#include "../scene_object.h"
#include "canvas.h"
#include "ui_geometry.h"

namespace dt {
namespace ui {

// Chains two transforms: the result applies `in` first, then this one, so a parent's transform
// goes on the left. With this one scaling by 2 and shifting x by 10, an `in` that shifts x by 3
// gives a shift of 2 * 3 + 10 = 16.
Affine Affine::then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.t = apply(in.t);
    return r;
}

Affine Affine::trs(Vec2 pos, float degrees, Vec2 scale) {
    float cs = 1, sn = 0;
    // Unrotated objects skip the trigonometry and keep exact axes; otherwise a point is scaled,
    // then rotated, then moved to pos.
    if (degrees != 0) {
        const float rad = degrees * 3.14159265358979f / 180.0f;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Affine m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.t = pos;
    return m;
}

CanvasFrame canvasFrame(const Canvas& canvas, Vec2 screenSize) {
    CanvasFrame f;
    f.screenSize = screenSize;
    const Vec2 ref = canvas.referenceResolution;
    // The scale is the geometric mean of the width and height ratios, so the canvas keeps the
    // reference's area whatever the screen's shape. A 1000 x 500 reference on a 4000 x 500 screen
    // gives sqrt(4 * 1) = 2 and a 2000 x 250 canvas. A zero size on either side leaves the frame's
    // default scale.
    if (ref.x > 0 && ref.y > 0 && screenSize.x > 0 && screenSize.y > 0)
        f.scale = std::sqrt((screenSize.x / ref.x) * (screenSize.y / ref.y));
    f.size = {screenSize.x / f.scale, screenSize.y / f.scale};
    return f;
}

Placement place(const SceneObject& obj, const RectSpace& parent) {
    const RectTransform* r = obj.rectOrNull();
    // An object without a rectangle hands its parent's space on unchanged, so children still
    // anchor to the nearest rectangle above.
    if (!r) {
        const Vec3 p = obj.localPosition();
        return {parent, {p.x, p.y}};
    }
    const Vec2 span{r->anchorMax.x - r->anchorMin.x, r->anchorMax.y - r->anchorMin.y};
    Placement pl;
    // sizeDelta is added to the stretch between the anchors: anchors 0 and 1 in a parent 400 wide
    // with a delta of -20 give 380. Where the anchors coincide, the size is the delta itself.
    pl.space.size = {r->sizeDelta.x + parent.size.x * span.x, r->sizeDelta.y + parent.size.y * span.y};
    pl.space.pivot = r->pivot;
    const Vec2 pmin = parent.min();
    pl.pivotInParent = {pmin.x + parent.size.x * (r->anchorMin.x + span.x * r->pivot.x) + r->anchoredPosition.x,
                        pmin.y + parent.size.y * (r->anchorMin.y + span.y * r->pivot.y) + r->anchoredPosition.y};
    return pl;
}

bool isCanvasRoot(const SceneObject& obj) { return obj.getComponent<Canvas>() != nullptr; }

const SceneObject* canvasRootOf(const SceneObject& obj) {
    for (const SceneObject* o = &obj; o; o = o->parent())
        if (isCanvasRoot(*o)) return o;
    return nullptr;
}

namespace {
// obj and its ancestors up to (and including) the canvas root, root first; empty off-canvas.
std::vector<const SceneObject*> chainFromCanvas(const SceneObject& obj) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        chain.push_back(o);
        if (isCanvasRoot(*o)) {
            // The walk climbs from the object, but each rectangle needs its parent's resolved
            // first.
            std::reverse(chain.begin(), chain.end());
            return chain;
        }
    }
    return {};
}

RectSpace rootSpace(const SceneObject& root) {
    return {canvasFrame(*root.getComponent<Canvas>(), root.engine().screenSize()).size, {0.5f, 0.5f}};
}
}  // namespace

RectSpace parentSpaceOf(const SceneObject& obj) {
    // With no parent or no canvas above, the space has zero size, so anchors add nothing and
    // sizeDelta alone sets the size.
    if (!obj.parent()) return {{0, 0}, {0.5f, 0.5f}};
    const auto chain = chainFromCanvas(*obj.parent());
    if (chain.empty()) return {{0, 0}, {0.5f, 0.5f}};
    RectSpace s = rootSpace(*chain.front());
    // Starts at 1 because the root's size comes from the canvas frame, not from anchors.
    for (std::size_t i = 1; i < chain.size(); ++i) s = place(*chain[i], s).space;
    return s;
}

UiPose canvasRootPose(const SceneObject& root, const Canvas& canvas) {
    UiPose p;
    p.canvasRoot = &root;
    p.frame = canvasFrame(canvas, root.engine().screenSize());
    p.space = {p.frame.size, {0.5f, 0.5f}};
    // Moves the origin from the root's centre to its lower left corner, so canvas coordinates run
    // from 0 to the frame's size.
    p.toCanvas = Affine::translate({p.frame.size.x * 0.5f, p.frame.size.y * 0.5f});
    return p;
}

UiPose childPose(const UiPose& parent, const SceneObject& child) {
    const Placement pl = place(child, parent.space);
    Vec3 s = child.localScale();
    // Growth multiplies the scale and leaves the rectangle's size alone, so the subtree grows
    // about the pivot without its anchors being resolved anew.
    if (const RectTransform* r = child.rectOrNull(); r && r->growth != 1) {
        s.x *= r->growth;
        s.y *= r->growth;
    }
    // The copy carries the canvas root and frame down the tree; the space, transform, rotation and
    // scale are then replaced.
    UiPose p = parent;
    p.space = pl.space;
    p.toCanvas = parent.toCanvas.then(Affine::trs(pl.pivotInParent, child.localRotation(), {s.x, s.y}));
    p.rotation = parent.rotation + child.localRotation();
    p.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return p;
}

std::optional<UiPose> poseOf(const SceneObject& obj) {
    const auto chain = chainFromCanvas(obj);
    if (chain.empty()) return std::nullopt;
    UiPose p = canvasRootPose(*chain.front(), *chain.front()->getComponent<Canvas>());
    for (std::size_t i = 1; i < chain.size(); ++i) p = childPose(p, *chain[i]);
    return p;
}

}  // namespace ui

Vec2 SceneObject::rectSize() const {
    if (ui::isCanvasRoot(*this)) return ui::rootSpace(*this).size;
    return ui::place(*this, ui::parentSpaceOf(*this)).space.size;
}

Rect SceneObject::canvasRect() const {
    // On a canvas the result is the upright box around all four turned corners: a 100 x 100 square
    // at 45 degrees reports about 141 x 141.
    if (auto pose = ui::poseOf(*this)) {
        const Vec2 mn = pose->space.min();
        const Vec2 mx{mn.x + pose->space.size.x, mn.y + pose->space.size.y};
        const Vec2 corners[4] = {pose->toCanvas.apply(mn), pose->toCanvas.apply({mx.x, mn.y}),
                                 pose->toCanvas.apply(mx), pose->toCanvas.apply({mn.x, mx.y})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& c : corners) {
            x0 = std::min(x0, c.x); x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y); y1 = std::max(y1, c.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Off a canvas there is no pose, so the rectangle is in the parent's units and ignores
    // rotation and scale.
    const ui::Placement pl = ui::place(*this, ui::parentSpaceOf(*this));
    const Vec2 mn = pl.space.min();
    return {pl.pivotInParent.x + mn.x, pl.pivotInParent.y + mn.y, pl.space.size.x, pl.space.size.y};
}

Vec3 SceneObject::uiLocalPosition() const {
    if (ui::isCanvasRoot(*this)) return localPos_;
    const Vec2 p = ui::place(*this, ui::parentSpaceOf(*this)).pivotInParent;
    return {p.x, p.y, localPos_.z};
}

void SceneObject::setUiLocalPosition(Vec3 p) {
    if (!ui::isCanvasRoot(*this)) {
        const Vec2 now = ui::place(*this, ui::parentSpaceOf(*this)).pivotInParent;
        // Anchors and pivot stay put, so moving the pivot from x 40 to 55 just adds 15 to the
        // anchored position.
        rect_->anchoredPosition = rect_->anchoredPosition + Vec2{p.x - now.x, p.y - now.y};
    }
    localPos_ = p;
}

}  // namespace dt
