#pragma once
// Grows a group with the player's UI size (125 %, 150 %): the object, everything in it and
// the siblings named in `together` are scaled about the object's pivot (the siblings keep
// their places relative to it), as far as the UI size asks and no further than keeps the
// group on the screen (or, with `withinParent`, inside its parent's rectangle) and clear of
// the siblings named in `clearOf`, and below the strip `clearTop` canvas units tall at the
// screen's top (where a banner ad shows over the game). With `mayMove` the group may also
// shift, so a group with room on one side only (a panel whose ribbon meets the screen's top)
// grows as far as the bounds' whole height and width allow. At 100 % nothing moves. Put it on whole groups (a panel,
// a footer) so each keeps its inner layout while it grows.
#include <optional>
#include <string>
#include <vector>

#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

class UiGrowth : public ComponentOf<UiGrowth> {
public:
    bool withinParent = false;
    std::vector<std::string> together;
    std::vector<std::string> clearOf;
    float clearTop = 0;
    bool mayMove = false;

    // Sets the group's growth for the engine's UI size now.
    void apply();
    void onCreated() override { apply(); }
    static void reflect(TypeBuilder<UiGrowth>& t);

private:
    struct Base { SceneObject* sibling; Vec2 position; };
    std::vector<Base> base_;  // the siblings as the scene placed them, kept at the first apply
    std::optional<Vec2> place_;  // the group's own place as the scene set it
};

// The largest growth (at most `wanted`, at least 1) for which a rectangle scaled about
// `pivot` stays inside `bounds`; all in one frame with y up.
float growthInside(const Rect& rect, Vec2 pivot, const Rect& bounds, float wanted);

// Everything an object and its descendants draw or may draw (inactive ones too), in canvas
// units with y up. Not counted: a backdrop stretched over its whole parent (a shade) and a
// graphic that rests unseen (colour alpha 0: a notice that flashes up now and then).
Rect drawnBounds(const SceneObject& object);

}  // namespace dt
