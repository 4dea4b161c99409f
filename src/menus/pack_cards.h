#pragma once
// Adds one card per installed level pack (installed_packs.h) to the chapter picker's
// carousel, after the seven chapter cards: a copy of the last card named by the pack id,
// showing the pack's title and, in the frame "ui/card_<id>.webp", its card picture
// ("packs/<id>/card"). Each new card gets a shade image on the carousel and a focus binding
// on the relay, a copy of the last card's with the pack id as argument, so focusing the
// card makes the pack the current chapter and Play enters it.
// Runs when created, before the carousel lays its cards out when its scene starts.
#include "menus/snap_carousel_controller.h"
#include "menus/snap_carousel_focus_relay.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class PackCards : public dt::ComponentOf<PackCards> {
public:
    dt::CompRef<SnapCarouselController> carousel;
    dt::CompRef<SnapCarouselFocusRelay> relay;

    void onCreated() override;
    static void reflect(dt::TypeBuilder<PackCards>& t);
};

}  // namespace game
