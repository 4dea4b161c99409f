// Flattening the frame: world sprites under the main camera, then every canvas's graphics.
#include "draw_list.h"

#include <algorithm>
#include <cmath>

#include "camera.h"
#include "engine.h"
#include "scene_object.h"
#include "sprite_renderer.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/panel_group.h"
#include "ui/ui_geometry.h"

namespace dt {

namespace {

Color tinted(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }

// Panel groups on one object: their alphas multiply; any with blocksInput off lets the
// pointer through everything below it.
void applyPanelGroups(const SceneObject& o, float& alpha, bool& passes) {
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<const PanelGroup*>(c.get()); g && g->enabled()) {
            alpha *= g->alpha;
            if (!g->blocksInput) passes = true;
        }
}

float worldRotationOf(const SceneObject& o) {
    float r = 0;
    for (const SceneObject* p = &o; p; p = p->parent()) r += p->localRotation();
    return r;
}

// Every active object, depth first in hierarchy order.
template <class F>
void forEachActive(const SceneObject& o, F&& f) {
    if (!o.activeSelf()) return;
    f(o);
    for (const auto& ch : o.children()) forEachActive(*ch, f);
}

void addWorldSprites(const Engine& engine, std::vector<DrawItem>& out) {
    const Camera* cam = engine.mainCamera();
    if (!cam) return;
    const Vec2 screen = engine.screenSize();
    const float viewH = 2 * cam->orthographicSize, viewW = cam->aspect * viewH;
    if (viewH <= 0 || viewW <= 0) return;
    const Vec2 ppu{screen.x / viewW, screen.y / viewH};

    struct Entry { int order; DrawItem item; };
    std::vector<Entry> sprites;
    for (SceneObject* root : engine.roots())
        forEachActive(*root, [&](const SceneObject& o) {
            for (const auto& c : o.components()) {
                auto* sr = dynamic_cast<const SpriteRenderer*>(c.get());
                if (!sr || !sr->enabled()) continue;
                const Vec3 s = o.lossyScale();
                const Vec2 centre = cam->worldToScreen(o.worldPosition());
                const float w = sr->size.x * std::fabs(s.x) * ppu.x, h = sr->size.y * std::fabs(s.y) * ppu.y;
                DrawItem d;
                d.kind = DrawItem::Sprite;
                d.screenRect = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
                d.rotationDeg = worldRotationOf(o);
                d.rotationPivot = centre;
                d.color = sr->color;
                d.sprite = &sr->sprite;
                d.flipX = sr->flipX != (s.x < 0);
                d.object = &o;
                sprites.push_back({sr->sortingOrder, d});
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

struct CanvasWalk {
    std::vector<DrawItem>& out;

    void visit(const SceneObject& o, const ui::UiPose& pose, float alpha, bool passes) {
        applyPanelGroups(o, alpha, passes);
        const Button* button = o.getComponent<Button>();
        if (button && !button->enabled()) button = nullptr;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get())) {
                DrawItem d;
                d.kind = DrawItem::Image;
                placeUiItem(d, pose);
                Color col = img->color;
                if (button) col = tinted(col, !button->reactsToInput() ? button->disabledTint
                                              : button->pressed()      ? button->pressedTint
                                                                       : Color{});
                col.a *= alpha;
                d.color = col;
                d.sprite = &img->sprite;
                d.type = img->type;
                d.fill = img->fillMethod;
                d.fillOrigin = img->fillOrigin;
                d.fillAmount = std::clamp(img->fillAmount, 0.0f, 1.0f);
                d.preserveAspect = img->preserveAspect;
                d.raycastTarget = img->raycastTarget;
                d.passesInput = passes;
                d.object = &o;
                out.push_back(d);
            } else if (auto* txt = dynamic_cast<const Text*>(c.get())) {
                DrawItem d;
                d.kind = DrawItem::Text;
                placeUiItem(d, pose);
                d.flipX = false;
                d.color = txt->color;
                d.color.a *= alpha;
                d.text = txt;
                d.textScale = pose.frame.scale * std::fabs(pose.scale.y);
                d.raycastTarget = txt->raycastTarget;
                d.passesInput = passes;
                d.object = &o;
                out.push_back(d);
            }
        }
        for (const auto& ch : o.children()) {
            if (!ch->activeSelf() || ui::isCanvasRoot(*ch)) continue;  // a nested canvas draws on its own
            visit(*ch, ui::childPose(pose, *ch), alpha, passes);
        }
    }
};

void addCanvases(const Engine& engine, std::vector<DrawItem>& out) {
    struct Entry { int order; const SceneObject* root; const Canvas* canvas; };
    std::vector<Entry> canvases;
    for (SceneObject* root : engine.roots())
        forEachActive(*root, [&](const SceneObject& o) {
            if (const Canvas* c = o.getComponent<Canvas>(); c && c->enabled()) canvases.push_back({c->sortOrder, &o, c});
        });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    CanvasWalk walk{out};
    for (const Entry& e : canvases) {
        float alpha = 1;
        bool passes = false;
        for (const SceneObject* p = e.root->parent(); p; p = p->parent()) applyPanelGroups(*p, alpha, passes);
        walk.visit(*e.root, ui::canvasRootPose(*e.root, *e.canvas), alpha, passes);
    }
}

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

}  // namespace

std::vector<DrawItem> buildDrawList(const Engine& engine) {
    std::vector<DrawItem> out;
    addWorldSprites(engine, out);
    addCanvases(engine, out);
    return out;
}

const DrawItem* topUiHit(const std::vector<DrawItem>& list, Vec2 screen) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->kind != DrawItem::Sprite && it->raycastTarget && !it->passesInput && itemContains(*it, screen))
            return &*it;
    return nullptr;
}

Color clearColor(const Engine& engine) {
    if (const Camera* cam = engine.mainCamera()) return cam->background;
    return {0, 0, 0, 1};
}

}  // namespace dt
