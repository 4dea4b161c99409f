// Game controller events as the window receives them: buttons by SDL's names, and the left
// stick counted once per push, with its way back to the centre needed before the next.
#include <gtest/gtest.h>

#include "platform/sdl/gamepad_input.h"

namespace {

using dt::NavKey;

SDL_Event button(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}
SDL_Event axis(SDL_GameControllerAxis a, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = value;
    return e;
}

TEST(GamepadInput, ButtonsMoveFocusPressGoBackAndPause) {
    struct Case {
        SDL_GameControllerButton button;
        std::vector<NavKey> nav;
        bool back;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {NavKey::Up}, false},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {NavKey::Right}, false},
        {SDL_CONTROLLER_BUTTON_A, {NavKey::Press}, false},
        {SDL_CONTROLLER_BUTTON_B, {}, true},
        {SDL_CONTROLLER_BUTTON_START, {NavKey::Pause}, false},
        {SDL_CONTROLLER_BUTTON_X, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        dt::sdl::GamepadInput pads;
        dt::InputState in;
        EXPECT_TRUE(pads.handle(button(c.button), in));
        EXPECT_EQ(in.nav, c.nav);
        EXPECT_EQ(in.backPressed, c.back);
    }
}

TEST(GamepadInput, AStickPushCountsOnceUntilItComesBack) {
    dt::sdl::GamepadInput pads;
    dt::InputState in;
    const Sint16 steps[] = {20000, 30000, 12000, 20000, 2000, 20000, -20000, 0};
    for (Sint16 v : steps) pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, v), in);
    pads.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, -30000), in);
    pads.handle(axis(SDL_CONTROLLER_AXIS_RIGHTX, 30000), in);  // the right stick moves nothing
    EXPECT_EQ(in.nav, (std::vector<NavKey>{NavKey::Right, NavKey::Right, NavKey::Left, NavKey::Up}));
}

}  // namespace
