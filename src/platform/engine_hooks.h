#pragma once
// Internal steps of a frame that live outside engine.cpp (UI and animation code). Not for
// game code.
namespace dt {
class Engine;
namespace internal {
void layoutUi(Engine& engine);           // grid layouts, then rectangles to positions
void processUiInput(Engine& engine);     // button presses and scroll-view drags, step 1
void processUiFocus(Engine& engine);     // keyboard and gamepad focus, step 1 after the pointer
void advanceAnimations(Engine& engine);  // step 5, on the engine's clocks
}  // namespace internal
}  // namespace dt
