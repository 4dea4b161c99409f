// The snap carousel's focus: the focused card and its neighbours are scaled (and shaded)
// by their distance from their own resting positions, so the focus follows the content
// continuously. Cards further away keep what they had.
#include <initializer_list>

#include "menus/snap_carousel_controller.h"
#include "menus/snap_carousel_geometry.h"
#include "platform/scene_object.h"

namespace game {

void SnapCarouselController::setCardScale(int index, float s) {
    if (dt::SceneObject* c = card(index)) c->setLocalScale({s, s, 1});
}

// The shade image keeps its own alpha.
void SnapCarouselController::setShade(int index, float b) {
    if (index < 0 || index >= static_cast<int>(shadeImages.size())) return;
    if (dt::Image* image = shadeImages[static_cast<std::size_t>(index)].get())
        image->color = {b, b, b, image->color.a};
}

void SnapCarouselController::applyFocus() {
    const int n = cardCount();
    const int c = currentElement;
    if (c < 0 || c >= n || c >= static_cast<int>(snapPositions.size())) return;

    const float step = currentCharCheckTemp + currentCharCheckTemp;
    const float p = listPosition();
    const float sc = snapPositions[static_cast<std::size_t>(c)];
    // Distance of the content from card c's resting position: s_c there in a row, -s_c in a
    // column.
    const float own = horizontalList ? sc - p : sc + p;

    // Card 0 has no previous card and the last card no next one (n >= 2, so the two ends
    // never meet): card 0 and 1, cards n - 2 and n - 1, or c - 1, c and c + 1.
    struct Affected {
        int index;
        float offset;
        bool present;
        float scale = 0;
    };
    Affected previous{c - 1, own + step, c > 0}, focused{c, own, true}, next{c + 1, own - step, c < n - 1};
    for (Affected* a : {&previous, &focused, &next}) {
        if (!a->present) continue;
        a->scale = carousel::focusScale(a->offset, step, focusedElementScale, unfocusedElementsScale);
        setCardScale(a->index, a->scale);
    }
    if (!shadeUnfocusedElement) return;

    // The focused card's image first, then the previous card's, then the next card's.
    for (const Affected* a : {&focused, &previous, &next}) {
        if (!a->present) continue;
        const float b = shadePercentage == unfocusedElementsScale
                            ? a->scale
                            : carousel::focusBrightness(a->offset, step, shadePercentage);
        setShade(a->index, b);
    }
}

}  // namespace game
