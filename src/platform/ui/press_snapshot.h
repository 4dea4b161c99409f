#pragma once
// What the UI saw under the primary pointer when it went down this frame. A press and release
// that land in one frame click their button before the game's per-frame hooks run; if that
// click closes the panel under the pointer, the game must still see the tap as over UI.
#include "../math.h"

namespace dt {
class Engine;
namespace ui {
void notePress(const Engine& engine, Vec2 at, bool overUi);
// True when the primary pointer went down at `at` in this frame over a UI graphic.
bool pressedOverUi(const Engine& engine, Vec2 at);
}  // namespace ui
}  // namespace dt
