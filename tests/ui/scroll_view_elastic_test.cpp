// Elastic scroll views: content let go beyond an edge springs back and reports its speed;
// a drag past an edge follows the finger less and less; a coast into an edge stops there;
// content shorter than the view stays inside it.
#include <cmath>

#include "platform/ui/scroll_view.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

class ElasticTest : public UiTest {
protected:
    // A 600 wide view over content `width` wide; the content may sit from -limit to +limit.
    void build(float width) {
        SceneObject* view = box(canvas(), "View", {0, 0}, {600, 300});
        image(view);
        content = box(view, "Content", {0, 0}, {width, 300});
        scroll = view->addComponent<ScrollView>();
        scroll->content = content;
        scroll->elastic = true;
    }
    float x() const { return content->localPosition().x; }
    void putAt(float at) { content->setLocalPosition({at, 0, 0}); }

    SceneObject* content = nullptr;
    ScrollView* scroll = nullptr;
};

TEST_F(ElasticTest, LetGoBeyondAnEdgeItSpringsBackToTheEdge) {
    struct Case {
        const char* what;
        float width, from, edge;
    };
    const Case cases[] = {
        {"past the left end of long content", 1800, 900, 600},
        {"past the right end of long content", 1800, -1000, -600},
        {"short content out of the view", 200, 450, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(c.width);
        putAt(c.from);
        const float direction = c.edge > c.from ? 1.0f : -1.0f;
        float last = x();
        int frames = 0;
        auto onEdge = [&] { return std::fabs(x() - c.edge) < 1e-3f; };
        while ((!onEdge() || scroll->velocity.x != 0) && frames < 240) {
            engine.frame();
            ++frames;
            EXPECT_GE((x() - last) * direction, 0) << "it moves only toward the edge";
            if (!onEdge()) {
                EXPECT_NE(scroll->velocity.x, 0) << "frame " << frames;
            }
            last = x();
        }
        EXPECT_TRUE(onEdge()) << x();
        EXPECT_EQ(scroll->velocity.x, 0);
        EXPECT_LT(frames, 60) << "springing back took a second or more";
        const float rest = x();
        engine.frame();
        EXPECT_EQ(x(), rest);
    }
}

TEST_F(ElasticTest, ADragPastAnEdgeIsResistedMoreTheFurtherOut) {
    build(1800);
    putAt(560);
    press({960, 540});
    moveTo({1000, 540});  // 40 right: ends on the edge
    EXPECT_EQ(x(), 600);
    moveTo({1040, 540});  // from the edge outward: this step still goes in full
    float lastStep = 40;
    for (int i = 2; i <= 7; ++i) {
        const float before = x();
        moveTo({1000 + 40.0f * i, 540});
        const float step = x() - before;
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep) << "drag step " << i;
        lastStep = step;
    }
    EXPECT_LT(x() - 600, 600);  // never a whole view length out
    const float out = x();
    moveTo({1000 + 240.0f, 540});  // back toward the inside: followed in full
    EXPECT_FLOAT_EQ(x(), out - 40);
    release({1240, 540});
    for (int i = 0; i < 120; ++i) engine.frame();
    EXPECT_NEAR(x(), 600, 1e-3);
}

TEST_F(ElasticTest, ACoastIntoAnEdgeEndsOnTheEdge) {
    build(1800);
    putAt(0);
    scroll->velocity = {3000, 0};
    float furthest = 0;
    for (int i = 0; i < 240; ++i) {
        engine.frame();
        furthest = std::max(furthest, x());
    }
    EXPECT_GT(furthest, 600);        // it overshoots a little...
    EXPECT_LT(furthest, 600 + 150);  // ...and comes back
    EXPECT_NEAR(x(), 600, 1e-3);
    EXPECT_EQ(scroll->velocity.x, 0);
}

TEST_F(ElasticTest, WithoutElasticTheContentMayLeaveTheView) {
    build(1800);
    scroll->elastic = false;
    putAt(900);
    for (int i = 0; i < 60; ++i) engine.frame();
    EXPECT_EQ(x(), 900);
}

}  // namespace
}  // namespace dt::uitest
