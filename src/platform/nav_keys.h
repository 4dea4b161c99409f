#pragma once
// Which keys and gamepad buttons move the focus, by their SDL names ("Tab", "Return",
// "Escape"; the game controller's "a", "b", "start", "dpup", ...). The window and the
// headless driver both read them from here, so a scripted key takes the same path as a
// real one.
#include <optional>
#include <string_view>

#include "input.h"

namespace dt {

struct NavAction {
    std::optional<NavKey> nav;  // empty: the back key
    bool repeats = true;        // a held key repeats it
};

// A keyboard key by SDL's key name, "Shift+" in front for a shifted one ("Shift+Tab").
// Case does not matter. Empty for keys that do not move the focus.
std::optional<NavAction> keyAction(std::string_view name);
// A game controller button by SDL's button name ("a", "start", "dpleft"); case does not
// matter.
std::optional<NavAction> buttonAction(std::string_view name);

// Applies an action to this frame's input.
void apply(const NavAction& action, InputState& in);

}  // namespace dt
