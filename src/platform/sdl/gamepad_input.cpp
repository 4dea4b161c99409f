/*
 * Turns SDL controller events into the navigation input the game reads: a button press is looked
 * up by SDL's name for it, and a left stick push becomes one arrow key. Open pads and stick
 * directions are both keyed by SDL's joystick instance id, so a removal drops the two together.
 * open() has to succeed first, as it starts the subsystem these events come from.
 */
#include "gamepad_input.h"

#include <string>

#include "../log.h"
#include "../nav_keys.h"

namespace dt::sdl {

namespace {
constexpr int kPushed = 16384;  // half way
constexpr int kCentred = 8000;

// The stick's new held direction on one axis, with the hysteresis between the two marks.
int heldDirection(int previous, int value) {
    // Between the marks the previous direction stays: after a push to 17000, a fall to 12000 still
    // gives 1 and only one below 8000 gives 0, so a stick trembling around 16384 does not repeat
    // its push.
    if (value >= kPushed) return 1;
    if (value <= -kPushed) return -1;
    if (value > -kCentred && value < kCentred) return 0;
    return previous;
}
}  // namespace

bool GamepadInput::open() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        logLine(std::string("gamepad: cannot start SDL's game controller support: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    // Controllers already plugged in arrive as SDL_CONTROLLERDEVICEADDED events too.
    return true;
}

void GamepadInput::close() {
    // Pads are closed while the subsystem is still running. started_ pairs each quit with one
    // successful start, so the destructor may follow an explicit close().
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    sticks_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started_ = false;
}

void GamepadInput::attach(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        logLine(std::string("gamepad: cannot open controller ") + std::to_string(deviceIndex) + ": " + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a pad that is already open gives the same handle with one more reference; closing it
    // here drops only that one, and the handle in pads_ stays valid.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    logLine(std::string("gamepad: connected ") + (name ? name : "a controller"));
}

bool GamepadInput::handle(const SDL_Event& e, InputState& in) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        attach(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        // `which` is an instance id here, but a device index in the added event.
        if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second);
            pads_.erase(it);
            sticks_.erase(e.cdevice.which);
            logLine("gamepad: disconnected");
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN: {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (name)
            if (const std::optional<NavAction> action = buttonAction(name)) apply(*action, in);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const bool horizontal = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
        if (!horizontal && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
        Stick& stick = sticks_[e.caxis.which];
        int& held = horizontal ? stick.x : stick.y;
        const int now = heldDirection(held, e.caxis.value);
        if (now != 0 && now != held)
            in.nav.push_back(horizontal ? (now > 0 ? NavKey::Right : NavKey::Left)
                                        : (now > 0 ? NavKey::Down : NavKey::Up));
        held = now;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace dt::sdl
