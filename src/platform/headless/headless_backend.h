#pragma once
// The headless backend: no window, a fixed step of exactly 1/60 s, input exactly as the
// driver or a test injects it (Engine::injectInput), nothing drawn. The per-frame flags
// (pressed, released, back) are cleared after each frame; held state and positions stay.
#include "../backend.h"

namespace dt {

class HeadlessBackend : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    bool pollInput(InputState& input, Engine& engine) override;
    double frameSeconds() override { return kFrameSeconds; }
    void endFrame(Engine& engine) override;

    // The platform's close request: the next frame runs the app's quit.
    void requestClose() { closeRequested_ = true; }

private:
    bool closeRequested_ = false;
};

}  // namespace dt
