/*
 * Works out a ring's diameter and inward shift, then writes them to a marker. The fit is judged
 * against the picture in world units but returned in canvas units, with canvasPerWorld converting
 * between the two.
 */
#include "play/ring_fit.h"

#include <algorithm>

#include "platform/scene_object.h"

namespace game {

namespace {
constexpr float kRoomAroundBox = 1.15f;    // the ring clears the box's larger side
constexpr float kMaxPictureShare = 0.45f;  // of the picture's smaller side

// The centre nearest to `at` whose half-width `half` stays within [lo, hi].
float keepInside(float at, float half, float lo, float hi) {
    // When the range is too narrow, clamp's low bound would exceed its high one, which is
    // undefined, so the middle is used.
    if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
    return std::clamp(at, lo + half, hi - half);
}
}  // namespace

RingFit fitRing(dt::Vec2 boxSize, dt::Vec2 at, const dt::Rect& picture, float canvasPerWorld, float minDiameter) {
    RingFit fit;
    // Also keeps the division by canvasPerWorld below from meeting zero.
    if (canvasPerWorld <= 0) return {minDiameter, {}};
    float diameter = std::max(minDiameter, std::max(boxSize.x, boxSize.y) * kRoomAroundBox * canvasPerWorld);
    // The minimum wins over the cap: a 2 x 1 box at 100 canvas units per world unit wants 230, a
    // picture whose smaller side is 4 caps it at 180, and a minDiameter of 200 makes it 200.
    if (picture.w > 0 && picture.h > 0)
        diameter = std::max(minDiameter, std::min(diameter, std::min(picture.w, picture.h) * kMaxPictureShare * canvasPerWorld));
    fit.diameter = diameter;
    if (picture.w <= 0 || picture.h <= 0) return fit;
    const float half = diameter * 0.5f / canvasPerWorld;
    const dt::Vec2 centre{keepInside(at.x, half, picture.x, picture.x + picture.w),
                          keepInside(at.y, half, picture.y, picture.y + picture.h)};
    fit.shift = {(centre.x - at.x) * canvasPerWorld, (centre.y - at.y) * canvasPerWorld};
    return fit;
}

void applyRingFit(dt::SceneObject& marker, const RingFit& fit) {
    marker.rect().sizeDelta = {fit.diameter, fit.diameter};
    for (int i = 0; i < marker.childCount(); ++i) marker.child(i)->rect().anchoredPosition = fit.shift;
}

}  // namespace game
