#pragma once
// A row of items that grows with the player's UI size (125 %, 150 %) and stays inside its
// bounds: the screen, or the rectangle of the `strip` child (a HUD strip the level pictures
// leave free). Each item grows about its pivot as far as the bounds' height allows and moves
// along the row so nothing overlaps. A row with a `stretch` item (a HUD with its bar) packs
// from the left: the `yielding` items (labels beside a bar) grow less first, down to 100 %,
// while the bar keeps `stretchKeeps` of its width; then the bar gives up width, down to that
// share, then the margins and gaps shrink together. A row without one keeps its centre and spreads its items about it.
// No gap shrinks below `minGap` (or its own size, if smaller); when the row finds no room,
// every item grows less. At 100 % nothing moves.
// The row's items are children of the object it is on, which must be unscaled.
#include <string>
#include <vector>

#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

class GrowingRow : public ComponentOf<GrowingRow> {
public:
    std::vector<std::string> items;  // children in the row, by name
    std::string strip;               // the child whose rectangle bounds the row; empty: the screen
    std::string stretch;             // the item whose width makes room for the others
    std::vector<std::string> yielding;  // items that give up growth before the stretch item gives up width
    float stretchKeeps = 0.5f;          // the least share of its width the stretch item keeps
    float minGap = 10;                  // canvas units

    void apply();
    void onCreated() override { apply(); }
    static void reflect(TypeBuilder<GrowingRow>& t);

private:
    struct Base { SceneObject* item; Vec2 position; Vec2 size; };
    struct Item {
        Rect drawn;  // everything the item draws, at 100 %, canvas units (y up)
        Rect own;    // its own rectangle
        Vec2 pivot;
        float growth = 1;
    };
    std::vector<Base> base_;  // the items as the scene placed them, kept at the first apply
    bool restore();           // puts the items back as placed; false when there are none
    void spreadAboutCentre(std::vector<Item>& row, const std::vector<std::size_t>& order, const Rect& bounds,
                           const Rect& tall, float wanted);
};

}  // namespace dt
