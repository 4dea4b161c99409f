// UI rectangles: anchors, pivot, anchored position and size against the parent's rectangle;
// local positions kept in step with anchored positions; canvases covering the screen; the
// grid layout's cells.
#include <vector>

#include "platform/ui/grid_layout.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;        // canvas coordinates, origin bottom left
    Vec2 expectedLocal;   // pivot relative to the canvas centre
};

TEST_F(UiTest, RectanglesFollowAnchorsPivotAndAnchoredPosition) {
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}, {0, 0}},
        {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}, {-950, -520}},
        {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010, 100, 50}, {950, 520}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1900, 1040}, {0, 0}},
        {"top strip, pivot at its top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {0, 970, 1920, 100}, {0, 530}},
        {"stretched, off-centre pivot", {0, 0}, {1, 0}, {0.25f, 0}, {5, 0}, {0, 80}, {5, 0, 1920, 80}, {-475, -540}},
    };
    SceneObject* root = canvas();
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* o = engine.createObject("Box", root);
        RectTransform& r = o->rect();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.pos;
        r.sizeDelta = c.size;
        EXPECT_EQ(o->canvasRect(), c.expected);
        EXPECT_EQ(o->rectSize(), (Vec2{c.expected.w, c.expected.h}));
        EXPECT_EQ(o->localPosition().xy(), c.expectedLocal);
    }
}

TEST_F(UiTest, ChildRectanglesFollowTheirParentsPositionSizeAndScale) {
    SceneObject* panel = box(canvas(), "Panel", {100, 0}, {400, 200});  // x 860..1260, y 440..640
    SceneObject* corner = engine.createObject("Corner", panel);
    corner->rect().anchorMin = corner->rect().anchorMax = corner->rect().pivot = {0, 0};
    corner->rect().sizeDelta = {50, 50};
    SceneObject* fill = engine.createObject("Fill", panel);
    fill->rect().anchorMin = {0, 0};
    fill->rect().anchorMax = {1, 1};
    fill->rect().sizeDelta = {0, 0};

    EXPECT_EQ(corner->canvasRect(), (Rect{860, 440, 50, 50}));
    EXPECT_EQ(fill->rectSize(), (Vec2{400, 200}));

    panel->rect().sizeDelta = {200, 100};  // resizing the parent moves and resizes the children
    EXPECT_EQ(corner->canvasRect(), (Rect{960, 490, 50, 50}));
    EXPECT_EQ(fill->canvasRect(), (Rect{960, 490, 200, 100}));

    panel->setLocalScale({2, 2, 1});  // scaled about the panel's pivot (1060, 540)
    EXPECT_EQ(corner->canvasRect(), (Rect{860, 440, 100, 100}));
    EXPECT_EQ(corner->rectSize(), (Vec2{50, 50}));  // its own size is unscaled
}

TEST_F(UiTest, LocalPositionAndAnchoredPositionMoveTogether) {
    SceneObject* root = canvas();
    SceneObject* strip = engine.createObject("Strip", root);
    strip->rect().anchorMin = {0, 1};
    strip->rect().anchorMax = {1, 1};
    strip->rect().pivot = {0.5f, 1};
    strip->rect().sizeDelta = {0, 100};
    strip->rect().anchoredPosition = {0, -10};
    const Vec3 before = strip->localPosition();

    // Game code moving the local position moves the anchored position by the same amount.
    strip->setLocalPosition(before + Vec3{0, -1.5f, 3});
    EXPECT_EQ(strip->rect().anchoredPosition, (Vec2{0, -11.5f}));
    EXPECT_EQ(strip->localPosition(), (before + Vec3{0, -1.5f, 3}));
    EXPECT_EQ(strip->canvasRect(), (Rect{0, 968.5f, 1920, 100}));

    // Setting the anchored position shows in the local position at once, without a frame.
    strip->rect().anchoredPosition = {40, 0};
    EXPECT_EQ(strip->localPosition(), (Vec3{40, 540, 3}));
}

