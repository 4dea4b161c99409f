// The snap carousel's start-up layout, its snap windows and its step buttons.
#include <string>

#include "menus/snap_carousel_controller.h"
#include "menus/snap_carousel_geometry.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/scroll_view.h"

namespace game {

namespace {
constexpr float kInactiveAlpha = 0.3f;
}  // namespace

// An index outside the list gives null rather than an error.
dt::SceneObject* SnapCarouselController::card(int index) const {
    if (index < 0 || index >= cardCount()) return nullptr;
    return listOfElements[static_cast<std::size_t>(index)].get();
}

dt::ScrollView* SnapCarouselController::scrollView() const {
    dt::SceneObject* parent = object().parent();
    return parent ? parent->getComponent<dt::ScrollView>() : nullptr;
}

// Clears the motion state, then lays the cards out. When the scene cannot support a carousel,
// still_ stays set, and onFrame, the step buttons and SetCurrentIndex return without acting.
void SnapCarouselController::onSceneStart() {
    currentElement = 0;
    lerping = false;
    buttonPressed = false;
    holdingRect = false;
    still_ = false;

    dt::ScrollView* view = scrollView();
    dt::GridLayout* grid = object().getComponent<dt::GridLayout>();
    if (!view || !grid) {
        engine().log().line(object().path() + ": SnapCarouselController needs a ScrollView on its parent and a GridLayout "
                            "on its own object; the carousel stays still");
        still_ = true;
        return;
    }
    layOut(*view, *grid);
    // Must follow layOut, which collects the cards being counted.
    if (!checkScene(cardCount())) {
        still_ = true;
        restOnFirstCard();
        view->setEnabled(false);
    }
}

// One line naming what the scene lacks; false when the carousel cannot run.
bool SnapCarouselController::checkScene(int n) {
    std::string problem;
    // Only the first problem found is reported. Surplus shade images are accepted: 4 images for 3
    // cards pass, 2 do not.
    if (n < 2)
        problem = "has " + std::to_string(n) + (n == 1 ? " card" : " cards") + " (it needs at least 2)";
    else if (shadeUnfocusedElement && static_cast<int>(shadeImages.size()) < n)
        problem = "has " + std::to_string(shadeImages.size()) + " shade images for " + std::to_string(n) +
                  " cards (shading needs one per card)";
    if (problem.empty()) return true;
    engine().log().line(object().path() + ": SnapCarouselController " + problem + "; the carousel stays still");
    return false;
}

void SnapCarouselController::layOut(dt::ScrollView& view, dt::GridLayout& grid) {
    // A cell size of exactly {0, 0} counts as unset and takes the controller's values. Otherwise
    // the grid's size wins and is copied back, so the view, the content and the snap positions all
    // use the same numbers.
    if (grid.cellSize == dt::Vec2{0, 0}) {
        grid.cellSize = {cellSizeX, cellSizeY};
    } else {
        cellSizeX = grid.cellSize.x;
        cellSizeY = grid.cellSize.y;
    }
    view.object().rect().sizeDelta = {cellSizeX, cellSizeY};  // the view shows exactly one card

    view.horizontal = horizontalList;
    view.vertical = !horizontalList;
    float cardLength = 0;
    if (horizontalList) {
        if (grid.spacing == dt::Vec2{0, 0}) grid.spacing = {spacing, 0};
        else if (grid.spacing.x != 0) spacing = grid.spacing.x;
        grid.startAxis = dt::GridAxis::Vertical;
        grid.constraint = dt::GridConstraint::FixedRows;
        cardLength = cellSizeX;
    } else {
        if (grid.spacing == dt::Vec2{0, 0}) grid.spacing = {0, spacing};
        else if (grid.spacing.y != 0) spacing = grid.spacing.y;
        grid.startAxis = dt::GridAxis::Horizontal;
        grid.constraint = dt::GridConstraint::FixedColumns;
        cardLength = cellSizeY;
    }
    grid.constraintCount = 1;
    // Half the distance between neighbouring cards: with cards 200 long and a spacing of 20 the
    // step is 220 and this is 110, so neighbouring snap windows meet midway.
    currentCharCheckTemp = (cardLength + spacing) * 0.5f;

    snapPositions = {};
    for (const auto& child : object().children()) listOfElements.emplace_back(child.get());
    const int n = cardCount();
    // Without cards snapPositions stays empty, which restOnFirstCard and updateForwardButton test
    // for before reading it.
    if (n == 0) return;

    const float count = static_cast<float>(n), gaps = static_cast<float>(n - 1);
    dt::RectTransform& rect = object().rect();
    float first = 0;
    if (horizontalList) {
        rect.sizeDelta = {cellSizeX * count + spacing * gaps, cellSizeY};
        const float width = object().rectSize().x;
        rect.anchoredPosition = {width - 2 * spacing, 0};
        // Half the content less half a card. Three cards of 200 with two gaps of 20 make a width
        // of 640, which gives 320 - 100 = 220.
        first = width * 0.5f - cellSizeX * 0.5f;
    } else {
        rect.sizeDelta = {cellSizeX, cellSizeY * count + spacing * gaps};
        rect.anchoredPosition = {rect.anchoredPosition.x, 0};
        first = object().rectSize().y * 0.5f - cellSizeY * 0.5f;
    }

    snapPositions.push_back(first);
    setCardScale(0, focusedElementScale);
    for (int k = 1; k < n; ++k) {
        // With a positive step the positions descend: 220, 0, -220 in that example.
        // updateForwardButton relies on this order, taking back() as the lowest and front() as the
        // highest.
        snapPositions.push_back(snapPositions.back() - (cardLength + spacing));
        setCardScale(k, unfocusedElementsScale);
        if (shadeUnfocusedElement) setShade(k, shadePercentage);
    }
}

// A carousel that cannot run is left centred on its first card.
void SnapCarouselController::restOnFirstCard() {
    if (snapPositions.empty()) return;
    const dt::Vec3 p = object().localPosition();
    object().setLocalPosition(horizontalList ? dt::Vec3{restingPosition(0), p.y, 0} : dt::Vec3{p.x, restingPosition(0), 0});
    newLerpPosition = object().localPosition();
}

int SnapCarouselController::snapWindowAt(float p) const {
    return carousel::snapWindowOf(snapPositions, currentCharCheckTemp, p);
}

int SnapCarouselController::cardOfWindow(int window) const {
    // In a row, windows and cards share their numbering. A column's is reversed: of three cards,
    // window 0 belongs to card 2 and window 2 to card 0. restingPosition applies the same reversal
    // from card to window, so the two must change together.
    return horizontalList ? window : cardCount() - 1 - window;
}

float SnapCarouselController::restingPosition(int cardIndex) const {
    const int window = horizontalList ? cardIndex : cardCount() - 1 - cardIndex;
    // There is no range check here; callers must pass the index of an existing card.
    return snapPositions[static_cast<std::size_t>(window)];
}

// onFrame calls this once the pointer is up and scrolling is slower than kSnapSpeed. With snap
// positions 220, 0 and -220 and a half step of 110, content at 130 glides to 220 and content at
// 100 glides to 0. Outside every window nothing changes and no glide starts.
void SnapCarouselController::SetLerpPositionToClosestSnapPoint() {
    const int i = snapWindowAt(listPosition());
    if (i < 0) return;
    const float s = snapPositions[static_cast<std::size_t>(i)];
    newLerpPosition = horizontalList ? dt::Vec3{s, 0, 0} : dt::Vec3{0, s, 0};
    currentElement = cardOfWindow(i);
    lerping = true;
}

void SnapCarouselController::SetCurrentCharacter() {
    const int i = snapWindowAt(listPosition());
    if (i >= 0) currentElement = cardOfWindow(i);
}

// Refused on the last card and while an earlier step's lock holds. beginStep sets the lock and the
// target, onFrame does the moving, and the routine releases the lock.
void SnapCarouselController::ForwardButtonPressed() {
    if (still_ || currentElement < 0) return;
    const int last = static_cast<int>(horizontalList ? snapPositions.size() : listOfElements.size()) - 1;
    if (currentElement >= last || buttonPressed) return;
    beginStep(currentElement + 1);
    engine().log().line(horizontalList ? "Pressed _ sagsg" : "Pressed _ saaaaa");
    // The name must match the one registered with routine() in reflect.
    startRoutine("ButtonPressed");
}

void SnapCarouselController::BackwardButtonPressed() {
    // The upper bound matters although the step goes down: beginStep looks up currentElement - 1,
    // which must be an existing card.
    if (still_ || currentElement <= 0 || currentElement >= cardCount() || buttonPressed) return;
    beginStep(currentElement - 1);
    startRoutine("ButtonPressed");
}

// The step's target keeps the cross-axis coordinate where it is.
void SnapCarouselController::beginStep(int cardIndex) {
    // While this is set, onFrame does not let a pointer press stop the movement; otherwise the
    // press on the button itself could reset the target to the present position.
    buttonPressed = true;
    // Provisional: during the glide onFrame sets currentElement again from the window the content
    // is passing through.
    currentElement = cardIndex;
    const dt::Vec3 p = object().localPosition();
    const float s = restingPosition(cardIndex);
    newLerpPosition = horizontalList ? dt::Vec3{s, p.y, 0} : dt::Vec3{p.x, s, 0};
    lerping = true;
}

// Ends the lock by time alone. The glide ends separately, when moveTowardTarget finds the content
// close enough to its target.
dt::Routine SnapCarouselController::ButtonPressed() {
    engine().log().line("Pressed");
    co_await dt::waitSeconds(kStepLockSeconds);
    buttonPressed = false;
}

// Puts the content on the card's snap position at once. The closing calls then set lerping, so
// that moveTowardTarget can settle it in a later frame: scroll velocity zeroed and the other
// cards' scale reset.
void SnapCarouselController::SetCurrentIndex(int buttonIndex) {
    if (still_) return;
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(snapPositions.size())) {
        engine().log().line(object().path() + ": SnapCarouselController.SetCurrentIndex(" + std::to_string(buttonIndex) +
                            ") names no card (there are " + std::to_string(snapPositions.size()) + "); nothing changes");
        return;
    }
    currentElement = buttonIndex;
    const dt::Vec3 p = object().localPosition();
    if (horizontalList) {
        const float s = snapPositions[static_cast<std::size_t>(buttonIndex)];
        newLerpPosition.x = s;
        object().setLocalPosition({s, p.y, 0});
    } else {
        // A column jumps along its own axis, to the card's resting position.
        const float s = restingPosition(buttonIndex);
        newLerpPosition.y = s;
        object().setLocalPosition({p.x, s, 0});
    }
    SetLerpPositionToClosestSnapPoint();
    SetCurrentCharacter();
}

