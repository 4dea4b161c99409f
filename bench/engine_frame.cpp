// One headless frame of a scene of about 300 objects: world objects with per-frame hooks,
// routines and delayed calls, sprites and colliders, and a canvas of UI images and texts.
#include <benchmark/benchmark.h>

#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"

namespace {

using namespace dt;

class Spinner : public ComponentOf<Spinner> {
public:
    // The step is scaled by the frame's time, so the turn rate is 90 per second at any frame
    // length: a frame of 0.1 s adds 9.
    void onFrame() override { object().setLocalRotation(object().localRotation() + 90 * engine().clock().deltaTime); }
    static void reflect(TypeBuilder<Spinner>&) {}
};

class Follower : public ComponentOf<Follower> {
public:
    ObjectRef target;
    // An unset or vanished target leaves the object where it is. Otherwise the world position is
    // overwritten every frame, so the local position given in buildScene does not last for objects
    // that carry this component.
    void onFrame() override {
        if (SceneObject* t = target.get()) object().setWorldPosition(t->worldPosition() + Vec3{0.1f, 0, 0});
    }
    static void reflect(TypeBuilder<Follower>&) {}
};

// Drives one counter from two timers, a coroutine and a repeating named call, so a frame has both
// kinds of scheduled work to check. Over one second they add about 10 and 4 ticks.
class Ticker : public ComponentOf<Ticker> {
public:
    int ticks = 0;
    void onSceneStart() override {
        startRoutine(Tick());
        invokeRepeating("Beat", 0.25f, 0.25f);
    }
    Routine Tick() {
        // The loop has no exit of its own; the wait inside it hands control back to the engine,
        // and without it the first resume would never return.
        while (true) {
            co_await waitSeconds(0.1f);
            ++ticks;
        }
    }
    void Beat() { ++ticks; }
    // invokeRepeating names its method by string, so the name registered here must match the one
    // passed in onSceneStart.
    static void reflect(TypeBuilder<Ticker>& t) { t.op("Beat", &Ticker::Beat); }
};

void buildScene(Engine& e) {
    // World: 20 groups of a spinning parent with 9 children (200 objects).
    for (int g = 0; g < 20; ++g) {
        SceneObject* group = e.createObject("Group" + std::to_string(g));
        group->setLocalPosition({g * 0.5f - 5, 0, 0});
        group->addComponent<Spinner>();
        for (int i = 0; i < 9; ++i) {
            SceneObject* o = e.createObject("Item" + std::to_string(i), group);
            o->setLocalPosition({0, i * 0.4f - 2, 0});
            o->addComponent<SpriteRenderer>();
            // Of the nine children, 0, 3 and 6 get colliders, 1, 4 and 7 follow their parent, and
            // 2 alone gets the timers; 5 and 8 are plain sprites.
            if (i % 3 == 0) o->addComponent<BoxCollider2D>();
            if (i % 3 == 1) o->addComponent<Follower>()->target = group;
            if (i == 2) o->addComponent<Ticker>();
        }
    }
    // UI: a canvas with 10 panels of 9 graphics each (about 100 objects).
    SceneObject* canvas = e.createObject("Canvas");
    canvas->rect();
    canvas->addComponent<Canvas>();
    for (int p = 0; p < 10; ++p) {
        SceneObject* panel = e.createObject("Panel" + std::to_string(p), canvas);
        panel->rect().anchoredPosition = {p * 150.0f - 700, 0};
        panel->addComponent<PanelGroup>();
        for (int i = 0; i < 9; ++i) {
            SceneObject* o = e.createObject("G" + std::to_string(i), panel);
            o->rect().anchoredPosition = {0, i * 100.0f - 400};
            // Odd indices become texts and even ones images, so a panel holds 4 texts and 5
            // images.
            if (i % 2) o->addComponent<Text>();
            else o->addComponent<Image>();
        }
    }
}

void BM_HeadlessFrame300Objects(benchmark::State& state) {
    registerEngineComponents();
    Engine engine(EngineConfig{}, std::make_unique<HeadlessBackend>());
    engine.log().setEcho(false);
    buildScene(engine);
    // Run once before the loop so that the one-off start work, such as starting the routines,
    // stays out of the measured frames.
    engine.frame();  // scene start
    for (auto _ : state) engine.frame();
    // Each Spinner stands for a group of 10 objects, and 101 is the canvas, 10 panels and 90
    // graphics: 20 * 10 + 101 = 301. Both constants must follow any change to buildScene.
    state.counters["objects"] = static_cast<double>(engine.findAllByType<Spinner>().size() * 10 + 101);
}
BENCHMARK(BM_HeadlessFrame300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
