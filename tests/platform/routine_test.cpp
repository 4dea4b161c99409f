// Timed routines: owned by their component, stopped by name, destroyed with it.
#include "platform/debug_check.h"
#include "probe.h"

namespace dt::test {
namespace {

int countOf(const std::string& line) {
    int n = 0;
    for (auto& l : journal()) n += l == line;
    return n;
}

TEST_F(EngineTest, RoutinesDieWithTheirComponentAndTheirLocalsAreDestroyed) {
    SceneObject* a = engine.createObject("A");
    SceneObject* child = engine.createObject("Child", a);
    Probe* onRoot = probeOn(a, "A");
    Probe* onChild = probeOn(child, "C");
    bool rootLocalGone = false, childLocalGone = false;
    onRoot->startRoutine(onRoot->Hold(&rootLocalGone));
    onChild->startRoutine(onChild->Hold(&childLocalGone));
    frames(3);

    engine.destroy(a);
    EXPECT_FALSE(rootLocalGone);  // destroys happen at the end of the frame
    frames(1);
    EXPECT_TRUE(rootLocalGone);
    EXPECT_TRUE(childLocalGone);
    EXPECT_EQ(countOf("A Hold ran out"), 0);
}

TEST_F(EngineTest, NamedRoutinesStartThroughTheRegistryAndStopByName) {
    Probe* p = probeOn(engine.createObject("A"), "A");
    p->startRoutine("Blink");
    EXPECT_EQ(countOf("A Blink begins"), 1);
    frames(60);
    EXPECT_EQ(countOf("A Blink"), 2);

    p->stopRoutine("Blink");
    frames(60);
    EXPECT_EQ(countOf("A Blink"), 2);

    FaultsOnlyLogged logged;  // the release path: log and go on
    p->startRoutine("NoSuchRoutine");
    EXPECT_TRUE(engine.log().contains("\"A\" Probe has no routine \"NoSuchRoutine\""));
}

// Routines that stop themselves, or start others, while they run.
class Juggler : public ComponentOf<Juggler> {
public:
    std::vector<std::string> seen;
    bool localGone = false;
    Routine Loop() {
        ScopeFlag guard(&localGone);
        co_await nextFrame();
        stopRoutine("Loop");  // the routine asking to stop itself: it goes at its next wait
        seen.push_back("after stop");
        co_await nextFrame();
        seen.push_back("never");
    }
    Routine Outer() {
        seen.push_back("outer");
        startRoutine(Inner());  // runs to its first wait inside this resume
        seen.push_back("outer again");
        co_await nextFrame();
        seen.push_back("outer next frame");
    }
    Routine Inner() {
        seen.push_back("inner");
        co_await nextFrame();
        seen.push_back("inner next frame");
    }
    static void reflect(TypeBuilder<Juggler>& t) { t.routine("Loop", &Juggler::Loop); }
};

TEST_F(EngineTest, ARoutineMayStopItselfOrStartAnotherWhileItRuns) {
    registry().add<Juggler>("Juggler");
    auto* j = engine.createObject("J")->addComponent<Juggler>();
    j->startRoutine("Loop");
    j->startRoutine(j->Outer());
    EXPECT_EQ(j->seen, (std::vector<std::string>{"outer", "inner", "outer again"}));
    frames(3);
    EXPECT_EQ(j->seen, (std::vector<std::string>{"outer", "inner", "outer again", "after stop",
                                                 "outer next frame", "inner next frame"}));
    EXPECT_TRUE(j->localGone);
}

TEST_F(EngineTest, RoutinesOfAnInactiveObjectWaitUntilItIsActiveAgain) {
    SceneObject* a = engine.createObject("A");
    Probe* p = probeOn(a, "A");
    p->startRoutine("Blink");
    a->setActive(false);
    frames(120);
    EXPECT_EQ(countOf("A Blink"), 0);
    a->setActive(true);
    frames(1);
    EXPECT_EQ(countOf("A Blink"), 1);  // its wait ended long ago: it goes on at once
    p->setEnabled(false);
    frames(30);
    EXPECT_EQ(countOf("A Blink"), 2);  // a disabled component's routines still run
}

}  // namespace
}  // namespace dt::test
