// Scroll views: the content follows a drag along the enabled axes, coasts after release with
// the drag's recent velocity, slows by decelerationRate per second and stops.
#include <cmath>

#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        SceneObject* view = box(canvas(), "View", {0, 0}, {600, 300});
        image(view);
        content = box(view, "Content", {0, 0}, {1800, 300});
        scroll = view->addComponent<ScrollView>();
        scroll->content = content;
    }
    float contentX() const { return content->localPosition().x; }

    SceneObject* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ScrollTest, DragMovesTheContentThenItCoastsSlowsAndStops) {
    press({960, 540});
    for (int i = 1; i <= 6; ++i) moveTo({960 + 20.0f * i, 540 - 10.0f * i});  // 20 px per frame right, some up
    EXPECT_TRUE(scroll->dragging());
    EXPECT_FLOAT_EQ(contentX(), 120);
    EXPECT_FLOAT_EQ(content->localPosition().y, 0);  // vertical scrolling is off

    release({960 + 140, 470});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_FLOAT_EQ(contentX(), 140);
    const float v0 = scroll->velocity.x;
    EXPECT_NEAR(v0, 20 * 60, 1);  // 20 px per 1/60 s over the last 0.1 s
    EXPECT_EQ(scroll->velocity.y, 0);

    // One second of coasting leaves decelerationRate of the speed.
    float lastX = contentX(), lastV = v0;
    for (int i = 0; i < 60; ++i) {
        engine.frame();
        EXPECT_GT(contentX(), lastX);
        EXPECT_LT(scroll->velocity.x, lastV);
        lastX = contentX();
        lastV = scroll->velocity.x;
    }
    EXPECT_NEAR(scroll->velocity.x, v0 * scroll->decelerationRate, 1);

    int frames = 0;
    while (scroll->velocity.x != 0 && frames < 1000) {
        engine.frame();
        ++frames;
    }
    EXPECT_LT(frames, 1000) << "coasting never stopped";
    // The whole coast covers about v0 / ln(1 / rate) units.
    EXPECT_NEAR(contentX() - 140, v0 / std::log(1 / scroll->decelerationRate), 15);
    const float rest = contentX();
    engine.frame();
    EXPECT_EQ(contentX(), rest);
}

TEST_F(ScrollTest, AHoldBeforeReleaseOrNoInertiaLeavesNoCoast) {
    press({960, 540});
    moveTo({1060, 540});
    for (int i = 0; i < 10; ++i) moveTo({1060, 540});  // held still for 1/6 s
    release({1060, 540});
    EXPECT_EQ(scroll->velocity.x, 0);

    scroll->inertia = false;
    press({960, 540});
    moveTo({1060, 540});
    release({1160, 540});
    EXPECT_EQ(scroll->velocity.x, 0);
    const float rest = contentX();
    engine.frame();
    EXPECT_EQ(contentX(), rest);
}

TEST_F(ScrollTest, GameCodeCanStopOrStartTheCoast) {
    scroll->velocity = {500, 0};
    engine.frame();
    EXPECT_NEAR(contentX(), 500.0f / 60, 1e-3);
    scroll->velocity = {};
    const float rest = contentX();
    engine.frame();
    EXPECT_EQ(contentX(), rest);
}

TEST_F(ScrollTest, DraggingAcrossAButtonInTheContentDoesNotClickIt) {
    button(box(content, "Card", {0, 0}, {300, 300}), &counter()->object());
    tap({960, 540});
    EXPECT_EQ(counter()->clicks, 1);  // a tap on the card still clicks

    press({960, 540});
    moveTo({1000, 540});
    moveTo({1010, 540});
    release({1010, 540});  // released over the same card, but it was a drag
    EXPECT_EQ(counter()->clicks, 1);
    EXPECT_GT(contentX(), 40);
}

}  // namespace
}  // namespace dt::uitest