TEST_F(UiTest, CanvasesCoverTheScreenForAnyReferenceResolution) {
    struct Case { Vec2 reference; Vec2 canvasSize; };
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}},
        {{960, 540}, {960, 540}},    // scale 2
        {{1080, 1080}, {1440, 810}}, // scale 4/3: the square reference is widened to the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference.x);
        SceneObject* root = engine.createObject("Canvas");
        root->addComponent<Canvas>()->referenceResolution = c.reference;
        EXPECT_NEAR(root->rectSize().x, c.canvasSize.x, 1e-3);
        EXPECT_NEAR(root->rectSize().y, c.canvasSize.y, 1e-3);

        // A box at the canvas's top right corner lands at the screen's top right corner.
        SceneObject* corner = engine.createObject("Corner", root);
        corner->rect().anchorMin = corner->rect().anchorMax = corner->rect().pivot = {1, 1};
        corner->rect().sizeDelta = {0, 0};
        const Vec2 at = engine.uiObjectScreenCenter(*corner);
        EXPECT_NEAR(at.x, 1920, 1e-2);
        EXPECT_NEAR(at.y, 0, 1e-2);
        engine.destroy(root);
        engine.frame();
    }
}

// ---- grid layout -------------------------------------------------------------------------

struct GridCase {
    const char* what;
    GridAxis axis;
    GridConstraint constraint;
    int count;
    bool centre;
    float padLeft, padTop;
    int children;
    int inactiveChild;             // -1 for none
    std::vector<Vec2> cells;       // (left, top) of each active child inside the 300x200 grid
};

TEST_F(UiTest, GridLayoutPlacesActiveChildrenInCells) {
    using A = GridAxis;
    using C = GridConstraint;
    const GridCase cases[] = {
        {"two columns, row by row", A::Horizontal, C::FixedColumns, 2, false, 0, 0, 5, -1,
         {{0, 0}, {60, 0}, {0, 60}, {60, 60}, {0, 120}}},
        {"two rows, column by column", A::Vertical, C::FixedRows, 2, false, 0, 0, 5, -1,
         {{0, 0}, {0, 60}, {60, 0}, {60, 60}, {120, 0}}},
        {"one row (a carousel)", A::Vertical, C::FixedRows, 1, false, 0, 0, 4, -1,
         {{0, 0}, {60, 0}, {120, 0}, {180, 0}}},
        {"flexible: as many columns as fit after padding", A::Horizontal, C::Flexible, 0, false, 5, 8, 6, -1,
         {{5, 8}, {65, 8}, {125, 8}, {185, 8}, {245, 8}, {5, 68}}},
        {"centred block", A::Horizontal, C::FixedColumns, 2, true, 0, 0, 2, -1, {{95, 75}, {155, 75}}},
        {"inactive children leave no gap", A::Horizontal, C::FixedColumns, 3, false, 0, 0, 3, 1, {{0, 0}, {60, 0}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* grid = box(canvas(), "Grid", {0, 0}, {300, 200});  // x 810..1110, top at 640
        GridLayout* g = grid->addComponent<GridLayout>();
        g->cellSize = {50, 50};
        g->spacing = {10, 10};
        g->startAxis = c.axis;
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        g->centerChildren = c.centre;
        g->padding[0] = c.padLeft;
        g->padding[2] = c.padTop;
        std::vector<SceneObject*> active;
        for (int i = 0; i < c.children; ++i) {
            // Children arrive with any anchors: the cell decides where they go.
            SceneObject* ch = box(grid, "Cell" + std::to_string(i), {i * 7.0f, 3}, {10, 10});
            ch->rect().anchorMin = {0, 0};
            ch->rect().anchorMax = {i % 2 ? 1.0f : 0.0f, 1};
            if (i == c.inactiveChild) ch->setActive(false);
            else active.push_back(ch);
        }
        engine.frame();  // the layout runs at the start of every frame
        ASSERT_EQ(active.size(), c.cells.size());
        for (std::size_t i = 0; i < active.size(); ++i)
            EXPECT_EQ(active[i]->canvasRect(), (Rect{810 + c.cells[i].x, 640 - c.cells[i].y - 50, 50, 50})) << "child " << i;
        engine.destroy(grid->parent());
        engine.frame();
    }
}

}  // namespace
}  // namespace dt::uitest
