#include "ui_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "../draw_list.h"
#include "../engine.h"
#include "../engine_hooks.h"
#include "../object_ref.h"
#include "../scene_object.h"
#include "button.h"
#include "ui_geometry.h"

namespace dt {

namespace {

struct FocusState {
    const Engine* engine = nullptr;
    ObjectRef focused;
    bool visible = false;
    std::optional<Rect> ring;  // where the ring was drawn for this frame
};
FocusState& state() {
    static FocusState s;
    return s;
}

struct Candidate {
    Button* button;
    Rect rect;
};

Button* buttonAbove(const SceneObject* o) {
    for (; o; o = o->parent())
        if (auto* b = o->getComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}

// Buttons a tap at their centre would reach, in hierarchy order.
std::vector<Candidate> focusable(const Engine& engine) {
    std::vector<Candidate> out;
    const Vec2 screen = engine.screenSize();
    for (Button* b : engine.findAllByType<Button>()) {
        if (!b->isActiveAndEnabled() || !b->reactsToInput()) continue;
        const std::optional<Rect> r = ui::screenRectOf(b->object());
        if (!r || r->w <= 0 || r->h <= 0) continue;
        const Vec2 c = r->center();
        if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) continue;
        if (buttonAbove(topUiObjectAt(engine, c)) != b) continue;
        out.push_back({b, *r});
    }
    return out;
}

// Reading order: rows top to bottom (centres within half the smaller height share a row),
// left to right inside a row.
void sortReadingOrder(std::vector<Candidate>& c) {
    std::stable_sort(c.begin(), c.end(), [](const Candidate& a, const Candidate& b) {
        const float rowGap = 0.5f * std::min(a.rect.h, b.rect.h);
        const float dy = a.rect.center().y - b.rect.center().y;
        if (std::abs(dy) > rowGap) return dy < 0;
        return a.rect.center().x < b.rect.center().x;
    });
}

int indexOf(const std::vector<Candidate>& c, const SceneObject* o) {
    for (std::size_t i = 0; i < c.size(); ++i)
        if (&c[i].button->object() == o) return static_cast<int>(i);
    return -1;
}

// The nearest candidate whose centre lies that way, straight lines preferred over
// diagonals.
int nearestToward(const std::vector<Candidate>& c, int from, NavKey key) {
    const Vec2 o = c[from].rect.center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (static_cast<int>(i) == from) continue;
        const Vec2 p = c[i].rect.center();
        const float dx = p.x - o.x, dy = p.y - o.y;
        float along = 0, across = 0;
        switch (key) {
        case NavKey::Up: along = -dy, across = dx; break;
        case NavKey::Down: along = dy, across = dx; break;
        case NavKey::Left: along = -dx, across = dy; break;
        default: along = dx, across = dy; break;
        }
        if (along <= 1) continue;
        const float score = along + 2.0f * std::abs(across);
        if (score < bestScore) bestScore = score, best = static_cast<int>(i);
    }
    return best;
}

SceneObject* findNamed(const SceneObject& o, std::string_view name) {
    if (!o.activeSelf()) return nullptr;
    if (o.name() == name && o.getComponent<Button>()) return const_cast<SceneObject*>(&o);
    for (const auto& ch : o.children())
        if (SceneObject* hit = findNamed(*ch, name)) return hit;
    return nullptr;
}

SceneObject* findSceneButton(const Engine& engine, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        for (SceneObject* root : engine.roots())
            if (!root->persistent())
                if (SceneObject* hit = findNamed(*root, name)) return hit;
    return nullptr;
}

bool clickIfReachable(const std::vector<Candidate>& c, const SceneObject* o) {
    const int i = o ? indexOf(c, o) : -1;
    if (i >= 0) c[i].button->click();
    return i >= 0;
}

void moveFocus(Engine& engine, NavKey key) {
    FocusState& s = state();
    std::vector<Candidate> c = focusable(engine);
    if (key == NavKey::Pause) {
        // Pause where the game runs, resume where its pause panel is open.
        for (std::string_view name : {"PauseButton", "ResumeButton"})
            if (clickIfReachable(c, findSceneButton(engine, {name}))) return;
        return;
    }
    sortReadingOrder(c);
    const int at = indexOf(c, s.focused.get());
    const bool wasShown = s.visible;
    s.visible = true;
    if (c.empty()) {
        s.focused = ObjectRef{};
        return;
    }
    if (at < 0) {
        // The first focus key shows the ring where Tab would start.
        s.focused = &(key == NavKey::Previous ? c.back() : c.front()).button->object();
        return;
    }
    if (key == NavKey::Press) {
        // A press needs the ring on screen first: the player sees what Return will do.
        if (wasShown) c[at].button->click();
        return;
    }
    int next = at;
    const int n = static_cast<int>(c.size());
    if (key == NavKey::Next) next = (at + 1) % n;
    else if (key == NavKey::Previous) next = (at + n - 1) % n;
    else if (const int toward = nearestToward(c, at, key); toward >= 0) next = toward;
    s.focused = &c[next].button->object();
}

}  // namespace

namespace ui {

std::optional<Rect> screenRectOf(const SceneObject& obj) {
    const std::optional<UiPose> pose = poseOf(obj);
    if (!pose) return std::nullopt;
    const Vec2 mn = pose->space.min();
    const Vec2 mx{mn.x + pose->space.size.x, mn.y + pose->space.size.y};
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 corner : {mn, mx, Vec2{mn.x, mx.y}, Vec2{mx.x, mn.y}}) {
        const Vec2 p = pose->frame.toScreen(pose->toCanvas.apply(corner));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

const SceneObject* focusedObject(const Engine& engine) {
    const FocusState& s = state();
    if (s.engine != &engine || !s.visible) return nullptr;
    return s.focused.get();
}

std::optional<Rect> focusRing(const Engine& engine) {
    const FocusState& s = state();
    return s.engine == &engine && s.visible ? s.ring : std::nullopt;
}

}  // namespace ui

SceneObject* findBackControl(const Engine& engine) { return findSceneButton(engine, {"BackButton", "PauseButton"}); }

namespace internal {
void processUiFocus(Engine& engine) {
    FocusState& s = state();
    if (s.engine != &engine) s = FocusState{&engine};
    const InputState& in = engine.input();
    // The pointer hides the ring; the press the back key makes on the back control does not.
    if (in.primaryDown && !in.backPressed) s.visible = false;
    for (NavKey key : in.nav) moveFocus(engine, key);
    s.ring.reset();
    if (!s.visible) return;
    // A focused button that went away (a new scene, a panel over it) hands the ring to the
    // first one that can take it, so a keyboard player always sees where they are.
    std::vector<Candidate> c = focusable(engine);
    sortReadingOrder(c);
    int at = indexOf(c, s.focused.get());
    if (at < 0 && !c.empty()) {
        at = 0;
        s.focused = &c.front().button->object();
    }
    if (at >= 0) s.ring = c[at].rect;
}
}  // namespace internal

}  // namespace dt
