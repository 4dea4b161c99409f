// The snap carousel's frame: focus scaling and shading around the focused card, the end of
// a snapping movement, the speed below which a released carousel snaps, presses during a
// movement, the forward button's state, and a real drag through the scroll view.
#include <cmath>
#include <limits>

#include "carousel_fixture.h"
#include "menus/snap_carousel_geometry.h"
#include "platform/ui/button.h"

namespace picker_test {
namespace {

constexpr float kUntouched = 5;  // a scale no case computes: the card was not set this frame

TEST_F(CarouselTest, FocusScaleAndShadeTable) {
    struct Case {
        const char* what;
        bool row;
        int cards;
        float p;
        bool shading;
        float shade;
        int focused;
        std::vector<float> scales;      // kUntouched: left as it was
        std::vector<float> brightness;  // 1 for an image shading does not reach here
    };
    // F = 1.2, U = 0.8; cards 100 wide with spacing 20, so one step D = 120.
    const Case cases[] = {
        {"p = 30 in a row of three", true, 3, 30, false, 0.5f, 1, {0.9f, 1.1f, 0.8f}, {1, 1, 1}},
        {"shading at P = 0.5 has no lower bound", true, 3, 30, true, 0.5f, 1, {0.9f, 1.1f, 0.8f},
         {0.625f, 0.875f, 0.375f}},
        {"P equal to U shades by the scale", true, 3, 30, true, 0.8f, 1, {0.9f, 1.1f, 0.8f}, {0.9f, 1.1f, 0.8f}},
        {"card 0 sets cards 0 and 1 only", true, 5, 230, true, 0.5f, 0,
         {1.2f - 10 * 0.4f / 120, 0.8f + 10 * 0.4f / 120, kUntouched, kUntouched, kUntouched},
         {1 - 10 * 0.5f / 120, 0.5f + 10 * 0.5f / 120, 1, 1, 1}},
        {"the last card sets the two last cards only", true, 5, -230, false, 0.5f, 4,
         {kUntouched, kUntouched, kUntouched, 0.8f + 10 * 0.4f / 120, 1.2f - 10 * 0.4f / 120}, {1, 1, 1, 1, 1}},
        {"a middle card sets its neighbours only", true, 5, 150, false, 0.5f, 1,
         {0.9f, 1.1f, 0.8f, kUntouched, kUntouched}, {1, 1, 1, 1, 1}},
        {"a column measures from -s_c", false, 3, -90, true, 0.5f, 0, {1.1f, 0.9f, kUntouched},
         {0.875f, 0.625f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselSetup s;
        s.row = c.row;
        s.cards = c.cards;
        s.shading = c.shading;
        s.shade = c.shade;
        build(s);
        for (int i = 0; i < c.cards; ++i) {
            cards[i]->setLocalScale({kUntouched, kUntouched, 1});
            shades[i]->color = {1, 1, 1, 1};
        }
        put(c.p);
        frames(1);
        EXPECT_EQ(carousel->currentElement, c.focused);
        for (int i = 0; i < c.cards; ++i) {
            EXPECT_NEAR(scaleOf(i), c.scales[i], 1e-5) << "scale of card " << i;
            EXPECT_NEAR(brightnessOf(i), c.brightness[i], 1e-5) << "brightness of card " << i;
            EXPECT_EQ(shades[i]->color.r, shades[i]->color.b);
        }
    }
}

TEST_F(CarouselTest, ShadingKeepsEachImagesOwnAlpha) {
    CarouselSetup s;
    s.shading = true;
    s.shadeAlpha = 0.6f;
    build(s);
    put(30);
    frames(1);
    EXPECT_EQ(shades[0]->color, (dt::Color{0.625f, 0.625f, 0.625f, 0.6f}));
}

TEST_F(CarouselTest, ScaleFormulaTable) {
    struct Case {
        float offset, expected;
    };
    // D = 120, F = 1.2, U = 0.8: linear from F to U over one step, floored at U.
    const Case cases[] = {{0, 1.2f}, {-30, 1.1f}, {90, 0.9f}, {120, 0.8f}, {-150, 0.8f}, {240, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_NEAR(game::carousel::focusScale(c.offset, 120, 1.2f, 0.8f), c.expected, 1e-6);
    }
}

TEST_F(CarouselTest, AMovementEndsExactlyOnceLessThanOneUnitIsLeft) {
    struct Case {
        const char* what;
        float from;
        float speed;
        std::vector<float> after;  // p after each frame
        bool movingAtEnd;
    };
    // Window 1 (snap 0) holds every start; a movement toward 0 covers `speed` of the way.
    const Case cases[] = {
        {"0.99 left: placed exactly", 1.98f, 0.5f, {0}, false},
        {"exactly 1.0 left: goes on", 2, 0.5f, {1, 0}, false},
        {"a speed above 1 counts as 1", 50, 3, {0}, false},
        {"a negative speed counts as 0", 50, -1, {50, 50}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselSetup s;
        s.speed = c.speed;
        build(s);
        put(c.from);
        for (float expected : c.after) {
            frames(1);
            EXPECT_EQ(p(), expected);
        }
        EXPECT_EQ(carousel->isLerping(), c.movingAtEnd);
    }
}

TEST_F(CarouselTest, ArrivalZeroesTheScrollAndUnfocusesEveryOtherCard) {
    CarouselSetup s;
    s.cards = 5;
    s.speed = 0.5f;
    s.deceleration = 1;  // a coast that never slows on its own
    build(s);
    for (SceneObject* c : cards) c->setLocalScale({kUntouched, kUntouched, 1});
    put(121.15f);  // window 1 holds it; the coast adds 50/60 and the movement halves the rest
    scroll->velocity = {50, 0};
    frames(1);
    EXPECT_FALSE(carousel->isLerping());
    EXPECT_EQ(p(), 120);
    EXPECT_EQ(scroll->velocity, Vec2(0, 0));
    // The focused card keeps the scale this frame computed for it (before the move).
    EXPECT_NEAR(scaleOf(1), game::carousel::focusScale(120 - (121.15f + 50.0f / 60), 120, 1.2f, 0.8f), 1e-4);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(scaleOf(i), 0.8f) << "card " << i;
}

TEST_F(CarouselTest, ZeroSpeedNeverArrivesUnlessThePointerIsPressed) {
    CarouselSetup s;
    build(s);
    put(50);
    frames(600);
    EXPECT_TRUE(carousel->isLerping());
    EXPECT_EQ(p(), 50);
    press({100, 100});
    EXPECT_FALSE(carousel->isLerping());
    EXPECT_EQ(p(), 50);
}

TEST_F(CarouselTest, AReleasedCarouselSnapsOnlyBelow100AlongItsAxis) {
    struct Case {
        const char* what;
        Vec2 velocity;
        bool snaps;
    };
    const Case cases[] = {
        {"150 coasts on", {150, 0}, false},
        {"exactly 100 coasts on", {-100, 0}, false},
        {"just below 100 snaps", {99.99f, 0}, true},
        {"speed across the axis does not count", {0, 5000}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselSetup s;
        s.deceleration = 1;  // the scroll view keeps the speed it is given
        build(s);
        put(10);
        scroll->velocity = c.velocity;
        frames(3);
        EXPECT_EQ(carousel->isLerping(), c.snaps);
    }
}

TEST_F(CarouselTest, ACoastSnapsOnTheFirstFrameItIsSlowerThan100) {
    CarouselSetup s;
    s.cards = 7;
    s.speed = 0.2f;
    build(s);
    put(0);
    scroll->velocity = {-600, 0};
    float previous = 600;
    int frame = 0;
    for (; frame < 600 && !carousel->isLerping(); ++frame) {
        previous = std::fabs(scroll->velocity.x);
        frames(1);
        EXPECT_EQ(carousel->currentElement, game::carousel::snapWindowOf(carousel->snapPositions, 60, p()));
    }
    ASSERT_TRUE(carousel->isLerping()) << "never snapped";
    EXPECT_GE(previous, 100);
    EXPECT_LT(std::fabs(scroll->velocity.x), 100);
    EXPECT_GT(frame, 30);  // it coasted a while first
    const int target = carousel->currentElement;
    frames(120);
    EXPECT_FALSE(carousel->isLerping());
    EXPECT_EQ(p(), carousel->snapPositions[target]);
    EXPECT_EQ(scroll->velocity, Vec2(0, 0));
}

TEST_F(CarouselTest, APressStopsASnapButNotAStepInItsLock) {
    CarouselSetup s;
    s.speed = 0.1f;
    build(s);
    put(50);
    frames(1);
    ASSERT_TRUE(carousel->isLerping());
    const float at = p();
    press({100, 100});  // anywhere on the screen
    EXPECT_FALSE(carousel->isLerping());
    EXPECT_TRUE(carousel->isHolding());
    EXPECT_EQ(p(), at);
    moveTo({100, 100});
    EXPECT_EQ(p(), at);
    release({100, 100});
    EXPECT_FALSE(carousel->isHolding());
    EXPECT_TRUE(carousel->isLerping());  // released and slow: it snaps again

    frames(120);
    ASSERT_EQ(p(), 0);
    carousel->ForwardButtonPressed();
    frames(1);
    const float stepped = p();
    pressElsewhere(3);
    EXPECT_FALSE(carousel->isHolding());
    EXPECT_TRUE(carousel->isLerping());
    EXPECT_LT(p(), stepped);
}

TEST_F(CarouselTest, ForwardButtonStateTable) {
    struct Case {
        const char* what;
        bool row;
        float p;
        bool available;
    };
    // Snaps 120, 0, -120 and spacing 20: available until within 10 of the last card's rest.
    const Case cases[] = {
        {"row on card 1", true, 0, true},
        {"row just over half a gap from the last", true, -109.9f, true},
        {"row at half a gap", true, -110, false},
        {"row on the last card", true, -120, false},
        {"column on card 1", false, 0, true},
        {"column just over half a gap from the last", false, 109.9f, true},
        {"column at half a gap", false, 110, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarouselSetup s;
        s.row = c.row;
        build(s);
        put(c.p);
        frames(1);
        EXPECT_EQ(nextInteractable(), c.available);
        EXPECT_EQ(faceColour(), (dt::Color{1, 1, 1, c.available ? 1.0f : 0.3f}));
    }
}

// The whole road through the scroll view's own input: press on the focused card, drag
// left quickly, let go; the carousel coasts with the focus following, then snaps and rests
// with one card centred at full size and the rest unfocused.
TEST_F(CarouselTest, ADragCoastsThenSnapsToACentredCard) {
    CarouselSetup s;
    s.cards = 7;
    s.speed = 0.2f;
    s.elastic = true;
    s.shading = true;
    build(s);
    frames(120);  // the content springs in from the right and settles on card 0
    ASSERT_EQ(p(), 360);
    ASSERT_EQ(carousel->currentElement, 0);

    const Vec2 start = screenOfCentre({0, 0});
    press(start);
    for (int i = 1; i <= 5; ++i) moveTo({start.x - 10.0f * i, start.y});
    EXPECT_TRUE(carousel->isHolding());
    EXPECT_EQ(p(), 310);
    release({start.x - 50, start.y});
    EXPECT_GE(std::fabs(scroll->velocity.x), 100);  // let go fast: it coasts
    EXPECT_FALSE(carousel->isLerping());

    int coasting = 0;
    while (!carousel->isLerping() && coasting < 300) {
        frames(1);
        ++coasting;
    }
    EXPECT_GT(coasting, 10);
    frames(120);
    ASSERT_FALSE(carousel->isLerping());
    const int c = carousel->currentElement;
    EXPECT_EQ(c, 2);  // 500 units a second coasts about 200 units: two cards on
    EXPECT_EQ(p(), carousel->snapPositions[c]);
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(scaleOf(i), i == c ? 1.2f : 0.8f, 1e-5) << "card " << i;
        if (i == c || i == c - 1 || i == c + 1) {
            EXPECT_NEAR(brightnessOf(i), i == c ? 1 : 0.5f, 1e-5) << "card " << i;
        }
    }
}

TEST_F(CarouselTest, AFlickPastTheLastCardSpringsBackOntoIt) {
    CarouselSetup s;
    s.cards = 4;
    s.speed = 0.2f;
    s.elastic = true;
    build(s);
    frames(120);
    ASSERT_EQ(carousel->currentElement, 0);
    scroll->velocity = {-2000, 0};  // enough to cross the whole row
    float furthest = p();
    for (int i = 0; i < 240; ++i) {
        frames(1);
        furthest = std::min(furthest, p());
    }
    EXPECT_LT(furthest, carousel->snapPositions.back());  // it went past the end...
    EXPECT_GT(furthest, carousel->snapPositions.back() - carousel->halfStep());  // ...by less than half a card
    EXPECT_EQ(carousel->currentElement, 3);
    EXPECT_EQ(p(), carousel->snapPositions.back());
    EXPECT_FALSE(carousel->isLerping());
}

}  // namespace
}  // namespace picker_test
