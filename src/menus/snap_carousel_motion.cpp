// The snap carousel's frame: follow a held pointer, let a released carousel coast until it
// is slow, then snap to the card whose window holds it; and show whether a card follows.
#include <algorithm>
#include <cmath>

#include "menus/snap_carousel_controller.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/scroll_view.h"

namespace game {

float SnapCarouselController::listPosition() const {
    const dt::Vec3 p = object().localPosition();
    return horizontalList ? p.x : p.y;
}

float SnapCarouselController::scrollSpeedAlongList() const {
    const dt::ScrollView* view = scrollView();
    if (!view) return 0;
    return std::fabs(horizontalList ? view->velocity.x : view->velocity.y);
}

void SnapCarouselController::onFrame() {
    if (still_) return;
    const dt::InputState& in = engine().input();

    // A press anywhere on the screen counts; it ends a snapping movement on the spot (the
    // target becomes where the content is), except during a step button's lock.
    if ((in.primaryDown || in.primaryHeld) && !buttonPressed) {
        holdingRect = true;
        SetCurrentCharacter();
        newLerpPosition = object().localPosition();
    }
    if (in.primaryUp) holdingRect = false;

    if (!lerping && !holdingRect && scrollSpeedAlongList() < kSnapSpeed) SetLerpPositionToClosestSnapPoint();
    else SetCurrentCharacter();

    applyFocus();
    if (lerping) moveTowardTarget();
    updateForwardButton();
    // A held pointer follows its own events; a glide toward a card needs the next frame.
    if (lerping) engine().requestFrame();
}

// lerpingSpeed of the remaining way, once per frame whatever the frame's length.
void SnapCarouselController::moveTowardTarget() {
    const float k = std::clamp(lerpingSpeed, 0.0f, 1.0f);
    const dt::Vec3 from = object().localPosition();
    const dt::Vec3 next = from + (newLerpPosition - from) * k;
    object().setLocalPosition(next);
    if ((next - newLerpPosition).length() >= kArriveDistance) return;

    object().setLocalPosition(newLerpPosition);
    if (dt::ScrollView* view = scrollView()) view->velocity = {0, 0};
    lerping = false;
    for (int i = 0; i < cardCount(); ++i)
        if (i != currentElement) setCardScale(i, unfocusedElementsScale);
}

// Available until the content comes within half a gap of the last card's resting position.
void SnapCarouselController::updateForwardButton() {
    if (snapPositions.empty()) return;
    const float p = listPosition();
    const float halfGap = std::fabs(spacing) * 0.5f;
    const bool more = horizontalList ? p > snapPositions.back() + halfGap : p < snapPositions.front() - halfGap;
    if (more) SetButtonActive(forwardButton.get());
    else SetButtonInactive(forwardButton.get());
}

}  // namespace game
