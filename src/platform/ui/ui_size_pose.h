#pragma once
// A hand-set pose for the larger UI sizes, for a piece of a fixed frame that cannot simply
// grow about its pivot (a level tile's label and stars, a card's caption): from each UI size
// listed in `from` up, the object takes that entry's `growth` and, when `place` is given, that
// anchored position, and when `size` is given, that size (a sliced panel that widens for the
// larger row it holds). Below the first entry, and at 100 %, it stays as the scene placed it.
// The groups and rows around it (UiGrowth, GrowingRow) are measured again with it in place.
#include <vector>

#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

class UiSizePose : public ComponentOf<UiSizePose> {
public:
    std::vector<float> from;    // UI sizes (1.25 = 125 %), rising
    std::vector<float> growth;  // one per entry of `from`
    std::vector<Vec2> place;    // none, or one per entry of `from`
    std::vector<Vec2> size;     // none, or one per entry of `from`

    void apply();
    void onCreated() override;
    static void reflect(TypeBuilder<UiSizePose>& t);

private:
    bool based_ = false;
    Vec2 basePlace_{};
    Vec2 baseSize_{};
};

}  // namespace dt
