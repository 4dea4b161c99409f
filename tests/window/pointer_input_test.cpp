/*
 * Feeds hand-made SDL events to PointerInput frame by frame and checks the InputState that a game
 * would read. Mouse and finger positions go through one Letterbox into logical pixels, and the
 * first finger or the left mouse button drives the primary pointer. Down, up, back and focus keys
 * last for one frame, while held and position carry over. When a press and what follows it arrive
 * in the same frame, the later events are held back and handed out over the next frames, so empty
 * frames in these tests matter.
 */
#include <gtest/gtest.h>

#include "platform/sdl/pointer_input.h"

using dt::InputState;
using dt::sdl::Letterbox;
using dt::sdl::PointerInput;

namespace {
// A 960x540 window: every window point is two logical pixels.
const Letterbox kBox = Letterbox::fit({1920, 1080}, {960, 540}, {960, 540});

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // The event is zeroed first, so any field a test does not set reads as 0.
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Finger positions are fractions of the window from 0 to 1, unlike the whole window points of the
// mouse events.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event key(SDL_Keycode k, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Keeps one PointerInput and one InputState across calls, since held buttons, finger ids and
// held-back events have to survive from frame to frame.
struct Frames {
    PointerInput pointer;
    InputState in;
    void frame(std::initializer_list<SDL_Event> events) {
        // Must run before the events: it clears the last frame's one-frame flags and delivers what
        // was held back, even when no new event comes.
        pointer.beginFrame(in);
        for (const SDL_Event& e : events) pointer.handle(e, in, kBox);
    }
};
}  // namespace

TEST(PointerInput, MouseButtonOneIsThePrimaryPointerInLogicalPixels) {
    Frames f;
    f.frame({mouseMotion(100, 50)});
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 200);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.y, 100);
    EXPECT_FALSE(f.in.primaryHeld);

    f.frame({mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270)});
    EXPECT_TRUE(f.in.primaryDown);
    EXPECT_TRUE(f.in.primaryHeld);
    // The mouse reports -1, which no finger uses, as finger ids count up from 0.
    EXPECT_EQ(f.in.primaryFingerId, -1);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 960);

    f.frame({mouseMotion(490, 270)});
    EXPECT_FALSE(f.in.primaryDown);
    EXPECT_TRUE(f.in.primaryHeld);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 980);

    // The release carries its own position: 500 window points become 1000 without a motion event
    // before it.
    f.frame({mouseButton(SDL_MOUSEBUTTONUP, 500, 270)});
    EXPECT_TRUE(f.in.primaryUp);
    EXPECT_FALSE(f.in.primaryHeld);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 1000);

    f.frame({});
    EXPECT_FALSE(f.in.primaryUp);
}

TEST(PointerInput, OtherButtonsAndTouchMadeMouseEventsAreIgnored) {
    Frames f;
    f.frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
             mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(f.in.primaryDown);
    EXPECT_FALSE(f.in.primaryHeld);
}

TEST(PointerInput, AClickWithinOneFrameIsSeenAsPressThenRelease) {
    Frames f;
    // If both were applied at once, a game polling once per frame would miss the press or the held
    // state, so the release waits for the next frame.
    f.frame({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), mouseButton(SDL_MOUSEBUTTONUP, 100, 100)});
    EXPECT_TRUE(f.in.primaryDown);
    EXPECT_TRUE(f.in.primaryHeld);
    EXPECT_FALSE(f.in.primaryUp);
    f.frame({});
    EXPECT_FALSE(f.in.primaryDown);
    EXPECT_FALSE(f.in.primaryHeld);
    EXPECT_TRUE(f.in.primaryUp);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 200);
}

TEST(PointerInput, ADragWithinOneFrameIsSeenAsPressMoveThenRelease) {
    Frames f;
    // This takes three frames: pressed at 200, moved to 400, then released at 400. Both motions
    // are applied in the second frame, so only the last position is seen.
    f.frame({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), mouseMotion(160, 100), mouseMotion(200, 100),
             mouseButton(SDL_MOUSEBUTTONUP, 200, 100)});
    EXPECT_TRUE(f.in.primaryDown);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 200);  // where it went down
    EXPECT_TRUE(f.pointer.hasHeldBack());
    f.frame({});
    EXPECT_FALSE(f.in.primaryDown);
    EXPECT_TRUE(f.in.primaryHeld);
    EXPECT_FALSE(f.in.primaryUp);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 400);  // moved
    f.frame({});
    EXPECT_TRUE(f.in.primaryUp);
    EXPECT_FALSE(f.in.primaryHeld);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 400);
    EXPECT_FALSE(f.pointer.hasHeldBack());
}

