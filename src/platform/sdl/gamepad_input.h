#pragma once
// Game controllers through SDL's game controller API, plugged in before the start or while
// the game runs: the D-pad and the left stick move the focus, A presses, B goes back, Start
// pauses (nav_keys.h). A stick push counts once when it passes half way and again only
// after it came back near the centre.
#include <SDL.h>

#include <map>

#include "../input.h"

namespace dt::sdl {

class GamepadInput {
public:
    // Starts SDL's game controller part; false (and a log line) when it cannot.
    bool open();
    void close();
    // Applies one event. Returns true when it was a controller event.
    bool handle(const SDL_Event& e, InputState& in);
    int connected() const { return static_cast<int>(pads_.size()); }
    ~GamepadInput() { close(); }

private:
    struct Stick {
        int x = 0, y = 0;  // -1, 0, 1: the direction the stick is held in
    };
    void attach(int deviceIndex);
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_JoystickID, Stick> sticks_;
    bool started_ = false;
};

}  // namespace dt::sdl
