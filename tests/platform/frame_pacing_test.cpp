// When the engine needs its next frame: what it knows of itself (routines, delayed calls,
// animations) and what code asks for.
#include <cmath>

#include "platform/animation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "probe.h"

namespace dt::test {
namespace {

class Sleeper : public ComponentOf<Sleeper> {
public:
    Routine Game(float s) { co_await waitSeconds(s); }
    Routine Real(float s) { co_await waitRealSeconds(s); }
    Routine Next() { co_await nextFrame(); }
    void Ping() {}
    static void reflect(TypeBuilder<Sleeper>& t) { t.op("Ping", &Sleeper::Ping); }
};

class FramePacing : public EngineTest {
protected:
    FramePacing() {
        registry().add<Sleeper>("Sleeper");
        frames(1);
    }
    double due() const { return engine.nextFrameDue() - engine.clock().realTime; }
};

TEST_F(FramePacing, NothingDueWaitsForInput) { EXPECT_TRUE(std::isinf(engine.nextFrameDue())); }

TEST_F(FramePacing, RoutinesAndDelayedCallsAreDueByTheirClocks) {
    struct Case {
        const char* what;
        std::function<void(Engine&, Sleeper&)> start;
        float timeScale;
        double due;  // seconds from now; infinity: not due
    };
    const double never = INFINITY;
    const Case cases[] = {
        {"2 s of game time", [](Engine&, Sleeper& s) { s.startRoutine(s.Game(2)); }, 1, 2},
        {"game time at scale 0", [](Engine&, Sleeper& s) { s.startRoutine(s.Game(2)); }, 0, never},
        {"real time at scale 0", [](Engine&, Sleeper& s) { s.startRoutine(s.Real(0.5f)); }, 0, 0.5},
        {"the next frame", [](Engine&, Sleeper& s) { s.startRoutine(s.Next()); }, 1, 0},
        {"a delayed call", [](Engine&, Sleeper& s) { s.invoke("Ping", 3); }, 1, 3},
        {"a delayed call at scale 0", [](Engine&, Sleeper& s) { s.invoke("Ping", 3); }, 0, never},
        {"an asked-for frame", [](Engine& e, Sleeper&) { e.requestFrameIn(0.25); }, 0, 0.25},
    };
    for (const Case& c : cases) {
        SceneObject* o = engine.createObject("T");
        auto* s = o->addComponent<Sleeper>();
        frames(1);
        engine.setTimeScale(c.timeScale);
        c.start(engine, *s);
        if (std::isinf(c.due)) EXPECT_TRUE(std::isinf(due())) << c.what;
        else EXPECT_NEAR(due(), c.due, 1e-6) << c.what;
        engine.setTimeScale(1);
        engine.destroy(o);
        frames(1);
    }
}

TEST_F(FramePacing, AnAskedForFrameHoldsUntilAFrameAtItsTimeHasRun) {
    engine.requestFrameIn(1.0);
    engine.frame(0.5);  // an earlier frame (input) does not satisfy it
    EXPECT_NEAR(due(), 0.5, 1e-6);
    engine.requestFrame();
    EXPECT_EQ(due(), 0);
    engine.frame(0.6);
    EXPECT_TRUE(std::isinf(engine.nextFrameDue()));
}

TEST_F(FramePacing, AnAnimationAsksForFramesWhileItsPoseMovesAndForTheEndOfAHold) {
    AnimTrack grow;
    grow.property = AnimProperty::Scale;
    // Held at 1 for a second, then grows to 2 over the next.
    grow.keys = {{0, {1, 1, 1, 0}}, {1, {1, 1, 1, 0}}, {2, {2, 2, 2, 0}}};
    AnimationClip clip;
    clip.length = 2;
    clip.tracks = {grow};
    auto* a = engine.createObject("A")->addComponent<Animator>();
    a->states["Go"] = clip;
    frames(1);
    EXPECT_TRUE(std::isinf(engine.nextFrameDue())) << "not playing";
    a->play("Go");
    EXPECT_EQ(due(), 0) << "the first frame of a clip";
    engine.frame(0.25);
    EXPECT_NEAR(due(), 0.75, 1e-6) << "held until its second key";
    a->speed = 2;
    EXPECT_NEAR(due(), 0.375, 1e-6) << "twice as fast";
    engine.setTimeScale(0);
    EXPECT_TRUE(std::isinf(engine.nextFrameDue())) << "game time stands still";
    engine.setTimeScale(1);
    engine.frame(0.5);
    EXPECT_EQ(due(), 0) << "growing";
    engine.frame(1.0);
    EXPECT_TRUE(std::isinf(engine.nextFrameDue())) << "ended on its last frame";

    // Under a closed panel a clip moves nothing anyone sees, unless it calls code.
    auto* panel = engine.createObject("Panel")->addComponent<PanelGroup>();
    frames(1);
    a->object().setParent(&panel->object());
    panel->close();
    a->play("Go");
    EXPECT_TRUE(std::isinf(engine.nextFrameDue())) << "inside a closed panel";
    a->states["Go"].events.push_back({1.5f, "Ping", ""});
    EXPECT_EQ(due(), 0) << "with an event to call";
}

TEST_F(FramePacing, AnAnimationOnACanvasAsksForAFrameOnceItsPoseHasMovedVisibly) {
    // A 100 x 100 box on a 1920 x 1080 canvas, one logical pixel per unit; a visible step is
    // half an output pixel of movement, or one level of a colour channel.
    struct Case {
        const char* what;
        AnimProperty property;
        float from, to;      // over the clip's one second
        float outputScale;
        double firstStep;    // seconds until it has moved one step
    };
    const double corner = std::hypot(50.0, 50.0);
    const Case cases[] = {
        {"a quick move", AnimProperty::Position, 0, 600, 1, 0.5 / 600},
        {"a slow move", AnimProperty::Position, 0, 6, 1, 0.5 / 6},
        {"the same move in a window half as big", AnimProperty::Position, 0, 6, 0.5, 1.0 / 6},
        {"a slow turn", AnimProperty::Rotation, 0, 6, 1, 0.5 / corner * 180 / 3.14159265 / 6},
        {"a slow growth", AnimProperty::Scale, 1, 1.06f, 1, 0.5 / corner / 0.06},
        {"a slow fade", AnimProperty::Alpha, 0, 0.1f, 1, 1.0 / 255 / 0.1},
        {"a move too small to show before its clip ends", AnimProperty::Position, 0, 0.2f, 1, 1.0},
    };
    SceneObject* root = engine.createObject("Canvas");
    root->addComponent<Canvas>();
    for (const Case& c : cases) {
        SceneObject* o = engine.createObject("Box", root);
        o->rect().sizeDelta = {100, 100};
        o->addComponent<Image>();
        AnimTrack track;
        track.property = c.property;
        // Positions move along x; scales grow on both axes.
        const bool both = c.property == AnimProperty::Scale;
        track.keys = {{0, {c.from, both ? c.from : 0, 1, 0}}, {1, {c.to, both ? c.to : 0, 1, 0}}};
        AnimationClip clip;
        clip.length = 1;
        clip.tracks = {track};
        auto* a = o->addComponent<Animator>();
        a->states["Go"] = clip;
        engine.setOutputScale(c.outputScale);
        a->play("Go");
        engine.frame(1e-4);
        // Found in search steps, so at most one step late.
        EXPECT_GE(due(), c.firstStep - 1e-3) << c.what;
        EXPECT_LE(due(), c.firstStep + Animator::kStepSearch + 1e-3) << c.what;
        engine.destroy(o);
        frames(1);
    }
    engine.setOutputScale(1);
}

}  // namespace
}  // namespace dt::test