TEST(PointerInput, FirstFingerIsPrimaryAndOthersAreTracked) {
    Frames f;
    f.frame({finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f)});
    EXPECT_TRUE(f.in.primaryDown);
    // SDL's id 9001 is replaced by the small id 0; the second finger, 77, gets 1.
    EXPECT_EQ(f.in.primaryFingerId, 0);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 480);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.y, 540);

    f.frame({finger(SDL_FINGERDOWN, 77, 0.75f, 0.5f)});
    ASSERT_EQ(f.in.touches.size(), 2u);
    EXPECT_FALSE(f.in.primaryDown) << "a second finger does not take the primary pointer";
    EXPECT_EQ(f.in.primaryFingerId, 0);
    EXPECT_EQ(f.in.touches[1].fingerId, 1);
    EXPECT_TRUE(f.in.touches[1].down);

    // The second finger moving does not move the primary pointer.
    f.frame({finger(SDL_FINGERMOTION, 77, 0.8f, 0.5f)});
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 480);
    EXPECT_FLOAT_EQ(f.in.touches[1].position.x, 0.8f * 1920);

    // The first finger lifts: the primary pointer goes up; the other finger stays.
    f.frame({finger(SDL_FINGERUP, 9001, 0.3f, 0.5f)});
    EXPECT_TRUE(f.in.primaryUp);
    EXPECT_FALSE(f.in.primaryHeld);
    f.frame({});
    ASSERT_EQ(f.in.touches.size(), 1u);
    // The remaining finger keeps id 1 although it is now the first in the list, so an id is not an
    // index.
    EXPECT_EQ(f.in.touches[0].fingerId, 1);

    // A new finger while one is still down takes the lowest free id and the primary pointer.
    f.frame({finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f)});
    EXPECT_TRUE(f.in.primaryDown);
    // Finger 1 is still down but does not become primary; id 0 was freed by the lift, and the new
    // finger takes both.
    EXPECT_EQ(f.in.primaryFingerId, 0);
}

TEST(PointerInput, BackKeyIsPressedOncePerKeyPress) {
    Frames f;
    f.frame({key(SDLK_ESCAPE)});
    EXPECT_TRUE(f.in.backPressed);
    // Key repeat from a held key must not count as another press, or one long press would go back
    // several times.
    f.frame({key(SDLK_ESCAPE, /*repeat=*/true)});
    EXPECT_FALSE(f.in.backPressed);
    f.frame({key(SDLK_AC_BACK)});
    EXPECT_TRUE(f.in.backPressed);
    f.frame({key(SDLK_a)});
    EXPECT_FALSE(f.in.backPressed);
}

// Focus keys arrive in order; a held arrow or Tab repeats, a held Return presses only once.
TEST(PointerInput, FocusKeysMoveTheFocusAndOnlyMovesRepeat) {
    using dt::NavKey;
    struct Case {
        const char* what;
        SDL_Event event;
        std::vector<NavKey> nav;
    };
    const Case cases[] = {
        {"Tab", key(SDLK_TAB), {NavKey::Next}},
        {"Shift+Tab", key(SDLK_TAB, false, KMOD_LSHIFT), {NavKey::Previous}},
        {"held Tab", key(SDLK_TAB, true), {NavKey::Next}},
        {"arrows", key(SDLK_LEFT, true), {NavKey::Left}},
        {"Return", key(SDLK_RETURN), {NavKey::Press}},
        {"keypad Enter", key(SDLK_KP_ENTER), {NavKey::Press}},
        {"held Space", key(SDLK_SPACE, true), {}},
        {"a letter", key(SDLK_x), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh pointer for each case, so no key state leaks into the next one.
        Frames f;
        f.frame({c.event});
        EXPECT_EQ(f.in.nav, c.nav);
        // An empty frame has to clear the list, or one key press would move the focus again.
        f.frame({});
        EXPECT_TRUE(f.in.nav.empty());
    }
}

TEST(PointerInput, SynthesizedClickPressesThenReleasesButNeverCutsIntoADrag) {
    Frames f;
    f.frame({});
    // The position is already in logical pixels, so 300 stays 300 and is not doubled like a window
    // point. The press shows at once in the current frame, and its release comes with the next.
    ASSERT_TRUE(f.pointer.synthesizeClick(f.in, {300, 400}));
    EXPECT_TRUE(f.in.primaryDown);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 300);
    f.frame({});
    EXPECT_TRUE(f.in.primaryUp);
    EXPECT_FLOAT_EQ(f.in.primaryPosition.y, 400);

    f.frame({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
    // With the mouse button down the call returns false and changes nothing: the position stays at
    // 10 * 2 = 20.
    EXPECT_FALSE(f.pointer.synthesizeClick(f.in, {300, 400}));
    EXPECT_FLOAT_EQ(f.in.primaryPosition.x, 20);
}
