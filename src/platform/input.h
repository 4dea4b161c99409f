#pragma once
// Pointer input as the game sees it: the primary pointer (mouse button 1, or a touch's
// first finger) with its down/held/up this frame and its finger id, plus other fingers.
// Screen coordinates are logical pixels of the 1920x1080 game screen, origin top left.
#include <vector>

#include "math.h"

namespace dt {

struct Touch {
    int fingerId = 0;
    Vec2 position;
    bool down = false, held = false, up = false;
};

// Moves of the keyboard and gamepad focus: Tab (Shift+Tab), the arrows or D-pad, a press
// of the focused button (Return, Space, the gamepad's A) and the pause key (Start).
enum class NavKey { Next, Previous, Up, Down, Left, Right, Press, Pause };

struct InputState {
    bool primaryDown = false;  // pressed this frame
    bool primaryHeld = false;  // down now (including the frame it was pressed)
    bool primaryUp = false;    // released this frame
    Vec2 primaryPosition;      // last known position
    int primaryFingerId = -1;  // -1 for the mouse
    std::vector<Touch> touches;
    bool backPressed = false;  // Escape / the device's back key / the gamepad's B, this frame
    float wheel = 0;           // mouse wheel notches this frame, at primaryPosition (+ away from the player)
    std::vector<NavKey> nav;   // focus moves this frame, in the order they came
};

}  // namespace dt
