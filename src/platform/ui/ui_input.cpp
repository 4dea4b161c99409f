// The UI's share of input, once per frame before the per-frame hooks: a press on a button
// arms it and a release over the same button clicks it; a press inside a scroll view drags
// its content until release. Only the primary pointer takes part.
#include <cmath>

#include "../draw_list.h"
#include "../engine.h"
#include "../engine_hooks.h"
#include "../scene_object.h"
#include "button.h"
#include "press_snapshot.h"
#include "scroll_view.h"

namespace dt {

namespace {
// A press that travels further than this (logical pixels) inside a scroll view is a drag,
// not a click.
constexpr float kClickSlop = 12.0f;

template <class T>
T* nearestEnabled(SceneObject* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

template <class T>
T* enabledOn(const ObjectRef& ref) {
    SceneObject* o = ref.get();
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
    return nullptr;
}

SceneObject* objectUnder(const Engine& engine, Vec2 screen) {
    return const_cast<SceneObject*>(topUiObjectAt(engine, screen));
}

struct PressSnapshot {
    const Engine* engine = nullptr;
    long long frame = -1;
    Vec2 at;
    bool overUi = false;
};
PressSnapshot& snapshot() {
    static PressSnapshot s;
    return s;
}
}  // namespace

namespace ui {
void notePress(const Engine& engine, Vec2 at, bool overUi) {
    snapshot() = {&engine, engine.clock().frameCount, at, overUi};
}
bool pressedOverUi(const Engine& engine, Vec2 at) {
    const PressSnapshot& s = snapshot();
    return s.engine == &engine && s.frame == engine.clock().frameCount && s.at == at && s.overUi;
}
}  // namespace ui

class UiInput {
public:
    static void process(Engine& engine);

private:
    struct Press {
        ObjectRef button;  // the armed button's object
        ObjectRef scroll;  // the dragged scroll view's object
        Vec2 downAt;
    };
    static Press& press() {
        static Press p;
        return p;
    }
    static void disarm(Press& p) {
        if (Button* b = enabledOn<Button>(p.button)) b->pressed_ = false;
        p.button = ObjectRef{};
    }
    static void endDrag(Press& p) {
        if (ScrollView* s = enabledOn<ScrollView>(p.scroll); s && s->dragging_) s->endDrag();
        p.scroll = ObjectRef{};
    }
    static void begin(Engine& engine, Vec2 at);
    static void release(Engine& engine, Vec2 at);
};

void UiInput::begin(Engine& engine, Vec2 at) {
    Press& p = press();
    disarm(p);
    endDrag(p);
    p.downAt = at;
    SceneObject* hit = objectUnder(engine, at);
    ui::notePress(engine, at, hit != nullptr);
    if (!hit) return;
    // The nearest button takes the press (a button that does not react swallows it).
    if (Button* b = nearestEnabled<Button>(hit); b && b->reactsToInput()) {
        b->pressed_ = true;
        p.button = &b->object();
    }
    if (ScrollView* s = nearestEnabled<ScrollView>(hit); s && s->isActiveAndEnabled()) {
        s->beginDrag(at);
        p.scroll = &s->object();
    }
}

void UiInput::release(Engine& engine, Vec2 at) {
    Press& p = press();
    Button* armed = enabledOn<Button>(p.button);
    disarm(p);
    if (armed && armed->reactsToInput()) {
        SceneObject* hit = objectUnder(engine, at);
        if (hit && nearestEnabled<Button>(hit) == armed) armed->click();
    }
    endDrag(p);
}

void UiInput::process(Engine& engine) {
    const InputState& in = engine.input();
    const Vec2 at = in.primaryPosition;
    Press& p = press();

    if (in.primaryDown) begin(engine, at);

    if (ScrollView* s = enabledOn<ScrollView>(p.scroll); s && s->dragging_) {
        if (!in.primaryDown) s->dragTo(at, engine.clock().realDeltaTime);
        const Vec2 d = at - p.downAt;
        if (p.button && std::sqrt(d.x * d.x + d.y * d.y) > kClickSlop) disarm(p);
    }

    if (in.primaryUp) release(engine, at);
    else if (!in.primaryHeld && !in.primaryDown) {
        // The pointer went away without a release (window lost it): forget the press.
        disarm(p);
        endDrag(p);
    }
}

namespace internal {
void processUiInput(Engine& engine) { UiInput::process(engine); }
}  // namespace internal

}  // namespace dt