// The first child's image turns opaque white, replacing any tint it had. A null button, a missing
// child or a missing component is skipped.
void SnapCarouselController::SetButtonActive(dt::SceneObject* button) {
    if (!button) return;
    if (dt::SceneObject* face = button->child(0))
        if (auto* image = face->getComponent<dt::Image>()) image->color = {1, 1, 1, 1};
    if (auto* b = button->getComponent<dt::Button>()) b->interactable = true;
}

void SnapCarouselController::SetButtonInactive(dt::SceneObject* button) {
    if (!button) return;
    if (dt::SceneObject* face = button->child(0))
        if (auto* image = face->getComponent<dt::Image>()) image->color = {1, 1, 1, kInactiveAlpha};
    if (auto* b = button->getComponent<dt::Button>()) b->interactable = false;
}

// lerping, buttonPressed, holdingRect and still_ are not registered; onSceneStart sets them
// afresh.
void SnapCarouselController::reflect(dt::TypeBuilder<SnapCarouselController>& t) {
    t.field("snapPositions", &SnapCarouselController::snapPositions)
        .field("cellSizeX", &SnapCarouselController::cellSizeX)
        .field("cellSizeY", &SnapCarouselController::cellSizeY)
        .field("spacing", &SnapCarouselController::spacing)
        .field("newLerpPosition", &SnapCarouselController::newLerpPosition)
        .field("lerpingSpeed", &SnapCarouselController::lerpingSpeed)
        .field("focusedElementScale", &SnapCarouselController::focusedElementScale)
        .field("unfocusedElementsScale", &SnapCarouselController::unfocusedElementsScale)
        .field("listOfElements", &SnapCarouselController::listOfElements)
        .field("horizontalList", &SnapCarouselController::horizontalList)
        .field("currentElement", &SnapCarouselController::currentElement)
        .field("shadeUnfocusedElement", &SnapCarouselController::shadeUnfocusedElement)
        .field("shadePercentage", &SnapCarouselController::shadePercentage)
        .field("shadeImages", &SnapCarouselController::shadeImages)
        .field("forwardButton", &SnapCarouselController::forwardButton)
        .op("ForwardButtonPressed", &SnapCarouselController::ForwardButtonPressed)
        .op("BackwardButtonPressed", &SnapCarouselController::BackwardButtonPressed)
        .op("SetCurrentIndex", &SnapCarouselController::SetCurrentIndex)
        .op("SetButtonActive", &SnapCarouselController::SetButtonActive)
        .op("SetButtonInactive", &SnapCarouselController::SetButtonInactive)
        .routine("ButtonPressed", &SnapCarouselController::ButtonPressed);
}

}  // namespace game
