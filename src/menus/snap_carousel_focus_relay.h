#pragma once
// Scene wiring for a snap carousel: whenever the carousel's focused card changes (and on
// the first frame), runs the binding given for that card, so a menu can follow the focus
// without the carousel knowing the menu. A card without a binding runs nothing.
// With focusCurrentChapter set, the carousel starts on the card whose binding's argument is
// the progress store's current chapter, so a player coming back finds the chapter just played.
#include <vector>

#include "menus/snap_carousel_controller.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/ui/button.h"

namespace game {

class SnapCarouselFocusRelay : public dt::ComponentOf<SnapCarouselFocusRelay> {
public:
    dt::CompRef<SnapCarouselController> carousel;
    std::vector<dt::ClickBinding> onFocus;  // entry k runs when card k becomes focused
    bool focusCurrentChapter = false;

    void onSceneStart() override;  // after the carousel's own layout (it sits later in the tree)

    void onFrame() override;
    static void reflect(dt::TypeBuilder<SnapCarouselFocusRelay>& t);

private:
    bool reported_ = false;
    int focused_ = 0;
};

}  // namespace game
