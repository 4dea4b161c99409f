#pragma once
// How a found difference's ring sits: as wide as the difference it marks (never smaller than
// the template's own ring, never wider than a share of the picture), and drawn inside the
// picture where the difference touches the picture's edge. The marker itself stays over the
// marked point; only its art moves inward, so the ring is never cut off by the frame.
#include "platform/math.h"

namespace dt {
class SceneObject;
}

namespace game {

struct RingFit {
    float diameter = 0;  // canvas units
    dt::Vec2 shift;      // canvas units, from the marked point to the drawn ring's centre
};

// `boxSize`: the difference's box (world units); `at`: the marked point (world); `picture`:
// the picture it lies on (world, y up; empty: no edge to keep inside); `canvasPerWorld`:
// canvas units per world unit; `minDiameter`: the template's ring (canvas units).
RingFit fitRing(dt::Vec2 boxSize, dt::Vec2 at, const dt::Rect& picture, float canvasPerWorld, float minDiameter);

// Sizes the marker to the fit and moves each of its children (all centred on the marker,
// their art stretched over it) by the shift.
void applyRingFit(dt::SceneObject& marker, const RingFit& fit);

}  // namespace game
