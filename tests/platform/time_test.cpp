// Game time, real time and the time scale as routines and delayed calls see them.
#include "platform/debug_check.h"
#include "probe.h"

namespace dt::test {
namespace {

// A component whose routines note when their wait ends.
class Waiter : public ComponentOf<Waiter> {
public:
    int gameDone = 0, realDone = 0;
    Routine Game(float s) {
        co_await waitSeconds(s);
        gameDone = static_cast<int>(Engine::current().clock().frameCount);
    }
    Routine Real(float s) {
        co_await waitRealSeconds(s);
        realDone = static_cast<int>(Engine::current().clock().frameCount);
    }
    static void reflect(TypeBuilder<Waiter>&) {}
};

TEST_F(EngineTest, WaitsEndOnTheFrameTheirClockReachesTheDelay) {
    struct Case { float seconds; int frame; };
    // At 60 frames a second, started before frame 1: 1 s ends on frame 60; 0.2 s on frame 12.
    for (Case c : {Case{1.0f, 60}, Case{0.2f, 12}, Case{0.0f, 1}, Case{2.5f, 150}}) {
        auto* w = engine.createObject("W")->addComponent<Waiter>();
        w->startRoutine(w->Game(c.seconds));
        w->startRoutine(w->Real(c.seconds));
        int start = static_cast<int>(engine.clock().frameCount);
        frames(c.frame + 2);
        EXPECT_EQ(w->gameDone - start, c.frame) << c.seconds << " s of game time";
        EXPECT_EQ(w->realDone - start, c.frame) << c.seconds << " s of real time";
    }
}

TEST_F(EngineTest, GameTimeStandsStillAtScaleZeroAndInTheBackgroundWhileRealTimeGoesOn) {
    struct Case { const char* what; std::function<void(Engine&)> stop, go; };
    Case cases[] = {
        {"time scale 0", [](Engine& e) { e.setTimeScale(0); }, [](Engine& e) { e.setTimeScale(1); }},
        {"app in background", [](Engine& e) { e.pauseApp(); }, [](Engine& e) { e.resumeApp(); }},
    };
    for (auto& c : cases) {
        auto* w = engine.createObject("W")->addComponent<Waiter>();
        w->startRoutine(w->Game(1));
        w->startRoutine(w->Real(1));
        double gameBefore = engine.clock().gameTime;
        c.stop(engine);
        frames(120);
        EXPECT_EQ(engine.clock().gameTime, gameBefore) << c.what;
        EXPECT_EQ(engine.clock().deltaTime, 0.0f) << c.what;
        EXPECT_GT(w->realDone, 0) << c.what;
        EXPECT_EQ(w->gameDone, 0) << c.what;
        c.go(engine);
        frames(60);
        EXPECT_GT(w->gameDone, 0) << c.what;
    }
}

TEST_F(EngineTest, DelayedCallsRunOnGameTimeOnceOrRepeatingUntilCancelled) {
    Probe* p = probeOn(engine.createObject("A"), "A");
    takeJournal();
    p->invoke("Ping", 1.0f);
    p->invokeRepeating("Say", 0.5f, 0.25f);  // an operation with an argument gets the empty text
    EXPECT_TRUE(p->isInvoking("Ping"));

    frames(59);
    EXPECT_EQ(p->count, 0);
    frames(1);
    EXPECT_EQ(p->count, 1);  // 1 s: frame 60
    EXPECT_FALSE(p->isInvoking("Ping"));

    // The repeating call ran at 0.5, 0.75 and 1.0 s.
    auto says = [] {
        int n = 0;
        for (auto& l : journal()) n += l == "A Say ";
        return n;
    };
    EXPECT_EQ(says(), 3);

    engine.setTimeScale(0);
    frames(120);
    EXPECT_EQ(says(), 3);  // frozen with game time
    engine.setTimeScale(1);
    frames(15);
    EXPECT_EQ(says(), 4);

    p->cancelInvoke("Say");
    EXPECT_FALSE(p->isInvoking("Say"));
    frames(60);
    EXPECT_EQ(says(), 4);
}

TEST_F(EngineTest, CancellingByNameLeavesOtherCallsAndComponentsAlone) {
    Probe* a = probeOn(engine.createObject("A"), "A");
    Probe* b = probeOn(engine.createObject("B"), "B");
    a->invoke("Ping", 0.1f);
    a->invoke("Add", 0.1f);  // takes an int: the empty text does not read as one, logged
    b->invoke("Ping", 0.1f);
    a->cancelInvoke("Ping");
    frames(10);
    EXPECT_EQ(a->count, 0);
    EXPECT_EQ(b->count, 1);
    EXPECT_TRUE(engine.log().contains("\"A\" Probe.Add: expected a whole number"));

    FaultsOnlyLogged logged;  // the release path: log and go on
    a->invoke("NoSuchOp", 0);
    EXPECT_FALSE(a->isInvoking("NoSuchOp"));
    EXPECT_TRUE(engine.log().contains("has no operation \"NoSuchOp\""));
}

TEST_F(EngineTest, ADelayedCallMayRescheduleOrCancelFromInsideACall) {
    // Calls due in the same frame run earliest first; one cancelled by an earlier one does
    // not run; one scheduled from inside a call waits for a later frame.
    class Chain : public ComponentOf<Chain> {
    public:
        std::vector<std::string> seen;
        void First() { seen.push_back("First"); cancelInvoke("Third"); invoke("First", 0); }
        void Second() { seen.push_back("Second"); }
        void Third() { seen.push_back("Third"); }
        static void reflect(TypeBuilder<Chain>& t) {
            t.op("First", &Chain::First).op("Second", &Chain::Second).op("Third", &Chain::Third);
        }
    };
    registry().add<Chain>("Chain");
    auto* c = engine.createObject("C")->addComponent<Chain>();
    c->invoke("Second", 0.01f);
    c->invoke("Third", 0.012f);
    c->invoke("First", 0.005f);  // all three due in frame 1
    frames(2);
    EXPECT_EQ(c->seen, (std::vector<std::string>{"First", "Second", "First"}));
}

}  // namespace
}  // namespace dt::test
