#pragma once
// The self-removing miss marker: plays its "MissClick" animation when it appears; the
// animation's closing event calls DestroyObj. The template it is copied from stays inert
// under an inactive parent.
#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class MissClick : public dt::ComponentOf<MissClick> {
public:
    void DestroyObj();
    void onEnabled() override;
    static void reflect(dt::TypeBuilder<MissClick>& t);

private:
    bool played_ = false;
};

}  // namespace game
