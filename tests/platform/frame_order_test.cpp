// The order of hooks, routine resumes and delayed calls over a component's life, pinned
// while stepping frames by hand.
#include "probe.h"

namespace dt::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInTheDocumentedOrderAcrossFrames) {
    SceneObject* a = engine.createObject("A");
    Probe* pa = probeOn(a, "A");
    // NextThenEnd writes its first line inside startRoutine, while EndOfFrame writes nothing until
    // its wait ends. Ping has a delay of 0 and still does not run inside invoke: it comes after
    // the frame hooks.
    pa->whenStarted = [](Probe& self) {
        self.startRoutine(self.NextThenEnd());
        self.startRoutine(self.EndOfFrame());
        self.invoke("Ping", 0);
    };
    pa->whenFrame = [this, a](Probe& self) {
        if (engine.clock().frameCount == 1) probeOn(a, "B");  // added mid-frame: starts next frame
        if (engine.clock().frameCount == 2) {
            // Destroying only takes effect at the end of the frame. Until then byId finds the
            // object, and B, which sits on the same object, still gets its start and frame hooks.
            engine.destroy(&self.object());
            self.note(std::string("still there: ") + (engine.byId(a->id()) ? "yes" : "no"));
        }
    };
    // takeJournal empties the journal as it reads it, so each list holds only the lines since the
    // previous check.
    EXPECT_EQ(takeJournal(), (Lines{"A created", "A enabled"}));

    engine.frame();
    EXPECT_EQ(takeJournal(), (Lines{"A sceneStart", "A routine begins",  // a routine runs to its first wait at once
                                    "A frame", "B created", "B enabled",
                                    "A Ping",                            // delayed call after routines
                                    "A end of frame"}));

    // The id is copied out first, because the next frame destroys the object and a must not be
    // read afterwards.
    ObjectId id = a->id();
    engine.frame();
    // Teardown goes hook by hook, not component by component: both are disabled before either is
    // destroyed.
    EXPECT_EQ(takeJournal(), (Lines{"B sceneStart",  // every start comes before any frame hook
                                    "A frame", "A still there: yes", "B frame",
                                    "A routine after next frame",
                                    "A disabled", "B disabled", "A destroyed", "B destroyed"}));
    EXPECT_EQ(engine.byId(id), nullptr);

    engine.frame();
    EXPECT_TRUE(takeJournal().empty());
}

TEST_F(EngineTest, ComponentsOfInactiveObjectsStartWhenTheyFirstRun) {
    SceneObject* a = engine.createObject("A");
    // The object is inactive before the probe is added, so the probe hears "created" but no
    // "enabled" until setActive(true). Off is added to an active object and hears both at once.
    a->setActive(false);
    Probe* p = probeOn(a, "A");
    Probe* off = probeOn(engine.createObject("Off"), "Off");
    off->setEnabled(false);
    EXPECT_EQ(takeJournal(), (Lines{"A created", "Off created", "Off enabled", "Off disabled"}));

    frames(2);
    EXPECT_TRUE(takeJournal().empty());

    a->setActive(true);
    frames(2);
    // The start hook runs once, in the first frame after activation, and Off, still disabled, adds
    // no line.
    EXPECT_EQ(takeJournal(), (Lines{"A enabled", "A sceneStart", "A frame", "A frame"}));
    EXPECT_TRUE(p->enabled());
}

TEST_F(EngineTest, AppEventsReachEveryComponentAndQuitEndsTheRun) {
    probeOn(engine.createObject("A"), "A");
    // B is disabled and still hears pause, resume and quit: app events do not depend on the
    // enabled flag.
    probeOn(engine.createObject("B"), "B")->setEnabled(false);
    takeJournal();

    engine.pauseApp();
    engine.pauseApp();  // already in the background: nothing more
    engine.resumeApp();
    EXPECT_EQ(takeJournal(), (Lines{"A paused", "B paused", "A resumed", "B resumed"}));

    EXPECT_TRUE(engine.frame());
    takeJournal();
    engine.quitApp();
    EXPECT_EQ(takeJournal(), (Lines{"A quit", "B quit"}));
    EXPECT_TRUE(engine.effects().quitRequested);
    // After a quit, frame() returns false and calls no hooks, so the journal stays empty.
    EXPECT_FALSE(engine.frame());
    EXPECT_TRUE(takeJournal().empty());
}

}  // namespace
}  // namespace dt::test
