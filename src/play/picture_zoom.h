#pragma once
// Zoom and pan of a level's two pictures, as one view: both always show the same part, so
// the player compares like with like. The mouse wheel and a two-finger pinch zoom about the
// pointer from 1x to 3x; a drag pans while zoomed; a double tap or the zoom-out button goes
// back to 1x. Only the pictures change: the frames, the HUD and the colliders stay where
// they are, and a tap is judged at the world point it shows (worldAt), so the differences
// keep their authored places. Markers on the marker layer follow the point they mark, grow
// with the zoom and hide while their point is out of view.
//
// Taps: at 1x a mouse press is judged the frame it goes down, as always. A finger is judged
// when it lifts, so the first finger of a pinch is never taken for a tap. Zoomed, a press is
// judged when it is let go without having moved (a drag that pans is never a tap), and only
// once a second tap has had its chance to make a double tap.
//
// Scene: on the level controller's object; `left` and `right` are the picture objects (each
// a SpriteRenderer), `zoomOutButton` an object shown only while zoomed.
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class PictureZoom : public dt::ComponentOf<PictureZoom> {
public:
    static constexpr float kMaxZoom = 3;
    static constexpr float kWheelStep = 1.2f;          // zoom factor per wheel notch
    static constexpr float kDragSlop = 14;             // logical pixels a press may move and stay a tap
    static constexpr float kDoubleTapSeconds = 0.3f;   // real time between the taps of a double tap
    static constexpr float kDoubleTapReach = 60;       // logical pixels between them

    dt::ObjectRef left, right, zoomOutButton;

    // Reads this frame's pointer (wheel, pinch, drag, taps); returns the screen point of a
    // tap to judge now, if any. `pressOverUi`: the press of this frame went down over UI.
    std::optional<dt::Vec2> readPointer(const dt::InputState& in, bool pressOverUi);

    float zoom() const { return zoom_; }
    dt::Vec2 focus() const { return focus_; }  // centre of the part shown, 0..1 of a picture, y up
    // Zooms to `zoom` (held within 1..3) keeping the picture point under `screen` in place.
    void zoomAbout(dt::Vec2 screen, float zoom);
    // Moves the view with a pointer that moved `screenDelta` (the picture follows it).
    void panBy(dt::Vec2 screenDelta);
    void ZoomOut();  // back to 1x (the zoom-out button)

    // The world point a tap at `screen` means: on a picture, the point of it shown there.
    dt::Vec2 worldAt(dt::Vec2 screen) const;
    // Where a picture's world point shows now (in world units, at 1x camera), or nothing when
    // it is out of the part shown. Points off both pictures show where they are.
    std::optional<dt::Vec3> shownAt(dt::Vec3 world) const;
    // Keeps a marker over `world` as the view changes.
    void follow(dt::SceneObject& marker, dt::Vec3 world);

    void onSceneStart() override;
    static void reflect(dt::TypeBuilder<PictureZoom>& t);

private:
    struct Followed {
        dt::ObjectRef marker;
        dt::Vec3 world;
    };
    struct Press {
        dt::Vec2 start, last;
        bool panning = false;
    };
    struct PendingTap {
        dt::Vec2 screen;
        double at = 0;
    };
    float zoom_ = 1;
    dt::Vec2 focus_{0.5f, 0.5f};
    std::vector<Followed> followed_;
    std::optional<Press> press_;
    std::optional<PendingTap> pending_;
    std::optional<float> pinchSpread_;
    dt::Vec2 pinchMiddle_;

    dt::Rect pictureRect(const dt::ObjectRef& picture) const;  // world rectangle (y up)
    const dt::ObjectRef* pictureAt(dt::Vec2 world) const;
    bool overPicture(dt::Vec2 screen) const;
    void applyView();
    void place(const Followed& f) const;
    bool readPinch(const dt::InputState& in);
};

}  // namespace game
