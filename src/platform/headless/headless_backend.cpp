#include "headless_backend.h"

#include "../engine.h"

namespace dt {

bool HeadlessBackend::pollInput(InputState& /*input*/, Engine& /*engine*/) { return !closeRequested_; }

void HeadlessBackend::endFrame(Engine& engine) {
    InputState& in = engine.injectInput();
    in.primaryDown = false;
    in.primaryUp = false;
    in.backPressed = false;
    in.wheel = 0;
    in.nav.clear();
    for (Touch& t : in.touches) t.down = t.up = false;
    // A finger lifted this frame is gone.
    std::erase_if(in.touches, [](const Touch& t) { return !t.held; });
}

}  // namespace dt
