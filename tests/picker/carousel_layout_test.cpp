// The snap carousel's start-up layout, its snap windows, its step buttons with their lock,
// the direct jump, and the scenes it cannot run in.
#include <cmath>

#include "carousel_fixture.h"
#include "platform/ui/button.h"

namespace picker_test {
namespace {

// Scenes described by a CarouselSetup are built, then driven by frames, direct calls or pointer
// input, and the content's position, currentElement and the movement and lock flags are read back.
// Positions along the axis are p(): snapPositions runs from high to low, so card i of a row rests
// at entry i, but card i of a column at entry cards - 1 - i. The default movement speed is 0,
// which shows a movement starting without the content moving; tests that need an arrival set a
// speed first. Fixture members are read after build(), as they describe the scene built last.
TEST_F(CarouselTest, StartUpLayoutTable) {
    struct Case {
        const char* what;
        CarouselSetup setup;
        Vec2 cell;                       // cell size used (fields and grid)
        float spacing;                   // spacing used
        Vec2 gridSpacing;                // the grid's spacing afterwards
        // Along the axis this is cards * cell + (cards - 1) * spacing: 3 * 100 + 2 * 20 = 340.
        // Across it, one cell.
        Vec2 contentSize;
        // The first entry is half of what the content exceeds the view by, (340 - 100) / 2 = 120;
        // the next ones go down by cell plus spacing, 120, to 0 and -120.
        std::vector<float> snaps;
        // Half of cell plus spacing along the axis: (100 + 20) / 2 = 60, or (50 + 10) / 2 = 30 for
        // the column of five.
        float halfStep;
    };
    // Applies the edit to a fresh default setup, so a row names just the fields it changes and
    // inherits nothing from another row.
    auto edited = [](auto edit) {
        CarouselSetup s;
        edit(s);
        return s;
    };
    const Case cases[] = {
        {"row of three, empty grid takes the fields", {}, {100, 100}, 20, {20, 0}, {340, 100}, {120, 0, -120}, 60},
        {"a grid cell size overrides both fields", edited([](CarouselSetup& s) { s.gridCell = {80, 60}; }),
         {80, 60}, 20, {20, 0}, {280, 60}, {100, 0, -100}, 50},
        {"row grid spacing (0, 12) keeps spacing and grid", edited([](CarouselSetup& s) { s.gridSpacing = {0, 12}; }),
         {100, 100}, 20, {0, 12}, {340, 100}, {120, 0, -120}, 60},
        {"row grid spacing x replaces spacing", edited([](CarouselSetup& s) { s.gridSpacing = {30, 5}; }),
         {100, 100}, 30, {30, 5}, {360, 100}, {130, 0, -130}, 65},
        {"column of five", edited([](CarouselSetup& s) { s.row = false; s.cards = 5; s.cell = {100, 50}; s.spacing = 10; }),
         {100, 50}, 10, {0, 10}, {100, 290}, {120, 60, 0, -60, -120}, 30},
        {"column grid spacing y replaces spacing",
         edited([](CarouselSetup& s) { s.row = false; s.gridSpacing = {7, 40}; }), {100, 100}, 40, {7, 40}, {100, 380},
         {140, 0, -140}, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SnapCarouselController& k = build(c.setup);
        // A cell size set on the grid wins (80 by 60 over the fields' 100 by 100); otherwise the
        // fields are written into the grid. Either way both must end equal.
        EXPECT_EQ(grid->cellSize, c.cell);
        EXPECT_EQ(Vec2(k.cellSizeX, k.cellSizeY), c.cell);
        EXPECT_EQ(k.spacing, c.spacing);
        // With (0, 12) in a row the grid keeps its zero x while the controller keeps 20, and the
        // content is still 340 wide: its size follows the controller's spacing, not the grid's.
        EXPECT_EQ(grid->spacing, c.gridSpacing);
        EXPECT_EQ(content->rectSize(), c.contentSize);
        EXPECT_EQ(view->rect().sizeDelta, c.cell);  // the view shows exactly one card
        EXPECT_EQ(k.snapPositions, c.snaps);
        EXPECT_EQ(k.halfStep(), c.halfStep);
        EXPECT_EQ(scroll->horizontal, c.setup.row);
        EXPECT_EQ(scroll->vertical, !c.setup.row);
        // The start axis runs across the carousel's direction, and the single fixed row or column
        // keeps the cards in one line.
        EXPECT_EQ(grid->startAxis, c.setup.row ? dt::GridAxis::Vertical : dt::GridAxis::Horizontal);
        EXPECT_EQ(grid->constraint, c.setup.row ? dt::GridConstraint::FixedRows : dt::GridConstraint::FixedColumns);
        EXPECT_EQ(grid->constraintCount, 1);
        EXPECT_EQ(k.listOfElements.size(), static_cast<std::size_t>(c.setup.cards));
        // Fatal on a mismatch, because the checks below index scales by card.
        ASSERT_EQ(atStart.scales.size(), static_cast<std::size_t>(c.setup.cards));
        // atStart is the look before a frame can move the focus: a column of three goes to its
        // middle card on its first frame, yet card 0 is the full-size one here.
        EXPECT_EQ(atStart.scales[0], c.setup.focused);
        for (int i = 1; i < c.setup.cards; ++i) EXPECT_EQ(atStart.scales[i], c.setup.unfocused) << "card " << i;
    }
}

TEST_F(CarouselTest, StartUpPlacesTheContentAndShadesAllButTheFirstCard) {
    CarouselSetup s;
    s.shading = true;
    s.shade = 0.4f;
    s.shadeAlpha = 0.7f;
    build(s);
    // A row starts at x = width - 2 * spacing, outside every snap window: nothing snaps.
    EXPECT_EQ(atStart.contentAnchoredPosition, Vec2(300, 0));
    // 340 - 2 * 20 = 300, well above the top of window 0 at 120 + 60 = 180, so card 0 is current
    // from the set-up and not from a snap.
    EXPECT_EQ(p(), 300);
    EXPECT_EQ(carousel->currentElement, 0);
    EXPECT_FALSE(carousel->isLerping());
    EXPECT_EQ(atStart.shades[0], (dt::Color{1, 1, 1, 0.7f}));
    // The shade replaces the three colour channels only; alpha stays at the image's own 0.7.
    EXPECT_EQ(atStart.shades[1], (dt::Color{0.4f, 0.4f, 0.4f, 0.7f}));
    EXPECT_EQ(atStart.shades[2], (dt::Color{0.4f, 0.4f, 0.4f, 0.7f}));

    CarouselSetup column;
    column.row = false;
    build(column);
    // A column starts at y = 0, inside the middle card's window, so its first frame snaps.
    EXPECT_EQ(atStart.contentAnchoredPosition, Vec2(0, 0));
    EXPECT_EQ(carousel->currentElement, 1);
    // A movement ends once less than one unit is left, so a distance of 0 finishes it even at
    // speed 0.
    EXPECT_FALSE(carousel->isLerping());  // already there: the movement ended at once
}

// Windows are tried in the order of snapPositions and the first match wins. A window reaches
// slightly past the half step: 59.5 lies 60.5 from 120 and still counts, while 59 lies 61 away and
// falls to window 1.
TEST_F(CarouselTest, SnapWindowTable) {
    struct Case {
        const char* what;
        bool row;
        int cards;
        float p;
        // Differs from the expected card where a snap is due, so the frame has to change it; where
        // no window matches it is the same card, which must survive.
        int before;       // currentElement before the frame
        int focused;      // after it
        bool moving;      // a snapping movement started
        Vec3 target;
    };
    // Row: snaps 120, 0, -120, half step 60. Column of five: snaps 240, 120, 0, -120, -240.
    const Case cases[] = {
        {"60 is in windows 0 and 1; the first wins", true, 3, 60, 2, 0, true, {120, 0, 0}},
        {"59.5 still goes to window 0", true, 3, 59.5f, 2, 0, true, {120, 0, 0}},
        {"59 goes to window 1", true, 3, 59, 0, 1, true, {0, 0, 0}},
        {"180 is the top of window 0", true, 3, 180, 2, 0, true, {120, 0, 0}},
        {"181 matches no window and changes nothing", true, 3, 181, 1, 1, false, {}},
        {"-180.5 is inside the last window", true, 3, -180.5f, 0, 2, true, {-120, 0, 0}},
        {"-181 matches no window", true, 3, -181, 1, 1, false, {}},
        {"a column's window 0 is its last card", false, 5, 200, 0, 4, true, {0, 240, 0}},
        {"a column's last window is its card 0", false, 5, -200, 3, 0, true, {0, -240, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselSetup s;
        s.row = c.row;
        s.cards = c.cards;
        build(s);
        // A column's first frame in build() has already set a target; clear it so that the check
        // below cannot pass on the old one.
        carousel->newLerpPosition = {};
        put(c.p);
        carousel->currentElement = c.before;
        frames(1);
        EXPECT_EQ(carousel->currentElement, c.focused);
        EXPECT_EQ(carousel->isLerping(), c.moving);
        // Without a new movement there is no target to compare. A target of zero equals the
        // cleared value, so there the isLerping() check is what proves the snap.
        if (c.moving) {
            EXPECT_EQ(carousel->newLerpPosition, c.target);
        }
        EXPECT_EQ(p(), c.p);  // lerpingSpeed 0: nothing moves
    }
}

TEST_F(CarouselTest, StepButtonsMoveOneCardAndLockFor0_4GameSeconds) {
    CarouselSetup s;
    s.speed = 0.5f;
    build(s);
    put(120);
    frames(1);  // at rest on card 0
    ASSERT_FALSE(carousel->isLerping());

    carousel->ForwardButtonPressed();
    carousel->ForwardButtonPressed();  // within 0.4 s: ignored
    EXPECT_EQ(carousel->currentElement, 1);
    EXPECT_EQ(carousel->newLerpPosition, Vec3(0, 0, 0));
    EXPECT_TRUE(carousel->isLerping());
    // One line for two presses: the second was refused before it could log or pick card 2.
    EXPECT_EQ(logLinesWith("Pressed _ sagsg"), 1);
    EXPECT_EQ(logLinesWith("Pressed"), 2);  // the step's line and the lock's

    // At 60 frames a second 0.4 s is 24 frames, so the lock must hold after 23 and be gone after
    // one more. The movement is far quicker: halving 120 leaves 0.94 after seven frames, which is
    // under one unit and is placed exactly.
    frames(23);
    EXPECT_TRUE(carousel->isStepLocked());
    EXPECT_EQ(p(), 0);  // arrived on card 1
    EXPECT_EQ(carousel->currentElement, 1);
    frames(1);  // 0.4 s of game time
    EXPECT_FALSE(carousel->isStepLocked());

    carousel->ForwardButtonPressed();
    // Long enough for both the arrival and the 24 frames of the lock, so the next press is judged
    // by the card's position alone.
    frames(30);
    EXPECT_EQ(p(), -120);
    EXPECT_EQ(carousel->currentElement, 2);

    // Past either end a step does nothing and blocks nothing.
    carousel->ForwardButtonPressed();
    // A refused step must not take the lock, or the backward press that follows at once would be
    // ignored.
    EXPECT_FALSE(carousel->isStepLocked());
    EXPECT_EQ(carousel->currentElement, 2);
    carousel->BackwardButtonPressed();
    EXPECT_TRUE(carousel->isStepLocked());
    EXPECT_EQ(carousel->newLerpPosition, Vec3(0, 0, 0));
    EXPECT_EQ(logLinesWith("Pressed _"), 2);  // the backward step writes none of its own
    frames(30);
    carousel->BackwardButtonPressed();
    frames(30);
    EXPECT_EQ(p(), 120);
    carousel->BackwardButtonPressed();
    EXPECT_FALSE(carousel->isStepLocked());
    EXPECT_EQ(carousel->currentElement, 0);
}

TEST_F(CarouselTest, TheStepLockWaitsWhileGameTimeStands) {
    CarouselSetup s;
    s.speed = 0.5f;
    build(s);
    put(120);
    frames(1);
    carousel->ForwardButtonPressed();
    engine.setTimeScale(0);
    // Two seconds of frames, five times the lock: a lock counting real time would have opened long
    // before the end.
    frames(120);
    EXPECT_TRUE(carousel->isStepLocked());
    engine.setTimeScale(1);
    // The pause came right after the press, so the whole 0.4 s, 24 frames, is still to run.
    frames(24);
    EXPECT_FALSE(carousel->isStepLocked());
}

TEST_F(CarouselTest, AColumnStepsAlongYAndKeepsItsX) {
    CarouselSetup s;
    s.row = false;
    build(s);
    // Card 0 of a column rests at y = -120 (its snap is the last one).
    content->setLocalPosition({7, -120, 0});
    frames(1);
    ASSERT_EQ(carousel->currentElement, 0);
    // The speed stays 0 until here so that the frame above, which already aims at x = 0, cannot
    // pull the content off x = 7.
    carousel->lerpingSpeed = 0.5f;
    carousel->ForwardButtonPressed();
    // A step takes only y from the snap of card 1 and x from where the content is now.
    EXPECT_EQ(carousel->newLerpPosition, Vec3(7, 0, 0));
    EXPECT_EQ(logLinesWith("Pressed _ saaaaa"), 1);
    frames(30);
    // Once there, the resting snap brings the cross axis to 0 as well.
    EXPECT_EQ(content->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(carousel->currentElement, 1);
}

TEST_F(CarouselTest, SetCurrentIndexJumpsAtOnceAndRefusesIndicesThatNameNoCard) {
    CarouselSetup s;
    s.speed = 0.5f;
    build(s);
    // The 30 across the axis shows which part of the move is the jump and which is left to the
    // movement.
    content->setLocalPosition({120, 30, 0});
    carousel->SetCurrentIndex(2);
    EXPECT_EQ(content->localPosition(), Vec3(-120, 30, 0));  // moved at once
    EXPECT_EQ(carousel->currentElement, 2);
    EXPECT_EQ(carousel->newLerpPosition, Vec3(-120, 0, 0));  // the movement only brings y to 0
    frames(30);
    EXPECT_EQ(content->localPosition(), Vec3(-120, 0, 0));
    EXPECT_EQ(carousel->currentElement, 2);

    // One past the last card and one below the first: both ends of the range are checked before
    // anything moves.
    for (int bad : {3, -1}) {
        SCOPED_TRACE(bad);
        carousel->SetCurrentIndex(bad);
        EXPECT_EQ(carousel->currentElement, 2);
        EXPECT_EQ(content->localPosition(), Vec3(-120, 0, 0));
    }
    EXPECT_EQ(logLinesWith("names no card"), 2);

    CarouselSetup column;
    column.row = false;
    build(column);
    carousel->SetCurrentIndex(0);
    EXPECT_EQ(content->localPosition().y, -120);  // card 0 of a column rests at -s_0
    EXPECT_EQ(carousel->currentElement, 0);
}

TEST_F(CarouselTest, ScenesItCannotRunInLogOneLineAndStayStill) {
    struct Case {
        const char* what;
        int cards;
        bool shading;
        int shadeImages;
        const char* line;
    };
    const Case cases[] = {
        {"no cards", 0, false, -1, "has 0 cards (it needs at least 2)"},
        {"one card", 1, true, -1, "has 1 card (it needs at least 2)"},
        {"too few shade images", 3, true, 2, "has 2 shade images for 3 cards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselSetup s;
        s.cards = c.cards;
        s.shading = c.shading;
        s.shadeImages = c.shadeImages;
        s.speed = 0.5f;
        // The log keeps growing from row to row, so lines are counted from just before this build.
        const std::size_t before = engine.log().lines().size();
        build(s);
        ASSERT_EQ(engine.log().lines().size(), before + 1);
        EXPECT_NE(engine.log().lines().back().find(c.line), std::string::npos) << engine.log().lines().back();
        EXPECT_NE(engine.log().lines().back().find("stays still"), std::string::npos);
        EXPECT_TRUE(carousel->isStill());
        // With the scroll view off, the drag below has nothing that could move the content.
        EXPECT_FALSE(scroll->enabled());

        const Vec3 rest = content->localPosition();
        if (c.cards > 0) {
            EXPECT_EQ(p(), carousel->snapPositions.front());  // centred on its first card
        }
        // Tries a step, a jump and a drag in turn; none may move the content, change the card or
        // take the lock.
        carousel->ForwardButtonPressed();
        carousel->SetCurrentIndex(1);
        press(screenOfCentre({0, 0}));
        moveTo(screenOfCentre({-80, 0}));
        release(screenOfCentre({-80, 0}));
        frames(30);
        EXPECT_EQ(content->localPosition(), rest);
        EXPECT_EQ(carousel->currentElement, 0);
        EXPECT_FALSE(carousel->isStepLocked());
        // The refused calls add no line either, not even SetCurrentIndex(1) in the rows with no
        // card 1.
        EXPECT_EQ(engine.log().lines().size(), before + 1);
    }
}

TEST_F(CarouselTest, AMissingScrollViewOrGridIsReportedOnce) {
    SceneObject* root = canvas();
    SceneObject* lonely = box(root, "Lonely", {0, 0}, {100, 100});
    box(lonely, "Card", {0, 0}, {10, 10});
    auto* k = lonely->addComponent<SnapCarouselController>();
    k->horizontalList = true;
    // Several frames and a press give the report chances to repeat; it must still appear once.
    frames(3);
    k->ForwardButtonPressed();
    EXPECT_TRUE(k->isStill());
    EXPECT_EQ(logLinesWith("needs a ScrollView on its parent and a GridLayout"), 1);
}

}  // namespace
}  // namespace picker_test
