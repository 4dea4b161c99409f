#pragma once
// Keyboard and gamepad focus over the UI's buttons, for every scene alike: no scene file
// names what can take focus. A button can while it reacts to input and is what a tap at
// its centre would reach (not under an open panel, on the screen). Tab and Shift+Tab walk
// them in reading order; the arrows move to the nearest one that way; Press clicks the
// focused one, Pause the scene's pause (or resume) control, and the back key its back
// control. The ring shows after a focus key and hides when the pointer is pressed.
#include <optional>

#include "../math.h"

namespace dt {

class Engine;
class SceneObject;

namespace ui {

// The focused button's rectangle on the logical screen while the ring shows.
std::optional<Rect> focusRing(const Engine& engine);
// The focused object while the ring shows; null otherwise.
const SceneObject* focusedObject(const Engine& engine);
// The screen rectangle of a UI object (its bounding box when turned).
std::optional<Rect> screenRectOf(const SceneObject& obj);

}  // namespace ui

// What the back key (Escape, a phone's back button, the gamepad's B) presses besides setting
// InputState::backPressed: the active scene's back or pause control, found by name. The
// control is the first Button, in hierarchy order, on an active object named "BackButton"
// or, when there is none, "PauseButton" among the active scene's own objects (not the
// long-lived ones). The window and the driver press it through the real input path (a press
// at its centre, the release the next frame), so everything a tap would respect still holds.
SceneObject* findBackControl(const Engine& engine);

}  // namespace dt
