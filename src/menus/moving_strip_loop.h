#pragma once
// Keeps a drifting strip on screen: once its element has gone `period` units below where it
// started, it is put back up by exactly `period`. A strip whose pattern repeats every
// `period` units then looks endless. Put it after the MovingStrip on the same object.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class MovingStripLoop : public dt::ComponentOf<MovingStripLoop> {
public:
    float period = 0;  // units; 0 or less never moves the element back

    void onSceneStart() override;
    void onFrame() override;
    static void reflect(dt::TypeBuilder<MovingStripLoop>& t);

private:
    float startY_ = 0;
};

}  // namespace game
