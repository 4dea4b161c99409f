/*
 * Keeps an InputState up to date from SDL events, one frame at a time. Each frame starts with
 * beginFrame, which clears the one-frame flags and plays back what was held over, and then
 * handle() applies the new events. Mouse and fingers share one primary pointer, and press() and
 * release() are how either takes it and lets it go. Releases and moves that come too early wait in
 * the pending fields, so the reader of the state sees a press before what follows it.
 */
#include "pointer_input.h"

#include <algorithm>
#include <string>

#include "../nav_keys.h"

namespace dt::sdl {

void PointerInput::beginFrame(InputState& in) {
    in.primaryDown = false;
    in.primaryUp = false;
    in.backPressed = false;
    in.wheel = 0;
    in.nav.clear();
    // Lifted fingers go before held-back releases are applied below; the other way round, those
    // releases would be dropped before anyone saw them.
    std::erase_if(in.touches, [](const Touch& t) { return t.up; });
    for (Touch& t : in.touches) t.down = false;

    // Press at A, move to B and release at C within one frame play out over three: pressed at A,
    // then held at B, then released at C.
    if (pendingPrimaryMove_) {
        in.primaryPosition = *pendingPrimaryMove_;  // a release behind it waits one frame more
        pendingPrimaryMove_.reset();
    } else if (pendingPrimaryUp_) {
        in.primaryPosition = pendingPrimaryUp_->position;
        in.primaryHeld = false;
        in.primaryUp = true;
        pendingPrimaryUp_.reset();
    }
    for (auto& [id, up] : pendingTouchUps_) {
        if (Touch* t = findTouch(in, id)) {
            t->position = up.position;
            t->held = false;
            t->up = true;
        }
    }
    pendingTouchUps_.clear();
    // A primary finger that ended gives the primary pointer back to the mouse.
    if (!in.primaryHeld && in.primaryFingerId >= 0 && !findTouch(in, in.primaryFingerId))
        in.primaryFingerId = -1;
}

// Returns the id a finger already has, or gives it the lowest one free: with 0 and 2 in use, the
// next finger gets 1.
int PointerInput::fingerIdFor(SDL_FingerID sdlId) {
    if (auto it = fingerIds_.find(sdlId); it != fingerIds_.end()) return it->second;
    int id = 0;
    for (bool taken = true; taken; ++id) {
        taken = std::any_of(fingerIds_.begin(), fingerIds_.end(), [&](auto& kv) { return kv.second == id; });
        if (!taken) break;
    }
    fingerIds_[sdlId] = id;
    return id;
}

Touch* PointerInput::findTouch(InputState& in, int fingerId) {
    for (Touch& t : in.touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void PointerInput::press(InputState& in, Vec2 pos, int fingerId) {
    in.primaryDown = true;
    in.primaryHeld = true;
    in.primaryUp = false;
    in.primaryPosition = pos;
    in.primaryFingerId = fingerId;
}

void PointerInput::release(InputState& in, Vec2 pos, int fingerId) {
    (void)fingerId;
    if (in.primaryDown) {
        // Pressed this very frame: let the press be seen first.
        pendingPrimaryUp_ = PendingUp{pos};
        return;
    }
    in.primaryPosition = pos;
    in.primaryHeld = false;
    in.primaryUp = true;
}

// Queues the release itself, and beginFrame delivers it next frame. It also refuses while a
// release is waiting, because there is room for only one and the new click would overwrite it.
bool PointerInput::synthesizeClick(InputState& in, Vec2 logical) {
    if (in.primaryHeld || pendingPrimaryUp_) return false;
    press(in, logical, -1);
    pendingPrimaryUp_ = PendingUp{logical};
    return true;
}

bool PointerInput::handle(const SDL_Event& e, InputState& in, const Letterbox& box) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL also makes mouse events out of touches. The finger cases below handle those touches,
        // so counting both would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        const Vec2 pos = box.windowToLogical({float(e.button.x), float(e.button.y)});
        const bool fingerOwnsPrimary = in.primaryHeld && in.primaryFingerId >= 0;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press ignored here leaves mouseHeld_ false, so its matching button-up is ignored
            // too and cannot end a finger's hold on the primary pointer.
            if (mouseHeld_ || fingerOwnsPrimary) return true;
            mouseHeld_ = true;
            press(in, pos, -1);
        } else {
            if (!mouseHeld_) return true;
            mouseHeld_ = false;
            release(in, pos, -1);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        // Without a press the mouse still moves the primary position, which is how hovering works;
        // a finger holding the primary pointer blocks it.
        if (in.primaryFingerId < 0 || !in.primaryHeld) {
            const Vec2 pos = box.windowToLogical({float(e.motion.x), float(e.motion.y)});
            if (pendingPrimaryUp_) {
                // released already: the release holds the pointer's last place
            } else if (in.primaryDown) {
                pendingPrimaryMove_ = pos;  // pressed this frame: the press is seen where it went down
            } else {
                in.primaryPosition = pos;
            }
        }
        return true;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
        // Adds up, so several wheel events in one frame all count. A flipped direction is turned
        // back to the usual sign.
        in.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const Vec2 pos = box.normalizedToLogical({e.tfinger.x, e.tfinger.y});
        if (e.type == SDL_FINGERDOWN) {
            const int id = fingerIdFor(e.tfinger.fingerId);
            in.touches.push_back(Touch{id, pos, true, true, false});
            // Only a finger going down can become primary. One already down when the primary
            // finger lifts does not inherit the role.
            if (!in.primaryHeld && !pendingPrimaryUp_) press(in, pos, id);
            return true;
        }
        auto it = fingerIds_.find(e.tfinger.fingerId);
        if (it == fingerIds_.end()) return true;  // a finger that went down before we looked
        const int id = it->second;
        Touch* t = findTouch(in, id);
        // Worked out before the release below, which may clear primaryHeld.
        const bool primary = in.primaryFingerId == id && in.primaryHeld;
        if (e.type == SDL_FINGERMOTION) {
            if (t) t->position = pos;
            if (primary && !pendingPrimaryUp_) in.primaryPosition = pos;
            return true;
        }
        // The id is free again from here, though the touch stays listed until a later beginFrame
        // drops it.
        fingerIds_.erase(it);
        if (t) {
            // Down and up in one frame: the touch keeps its `down` flag now, and beginFrame marks
            // it lifted next frame.
            if (t->down) {
                pendingTouchUps_[id] = PendingUp{pos};
            } else {
                t->position = pos;
                t->held = false;
                t->up = true;
            }
        }
        if (primary) release(in, pos, id);
        return true;
    }
    case SDL_KEYDOWN: {
        std::string name = SDL_GetKeyName(e.key.keysym.sym);
        if ((e.key.keysym.mod & KMOD_SHIFT) && e.key.keysym.sym == SDLK_TAB) name = "Shift+" + name;
        // While a key is held, SDL repeats the event; only actions marked as repeating accept
        // those, so others fire once per press.
        if (const std::optional<NavAction> action = keyAction(name); action && (!e.key.repeat || action->repeats))
            apply(*action, in);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace dt::sdl
