#pragma once
// A snap carousel: turns the content panel of a scroll view into one row (or one column) of
// equally sized cards that always comes to rest with exactly one card centred in the view.
// The centred card is drawn at focusedElementScale and full brightness, the others at
// unfocusedElementsScale and, with shading on, at shadePercentage brightness.
//
// Scene structure: the component sits on the content panel, whose parent carries the
// ScrollView (and a rectangle, resized here to one card); the content panel carries a
// GridLayout and a rectangle with centred anchors and pivot; its direct children are the
// cards, in order. forwardButton's first child carries the button's face image;
// shadeImages holds one image per card, in card order.
//
// Code is split by concern: snap_carousel_layout.cpp (start-up layout, snap windows, step
// buttons), snap_carousel_motion.cpp (the per-frame hold, coast, snap and forward-button
// state), snap_carousel_focus.cpp (scaling and shading around the focused card).
//
// Per frame: a press anywhere on the screen makes the carousel follow the scroll view;
// once released and slower than kSnapSpeed it snaps to the card whose window holds the
// content, moving lerpingSpeed of the remaining way each frame and landing exactly once
// less than one unit is left. For 0.4 s of game time after a step button, presses are
// ignored and further steps refused.
//
// A carousel with fewer than two cards, too few shade images, or no scroll view or grid
// layout where it expects them logs one line when its scene starts and stays still: it
// rests on its first card and neither follows the pointer nor steps.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"
#include "platform/ui/image.h"

namespace dt {
class GridLayout;
class ScrollView;
class SceneObject;
}  // namespace dt

namespace game {

class SnapCarouselController : public dt::ComponentOf<SnapCarouselController> {
public:
    // Along the list axis, in canvas units per second: released content coasts under the
    // scroll view's own inertia until it is slower than this, then snaps.
    static constexpr float kSnapSpeed = 100;
    // How long a step button blocks further steps and presses, in seconds of game time.
    static constexpr float kStepLockSeconds = 0.4f;
    // A snapping movement ends (with an exact placement) once less than this is left.
    static constexpr float kArriveDistance = 1.0f;

    // --- scene values (none set by the constructor) ---------------------------------------
    std::vector<float> snapPositions;  // rebuilt when the scene starts, index 0 first
    float cellSizeX = 0;               // card size, unless the grid layout has one
    float cellSizeY = 0;
    float spacing = 0;                 // gap between cards, unless the grid layout has one
    dt::Vec3 newLerpPosition{};        // target local position of the snapping movement
    float lerpingSpeed = 0;            // fraction of the remaining way covered per frame
    float focusedElementScale = 0;
    float unfocusedElementsScale = 0;  // also the floor of every computed scale
    std::vector<dt::ObjectRef> listOfElements;  // the cards; start-up appends the children
    bool horizontalList = false;       // true: a row along x; false: a column along y
    int currentElement = 0;            // the focused card
    bool shadeUnfocusedElement = false;
    float shadePercentage = 0;         // brightness of an unfocused card (1 = untouched)
    std::vector<dt::CompRef<dt::Image>> shadeImages;  // one per card, in card order
    dt::ObjectRef forwardButton;       // the next button, shown available while a card follows

    // --- step buttons ----------------------------------------------------------------------
    void ForwardButtonPressed();   // one card toward the last, animated
    void BackwardButtonPressed();  // one card toward card 0, animated
    // Jumps at once, without animation, to card buttonIndex (a row along x, a column along
    // y); an index that names no card logs one line and changes nothing.
    void SetCurrentIndex(int buttonIndex);
    // Face image white at alpha 1 and interactable, or alpha 0.3 and not interactable.
    void SetButtonActive(dt::SceneObject* button);
    void SetButtonInactive(dt::SceneObject* button);

    // --- read-only state ---------------------------------------------------------------------
    bool isLerping() const { return lerping; }
    bool isHolding() const { return holdingRect; }
    bool isStepLocked() const { return buttonPressed; }
    bool isStill() const { return still_; }
    float halfStep() const { return currentCharCheckTemp; }

    void onSceneStart() override;  // start-up layout
    void onFrame() override;       // hold, snap decision, focus, movement, forward button
    static void reflect(dt::TypeBuilder<SnapCarouselController>& t);

private:
    float currentCharCheckTemp = 0;  // half a step: half-width of every snap window
    bool lerping = false;
    bool holdingRect = false;
    bool buttonPressed = false;
    bool still_ = false;  // the scene cannot carry a carousel: nothing moves

    // Start-up: the checks that decide whether the carousel can run, and the layout itself.
    bool checkScene(int cardCount);
    void layOut(dt::ScrollView& view, dt::GridLayout& grid);
    void restOnFirstCard();

    // Snap windows: the first window that holds p, or -1.
    int snapWindowAt(float p) const;
    void SetLerpPositionToClosestSnapPoint();
    void SetCurrentCharacter();
    int cardOfWindow(int window) const;     // rows: the same; columns: n - 1 - window
    float restingPosition(int card) const;  // the content position that centres that card
    void beginStep(int card);               // shared tail of both step buttons
    dt::Routine ButtonPressed();

    // Motion and focus.
    float listPosition() const;  // p: the content's local position along the list axis
    float scrollSpeedAlongList() const;
    void applyFocus();           // scale and shade the focused card and its neighbours
    void moveTowardTarget();
    void updateForwardButton();
    void setCardScale(int card, float s);
    void setShade(int card, float brightness);
    dt::SceneObject* card(int index) const;
    dt::ScrollView* scrollView() const;
    int cardCount() const { return static_cast<int>(listOfElements.size()); }
};

}  // namespace game
