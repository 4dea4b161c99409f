// The headless backend: a fixed step, injected input that lasts one frame for presses and
// releases, and the platform's close request.
#include "probe.h"

namespace dt::test {
namespace {

TEST_F(EngineTest, InjectedPressesLastOneFrameWhileHeldStateStays) {
    Probe* p = probeOn(engine.createObject("A"), "A");
    std::vector<std::string> seen;
    // Each frame adds one string: the flags that are set, then the number of touches, as in "down
    // held 1".
    p->whenFrame = [&](Probe&) {
        const InputState& in = engine.input();
        seen.push_back(std::string(in.primaryDown ? "down " : "") + (in.primaryHeld ? "held " : "") +
                       (in.primaryUp ? "up " : "") + (in.backPressed ? "back " : "") +
                       std::to_string(in.touches.size()));
    };
    // The reference is kept across frames. The test never clears primaryDown itself, so "held 1"
    // in the second frame shows that the engine dropped the press.
    InputState& in = engine.injectInput();
    in.primaryDown = in.primaryHeld = true;
    in.primaryPosition = {100, 200};
    in.touches = {Touch{3, {100, 200}, true, true, false}};
    engine.frame();
    engine.frame();
    // A release is two changes, held off and up on, made for the primary pointer and for the touch
    // separately.
    in.primaryHeld = false;
    in.primaryUp = true;
    in.backPressed = true;
    in.touches[0].held = false;
    in.touches[0].up = true;
    engine.frame();
    engine.frame();

    // A lifted touch is still counted in the frame of its release and is gone in the next, hence
    // "up back 1" and then "0".
    EXPECT_EQ(seen, (std::vector<std::string>{"down held 1", "held 1", "up back 1", "0"}));
    EXPECT_EQ(engine.input().primaryPosition, (Vec2{100, 200}));
    EXPECT_DOUBLE_EQ(engine.clock().realTime, 4.0 / 60.0);
    EXPECT_FLOAT_EQ(engine.clock().realDeltaTime, 1.0f / 60.0f);
    EXPECT_EQ(engine.clock().frameCount, 4);
}

TEST(HeadlessBackend, APlatformCloseRunsTheAppsQuitAndEndsTheRun) {
    auto backend = std::make_unique<HeadlessBackend>();
    // The engine takes ownership of the backend, so a plain pointer is kept to reach it later.
    HeadlessBackend* raw = backend.get();
    Engine engine(EngineConfig{}, std::move(backend));
    // Without the fixture, this test has to register Probe and clear the shared journal itself.
    registry().add<Probe>("Probe");
    engine.createObject("A")->addComponent<Probe>()->tag = "A";
    journal().clear();
    EXPECT_TRUE(engine.frame());
    // The request is acted on within the next frame() call, which runs the quit hooks and returns
    // false.
    raw->requestClose();
    EXPECT_FALSE(engine.frame());
    EXPECT_NE(std::find(journal().begin(), journal().end(), "A quit"), journal().end());
    EXPECT_TRUE(engine.quitting());
}

}  // namespace
}  // namespace dt::test
