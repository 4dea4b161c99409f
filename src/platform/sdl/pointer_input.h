#pragma once
// Turns SDL's mouse, touch and key events into the engine's InputState.
//
// Mouse button 1 is the primary pointer (finger id -1). A touch's first finger becomes the
// primary pointer with its finger id while no other pointer holds it; every finger is also
// listed in `touches`. Finger ids are small numbers (the lowest free one, from 0), not SDL's
// device-wide ids. A release that arrives in the same frame as its press is held back to
// the next frame, so a quick click is seen as a press and then a release, as the UI expects;
// a move in the frame of its press is held back likewise (and its release a frame more), so
// a quick drag is seen going down where it went down, moving, and letting go.
// Keys that move the focus (nav_keys.h) add to `nav`; Escape and the device's back key set
// backPressed; the mouse wheel adds its notches to wheel.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "../input.h"
#include "letterbox.h"

namespace dt::sdl {

class PointerInput {
public:
    // Clears the flags of the previous frame, drops fingers that were lifted, and applies
    // releases held back from the previous frame.
    void beginFrame(InputState& in);
    // Applies one event. Returns true when the event was pointer or key input.
    bool handle(const SDL_Event& e, InputState& in, const Letterbox& box);
    // A click at a logical point: pressed this frame, released the next. Refused (false)
    // while a real pointer is held, so a synthetic click never cuts into a drag.
    bool synthesizeClick(InputState& in, Vec2 logical);
    // Input held back for the next frame: the window must not sleep before it.
    bool hasHeldBack() const { return pendingPrimaryMove_ || pendingPrimaryUp_ || !pendingTouchUps_.empty(); }

private:
    struct PendingUp {
        Vec2 position;
    };
    int fingerIdFor(SDL_FingerID sdlId);
    static Touch* findTouch(InputState& in, int fingerId);
    void press(InputState& in, Vec2 pos, int fingerId);
    void release(InputState& in, Vec2 pos, int fingerId);

    std::map<SDL_FingerID, int> fingerIds_;    // SDL finger -> our id, while down
    std::optional<Vec2> pendingPrimaryMove_;
    std::optional<PendingUp> pendingPrimaryUp_;
    std::map<int, PendingUp> pendingTouchUps_;  // by our finger id
    bool mouseHeld_ = false;
};

}  // namespace dt::sdl
