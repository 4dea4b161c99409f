#pragma once
// Where UI rectangles land. A canvas covers the whole logical screen: its contents are scaled
// uniformly from the canvas's reference resolution (the geometric mean of the width and
// height ratios, so 1920x1080 maps 1:1) and the canvas's own size in canvas units is the
// screen divided by that scale. Inside a canvas every object's space has its origin at its
// pivot, canvas units, y up; the canvas itself has its origin at its centre.
// Shared by the layout, the draw list, the pointer queries and the scroll view.
#include <optional>

#include "../math.h"

namespace dt {

class SceneObject;
class Canvas;

namespace ui {

// p' = M p + t with M = [a c; b d].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t{};
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Affine then(const Affine& inner) const;  // applies `inner` first, then this
    static Affine translate(Vec2 p) { Affine m; m.t = p; return m; }
    static Affine trs(Vec2 pos, float degrees, Vec2 scale);
};

struct CanvasFrame {
    float scale = 1;   // screen pixels per canvas unit
    Vec2 size;         // the canvas in canvas units
    Vec2 screenSize;   // logical screen
    Vec2 toScreen(Vec2 canvasPoint) const { return {canvasPoint.x * scale, screenSize.y - canvasPoint.y * scale}; }
    Vec2 toCanvas(Vec2 screen) const { return {screen.x / scale, (screenSize.y - screen.y) / scale}; }
};
CanvasFrame canvasFrame(const Canvas& canvas, Vec2 screenSize);

// The rectangle of an object in its own space: [-pivot*size, (1-pivot)*size].
struct RectSpace {
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 min() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
};

// Where an object sits inside its parent's space: its own space and its pivot's position.
struct Placement {
    RectSpace space;
    Vec2 pivotInParent;
};
// An object with a rectangle follows its anchors, pivot, anchored position and size; one
// without (a plain object inside a canvas) shares its parent's rectangle, moved by its
// local position.
Placement place(const SceneObject& obj, const RectSpace& parent);

// The canvas root at or above `obj` (the nearest object carrying a Canvas); null when none.
const SceneObject* canvasRootOf(const SceneObject& obj);
bool isCanvasRoot(const SceneObject& obj);

// The space of obj's parent; a zero-sized space at the origin when obj is on no canvas.
RectSpace parentSpaceOf(const SceneObject& obj);

// An object on a canvas, fully placed.
struct UiPose {
    const SceneObject* canvasRoot = nullptr;
    CanvasFrame frame;
    RectSpace space;    // its own rectangle
    Affine toCanvas;    // own space -> canvas coordinates (origin bottom left)
    float rotation = 0; // accumulated degrees, counter-clockwise
    Vec2 scale{1, 1};   // accumulated scale (rotation-free approximation)
};
std::optional<UiPose> poseOf(const SceneObject& obj);

// The pose of a child given its parent's pose.
UiPose childPose(const UiPose& parent, const SceneObject& child);
// The pose of a canvas root itself.
UiPose canvasRootPose(const SceneObject& root, const Canvas& canvas);

}  // namespace ui
}  // namespace dt
