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

struct InputState {
    bool primaryDown = false;  // pressed this frame
    bool primaryHeld = false;  // down now (including the frame it was pressed)
    bool primaryUp = false;    // released this frame
    Vec2 primaryPosition;      // last known position
    int primaryFingerId = -1;  // -1 for the mouse
    std::vector<Touch> touches;
    bool backPressed = false;  // Escape / the device's back key, this frame
    float wheel = 0;           // mouse wheel notches this frame, at primaryPosition (+ away from the player)
};

}  // namespace dt
