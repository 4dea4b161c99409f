// Flattening the frame: world sprites under the main camera, then every canvas's graphics;
// and the pointer test over the same rectangles without the list.
#include "draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "camera.h"
#include "engine.h"
#include "scene_object.h"
#include "sprite_renderer.h"
#include "tree_index.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/panel_group.h"
#include "ui/ui_geometry.h"

namespace dt {

namespace {

using Node = TreeIndex::Node;
using Kind = TreeIndex::Kind;

Color tinted(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

template <class T>
const T& as(const TreeIndex::Part& p) { return *static_cast<const T*>(p.component); }

// Panel groups on one object: their alphas multiply; any with blocksInput off lets the
// pointer through everything below it.
void applyPanelGroups(const TreeIndex& ix, const Node& n, float& alpha, bool& passes) {
    for (std::uint32_t i = n.firstPart; i < n.endPart; ++i)
        if (const TreeIndex::Part& p = ix.parts[i]; p.kind == Kind::PanelGroup)
            if (const PanelGroup& g = as<PanelGroup>(p); g.enabled()) {
                alpha *= g.alpha;
                if (!g.blocksInput) passes = true;
            }
}

float worldRotationOf(const SceneObject& o) {
    float r = 0;
    for (const SceneObject* p = &o; p; p = p->parent()) r += p->localRotation();
    return r;
}

void addWorldSprites(const Engine& engine, const TreeIndex& ix, std::vector<DrawItem>& out) {
    const Camera* cam = engine.mainCamera();
    if (!cam) return;
    const Vec2 screen = engine.screenSize();
    const float viewH = 2 * cam->orthographicSize, viewW = cam->aspect * viewH;
    if (viewH <= 0 || viewW <= 0) return;
    const Vec2 ppu{screen.x / viewW, screen.y / viewH};

    struct Entry { int order; DrawItem item; };
    std::vector<Entry> sprites;
    forEachActiveNode(ix, [&](const Node& n) {
        for (std::uint32_t i = n.firstPart; i < n.endPart; ++i) {
            const TreeIndex::Part& p = ix.parts[i];
            if (p.kind != Kind::Sprite) continue;
            const SpriteRenderer& sr = as<SpriteRenderer>(p);
            if (!sr.enabled()) continue;
            const SceneObject& o = *n.object;
            const Vec3 s = o.lossyScale();
            const Vec2 centre = cam->worldToScreen(o.worldPosition());
            const float w = sr.size.x * std::fabs(s.x) * ppu.x, h = sr.size.y * std::fabs(s.y) * ppu.y;
            DrawItem d;
            d.kind = DrawItem::Sprite;
            d.screenRect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
            d.rotationDeg = worldRotationOf(o);
            d.rotationPivot = centre;
            d.color = sr.color;
            d.sprite = &sr.sprite;
            d.flipX = sr.flipX != (s.x < 0);
            d.source = sr.shownPart;
            d.magnification = sr.magnification;
            d.object = &o;
            sprites.push_back({sr.sortingOrder, d});
        }
    });
    std::stable_sort(sprites.begin(), sprites.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (auto& e : sprites) out.push_back(e.item);
}

// Fills the placement fields of a UI item from its object's pose.
void placeUiItem(DrawItem& d, const ui::UiPose& pose) {
    const float fs = pose.frame.scale;
    const Vec2 p = pose.frame.toScreen(pose.toCanvas.apply({0, 0}));
    const float w = pose.space.size.x * std::fabs(pose.scale.x) * fs;
    const float h = pose.space.size.y * std::fabs(pose.scale.y) * fs;
    // A negative scale mirrors the rectangle about the pivot.
    const float px = pose.scale.x < 0 ? 1 - pose.space.pivot.x : pose.space.pivot.x;
    const float py = pose.scale.y < 0 ? 1 - pose.space.pivot.y : pose.space.pivot.y;
    d.screenRect = {p.x - px * w, p.y - (1 - py) * h, w, h};
    d.rotationDeg = pose.rotation;
    d.rotationPivot = p;
    d.unitScale = fs * std::sqrt(std::fabs(pose.scale.x * pose.scale.y));
    d.flipX = pose.scale.x < 0;
}

// Calls f(node) for the enabled canvases that are active in the hierarchy, in drawing order
// (sortOrder, then hierarchy order). Canvases mostly come in that order already; only when
// they do not is a sorted copy made.
template <class F>
void forEachCanvasInDrawOrder(const TreeIndex& ix, F&& f) {
    auto shown = [&](std::uint32_t at) {
        const Node& n = ix.nodes[at];
        return n.canvas->enabled() && n.object->activeInHierarchy();
    };
    bool inOrder = true;
    const Canvas* last = nullptr;
    for (std::uint32_t at : ix.canvasRoots) {
        if (!shown(at)) continue;
        const Canvas* c = ix.nodes[at].canvas;
        if (last && c->sortOrder < last->sortOrder) inOrder = false;
        last = c;
    }
    if (inOrder) {
        for (std::uint32_t at : ix.canvasRoots)
            if (shown(at)) f(at);
        return;
    }
    struct Entry { int order; std::uint32_t node; };
    std::vector<Entry> canvases;
    for (std::uint32_t at : ix.canvasRoots)
        if (shown(at)) canvases.push_back({ix.nodes[at].canvas->sortOrder, at});
    std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : canvases) f(e.node);
}

// Walks every canvas in drawing order, each depth first in hierarchy order, giving the
// visitor every active object with its pose and the alpha and pass-through of the panel
// groups on and above it. Nested canvases are walked as canvases of their own.
//   visitor.visit(node, pose, alpha, passes) -> whether to go on into its children
//   visitor.wants(child)                     -> whether a child's subtree is worth placing
template <class Visitor>
struct CanvasWalk {
    const TreeIndex& ix;
    Visitor& visitor;

    void node(std::uint32_t at, const ui::UiPose& pose, float alpha, bool passes) {
        const Node& n = ix.nodes[at];
        applyPanelGroups(ix, n, alpha, passes);
        if (!visitor.visit(n, pose, alpha, passes)) return;
        for (std::uint32_t c = at + 1; c < n.end; c = ix.nodes[c].end) {
            const Node& child = ix.nodes[c];
            if (!child.object->activeSelf() || child.canvas || !visitor.wants(child)) continue;
            node(c, ui::childPose(pose, *child.object), alpha, passes);
        }
    }

    void all() {
        forEachCanvasInDrawOrder(ix, [&](std::uint32_t root) {
            float alpha = 1;
            bool passes = false;
            for (std::uint32_t p = ix.nodes[root].parent; p != TreeIndex::kNone; p = ix.nodes[p].parent)
                applyPanelGroups(ix, ix.nodes[p], alpha, passes);
            node(root, ui::canvasRootPose(*ix.nodes[root].object, *ix.nodes[root].canvas), alpha, passes);
        });
    }
};

template <class Visitor>
void walkCanvases(const TreeIndex& ix, Visitor& visitor) {
    CanvasWalk<Visitor>{ix, visitor}.all();
}

// Appends every UI graphic as a draw item.
struct DrawVisitor {
    const TreeIndex& ix;
    std::vector<DrawItem>& out;

    bool wants(const Node&) const { return true; }

    bool visit(const Node& n, const ui::UiPose& pose, float alpha, bool passes) {
        const Button* button = n.button && n.button->enabled() ? n.button : nullptr;
        for (std::uint32_t i = n.firstPart; i < n.endPart; ++i) {
            const TreeIndex::Part& p = ix.parts[i];
            if (p.kind == Kind::Image) {
                const dt::Image& img = as<dt::Image>(p);
                if (!img.enabled()) continue;
                DrawItem d;
                d.kind = DrawItem::Image;
                placeUiItem(d, pose);
                Color col = img.color;
                if (button) col = tinted(col, !button->reactsToInput() ? button->disabledTint
                                              : button->pressed()      ? button->pressedTint
                                                                       : Color{});
                col.a *= alpha;
                d.color = col;
                d.sprite = &img.sprite;
                d.type = img.type;
                d.fill = img.fillMethod;
                d.fillOrigin = img.fillOrigin;
                d.fillAmount = std::clamp(img.fillAmount, 0.0f, 1.0f);
                d.preserveAspect = img.preserveAspect;
                d.raycastTarget = img.raycastTarget;
                d.passesInput = passes;
                d.object = n.object;
                out.push_back(d);
            } else if (p.kind == Kind::Text) {
                const dt::Text& txt = as<dt::Text>(p);
                if (!txt.enabled()) continue;
                DrawItem d;
                d.kind = DrawItem::Text;
                placeUiItem(d, pose);
                d.flipX = false;
                d.color = txt.color;
                d.color.a *= alpha;
                d.text = &txt;
                d.textScale = pose.frame.scale * std::fabs(pose.scale.y);
                d.raycastTarget = txt.raycastTarget;
                d.passesInput = passes;
                d.object = n.object;
                out.push_back(d);
            }
        }
        return true;
    }
};

bool itemContains(const DrawItem& d, Vec2 p) {
    if (d.rotationDeg != 0) {
        // Turn the point back by the item's rotation about its pivot (screen y runs down).
        const float rad = d.rotationDeg * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        const Vec2 v = p - d.rotationPivot;
        p = d.rotationPivot + Vec2{cs * v.x - sn * v.y, sn * v.x + cs * v.y};
    }
    return d.screenRect.contains(p);
}

// Whether a part is a graphic that catches the pointer.
bool isTarget(const TreeIndex::Part& p) {
    if (p.kind == Kind::Image) return as<dt::Image>(p).enabled() && as<dt::Image>(p).raycastTarget;
    if (p.kind == Kind::Text) return as<dt::Text>(p).enabled() && as<dt::Text>(p).raycastTarget;
    return false;
}

// Finds what topUiHit would find in the draw list, placing only what could catch the
// pointer: nothing inside a pass-through group, no subtree without graphics, no childless
// object without a target. The last hit in drawing order is the topmost.
struct HitVisitor {
    const TreeIndex& ix;
    Vec2 screen;
    const SceneObject* hit = nullptr;

    bool wants(const Node& child) const {
        if (!child.graphicsBelow) return false;
        if (child.end > static_cast<std::uint32_t>(&child - ix.nodes.data()) + 1) return true;  // has children
        for (std::uint32_t i = child.firstPart; i < child.endPart; ++i)
            if (isTarget(ix.parts[i])) return true;
        return false;
    }

    bool visit(const Node& n, const ui::UiPose& pose, float, bool passes) {
        if (passes) return false;  // everything below lets the pointer through too
        for (std::uint32_t i = n.firstPart; i < n.endPart; ++i) {
            if (!isTarget(ix.parts[i])) continue;
            DrawItem d;
            placeUiItem(d, pose);
            if (itemContains(d, screen)) hit = n.object;
        }
        return true;
    }
};

}  // namespace

std::vector<DrawItem> buildDrawList(const Engine& engine) {
    const TreeIndex& ix = TreeIndex::of(engine);
    std::vector<DrawItem> out;
    out.reserve(ix.drawables);
    addWorldSprites(engine, ix, out);
    DrawVisitor draw{ix, out};
    walkCanvases(ix, draw);
    return out;
}

const DrawItem* topUiHit(const std::vector<DrawItem>& list, Vec2 screen) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->kind != DrawItem::Sprite && it->raycastTarget && !it->passesInput && itemContains(*it, screen))
            return &*it;
    return nullptr;
}

const SceneObject* topUiObjectAt(const Engine& engine, Vec2 screen) {
    const TreeIndex& ix = TreeIndex::of(engine);
    HitVisitor hits{ix, screen};
    walkCanvases(ix, hits);
    return hits.hit;
}

Color clearColor(const Engine& engine) {
    if (const Camera* cam = engine.mainCamera()) return cam->background;
    return {0, 0, 0, 1};
}

}  // namespace dt
