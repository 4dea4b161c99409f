#pragma once
// A headless engine with the engine components registered, helpers that build small UI
// trees in code, and the pointer moves a player makes (press, drag, release).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"

namespace dt::uitest {

// Counts the clicks that reach it through button bindings.
class ClickCounter : public ComponentOf<ClickCounter> {
public:
    int clicks = 0;
    std::string lastArg;
    void Hit() { ++clicks; }
    void HitWith(std::string s) { ++clicks; lastArg = std::move(s); }
    void Count(int n) { clicks += n; }
    void Show(PanelGroup* g) { if (g) g->open(); }
    static void reflect(TypeBuilder<ClickCounter>& t) {
        t.field("clicks", &ClickCounter::clicks)
            .op("Hit", &ClickCounter::Hit)
            .op("HitWith", &ClickCounter::HitWith)
            .op("Count", &ClickCounter::Count)
            .op("Show", &ClickCounter::Show);
    }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        registerEngineComponents();
        registry().add<ClickCounter>("ClickCounter");
        engine.log().setEcho(false);
    }

    // A 1920x1080 canvas root.
    SceneObject* canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        SceneObject* c = engine.createObject(name);
        c->addComponent<Canvas>()->sortOrder = sortOrder;
        return c;
    }
    // A UI object with a point-anchored rectangle of `size` whose pivot sits `pos` from the
    // parent's centre.
    SceneObject* box(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
        SceneObject* o = engine.createObject(name, parent);
        RectTransform& r = o->rect();
        r.anchoredPosition = pos;
        r.sizeDelta = size;
        return o;
    }
    Image* image(SceneObject* o) { return o->addComponent<Image>(); }
    // A button with an image face whose click calls ClickCounter.Hit on `counter`.
    Button* button(SceneObject* o, SceneObject* counter, const std::string& op = "Hit", const std::string& arg = "") {
        image(o);
        Button* b = o->addComponent<Button>();
        ClickBinding bind;
        bind.target = counter;
        bind.op = op;
        bind.arg = arg;
        b->onClick.push_back(bind);
        return b;
    }
    ClickCounter* counter() {
        if (!counter_) counter_ = engine.createObject("Counter")->addComponent<ClickCounter>();
        return counter_;
    }

    // --- pointer (screen coordinates, origin top left) ---------------------------------------
    void press(Vec2 at) {
        InputState& in = engine.injectInput();
        in.primaryPosition = at;
        in.primaryDown = in.primaryHeld = true;
        engine.frame();
    }
    void moveTo(Vec2 at) {
        engine.injectInput().primaryPosition = at;
        engine.frame();
    }
    void release(Vec2 at) {
        InputState& in = engine.injectInput();
        in.primaryPosition = at;
        in.primaryHeld = false;
        in.primaryUp = true;
        engine.frame();
    }
    void tap(Vec2 at) {
        press(at);
        release(at);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }

    Engine engine{EngineConfig{}, std::make_unique<HeadlessBackend>()};

private:
    ClickCounter* counter_ = nullptr;
};

// The screen point of a canvas point on a 1920x1080 canvas (canvas y runs up).
inline Vec2 screenOf(Vec2 canvasPoint) { return {canvasPoint.x, 1080 - canvasPoint.y}; }
// The screen centre of a box placed with UiTest::box under a root canvas.
inline Vec2 screenOfCentre(Vec2 posFromCentre) { return screenOf({960 + posFromCentre.x, 540 + posFromCentre.y}); }

}  // namespace dt::uitest
