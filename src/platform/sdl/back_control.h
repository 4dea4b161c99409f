#pragma once
// What the back key (Escape, a phone's back button) presses besides setting
// InputState::backPressed: the active scene's back or pause control, found by name. The
// control is the first Button, in hierarchy order, on an active object named "BackButton"
// or, when there is none, "PauseButton" among the active scene's own objects (not the
// long-lived ones). It is pressed through the real input path: a press at its centre this
// frame and the release there the next, so everything a tap would respect (the button's
// interactable flag, panel groups over it, a panel covering it) still holds.
#include "../math.h"

namespace dt {
class Engine;
class SceneObject;
}  // namespace dt

namespace dt::sdl {

SceneObject* findBackControl(const Engine& engine);

}  // namespace dt::sdl
