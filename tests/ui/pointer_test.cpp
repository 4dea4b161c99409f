// What counts as "over UI", and how presses become clicks: panel groups swallowing or letting
// taps through, buttons that do not react, press and release on different places.
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

// The middle of the 1920x1080 canvas. The fixture's box() places a pivot relative to the parent's
// centre, so whatever sits at {0, 0} under a root canvas lies beneath this point. The tests build
// such a tree, feed pointer state in through engine.injectInput() or tap(), then read the over-UI
// queries or the running total in counter()->clicks.
constexpr Vec2 kCentre{960, 540};

TEST_F(UiTest, PointerOverUiNeedsARaycastTargetNotInsideAPassThroughGroup) {
    struct Case {
        const char* what;
        void (*setUp)(SceneObject* panel, SceneObject* face);
        bool over;
    };
    const Case cases[] = {
        {"plain image", [](SceneObject*, SceneObject*) {}, true},
        {"image that is not a raycast target",
         [](SceneObject*, SceneObject* f) { f->getComponent<Image>()->raycastTarget = false; }, false},
        {"inside an open group", [](SceneObject* p, SceneObject*) { p->addComponent<PanelGroup>()->open(); }, true},
        {"inside a closed group", [](SceneObject* p, SceneObject*) { p->addComponent<PanelGroup>()->close(); }, false},
        {"invisible but blocking group",
         [](SceneObject* p, SceneObject*) { p->addComponent<PanelGroup>()->alpha = 0; }, true},
        {"image with alpha 0", [](SceneObject*, SceneObject* f) { f->getComponent<Image>()->color.a = 0; }, true},
        {"disabled image", [](SceneObject*, SceneObject* f) { f->getComponent<Image>()->setEnabled(false); }, false},
        {"inactive object", [](SceneObject*, SceneObject* f) { f->setActive(false); }, false},
        {"a label (texts are not targets unless asked)",
         [](SceneObject*, SceneObject* f) {
             // The image goes off first; left on, it would be hit itself and hide what the text
             // contributes.
             f->getComponent<Image>()->setEnabled(false);
             f->addComponent<Text>()->text = "5/15";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* root = canvas();
        SceneObject* panel = box(root, "Panel", {0, 0}, {400, 400});
        SceneObject* face = box(panel, "Face", {0, 0}, {100, 100});
        image(face);
        c.setUp(panel, face);
        EXPECT_EQ(engine.isPointerOverUiAt(kCentre), c.over);
        // Face spans x 910 to 1010, so 1020 misses it yet still lies within Panel (760 to 1160).
        // Panel has no graphic, so its rectangle alone must not count, even with a blocking group
        // on it.
        EXPECT_FALSE(engine.isPointerOverUiAt({kCentre.x + 60, kCentre.y}));  // beside the face
        // No frame runs after this, so the query by pointer id has to use the new position at
        // once.
        engine.injectInput().primaryPosition = kCentre;
        EXPECT_EQ(engine.isPointerOverUi(-1), c.over);
        engine.destroy(root);
        engine.frame();
    }
}

TEST_F(UiTest, AnOpenPanelSwallowsTapsOnTheButtonsBelowAndAClosedOneDoesNot) {
    SceneObject* root = canvas();
    button(box(root, "Play", {0, 0}, {200, 100}), &counter()->object());
    SceneObject* pause = box(root, "Pause", {0, 0}, {1920, 1080});  // drawn after, so on top
    image(pause)->color = {0, 0, 0, 0.5f};
    PanelGroup* group = pause->addComponent<PanelGroup>();

    group->open();
    tap(kCentre);
    EXPECT_EQ(counter()->clicks, 0);
    // This corner is far from Play (x 860 to 1060, y 490 to 590), so only Pause can make it count
    // as UI.
    EXPECT_TRUE(engine.isPointerOverUiAt({10, 10}));  // the whole screen is covered

    group->close();
    tap(kCentre);
    EXPECT_EQ(counter()->clicks, 1);
    EXPECT_FALSE(engine.isPointerOverUiAt({10, 10}));
}

TEST_F(UiTest, ButtonsClickOnlyWhenTheyAndEveryGroupAboveThemAreInteractable) {
    struct Case {
        const char* what;
        void (*setUp)(PanelGroup& outer, Button& b);
        int clicks;
    };
    // In the last row the group keeps interactable false, but being disabled it no longer has a
    // say, so the click arrives.
    const Case cases[] = {
        {"all interactable", [](PanelGroup&, Button&) {}, 1},
        {"button not interactable", [](PanelGroup&, Button& b) { b.interactable = false; }, 0},
        {"group not interactable but blocking", [](PanelGroup& g, Button&) { g.interactable = false; }, 0},
        {"group closed", [](PanelGroup& g, Button&) { g.close(); }, 0},
        {"non-interactable group disabled", [](PanelGroup& g, Button&) { g.interactable = false; g.setEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* root = canvas();
        SceneObject* panel = box(root, "Complete", {0, 0}, {800, 600});
        PanelGroup* outer = panel->addComponent<PanelGroup>();
        SceneObject* inner = box(panel, "Buttons", {0, 0}, {800, 600});
        // Left at its defaults, this nearer group permits clicks, so a refusal by the outer group
        // must be found by looking past it.
        inner->addComponent<PanelGroup>();
        Button* b = button(box(inner, "Next", {0, 0}, {200, 100}), &counter()->object());
        c.setUp(*outer, *b);
        // The counter's object is outside this canvas and outlives each case, so its total has to
        // be reset.
        counter()->clicks = 0;
        tap(kCentre);
        EXPECT_EQ(counter()->clicks, c.clicks);
        EXPECT_EQ(b->reactsToInput(), c.clicks == 1);
        engine.destroy(root);
        engine.frame();
    }
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    SceneObject* root = canvas();
    Button* left = button(box(root, "Left", {-300, 0}, {200, 100}), &counter()->object());
    // The binding's text "10" becomes Count's int, so a click here adds 10 where Left adds 1, and
    // the total shows which button fired.
    button(box(root, "Right", {300, 0}, {200, 100}), &counter()->object(), "Count", "10");
    const Vec2 l{660, 540}, r{1260, 540};

    press(l);
    EXPECT_TRUE(left->pressed());
    moveTo(r);
    release(r);  // pressed on one, released on another
    EXPECT_EQ(counter()->clicks, 0);
    // The release happened over Right, yet Left must still drop its pressed state.
    EXPECT_FALSE(left->pressed());

    press({960, 100});  // pressed on nothing
    release(l);
    EXPECT_EQ(counter()->clicks, 0);

    press(l);
    // Left covers x 560 to 760 and y 490 to 590, so this point is still on it.
    moveTo({700, 560});  // wandering inside the button is fine
    release({700, 560});
    EXPECT_EQ(counter()->clicks, 1);

    tap(r);  // bindings pass their argument
    EXPECT_EQ(counter()->clicks, 11);

    // Press and release within one frame (a quick tap) clicks too.
    InputState& in = engine.injectInput();
    in.primaryPosition = l;
    // press() and release() each run a frame of their own, so a tap inside one frame has to set
    // both flags by hand. Left then adds 1 to the 11 so far.
    in.primaryDown = in.primaryUp = true;
    in.primaryHeld = false;
    engine.frame();
    EXPECT_EQ(counter()->clicks, 12);
}

// Asks, as the level controller does in its per-frame hook, whether a fresh press is over UI.
class TapJudge : public ComponentOf<TapJudge> {
public:
    // One entry per frame that sees primaryDown, so a tap's release frame adds none.
    std::vector<bool> overUi;
    void onFrame() override {
        if (engine().input().primaryDown) overUi.push_back(engine().isPointerOverUi(engine().input().primaryFingerId));
    }
    static void reflect(TypeBuilder<TapJudge>&) {}
};

TEST_F(UiTest, AOneFrameTapThatClosesItsPanelStillCountsAsOverUi) {
    registry().add<TapJudge>("TapJudge");
    TapJudge* judge = engine.createObject("GameController")->addComponent<TapJudge>();
    SceneObject* pause = box(canvas(), "Pause", {0, 0}, {1920, 1080});
    image(pause);
    pause->addComponent<PanelGroup>();
    SceneObject* resume = box(pause, "Resume", {0, 0}, {200, 100});
    button(resume, pause, "close");

    InputState& in = engine.injectInput();
    in.primaryPosition = kCentre;
    in.primaryDown = in.primaryUp = true;
    in.primaryHeld = false;
    engine.frame();  // the click closes the panel before the per-frame hooks run
    EXPECT_EQ(pause->getComponent<PanelGroup>()->alpha, 0);
    tap(kCentre);  // the next tap goes through the closed panel
    // The first answer must be true although alpha is already 0 when the hook asks; judging by the
    // closed panel alone would give false and let the same tap act on the scene behind.
    EXPECT_EQ(judge->overUi, (std::vector<bool>{true, false}));
}

TEST_F(UiTest, ABindingArgumentNamingAPanelOpensThatPanel) {
    SceneObject* root = canvas();
    // Its centre is 600 units above the middle, beyond the canvas top at 540, so it cannot get in
    // the way of the tap.
    SceneObject* pause = box(root, "Pause", {0, 600}, {10, 10});
    pause->addComponent<PanelGroup>()->close();
    // The argument is a path from the root, whose default name is "Canvas", and it reaches Show as
    // that object's PanelGroup. Show ignores null, so a failed lookup would leave the panel closed
    // and fail the checks below.
    button(box(root, "PauseButton", {0, 0}, {200, 100}), &counter()->object(), "Show", "Canvas/Pause");
    tap(kCentre);
    EXPECT_EQ(pause->getComponent<PanelGroup>()->alpha, 1);
    EXPECT_TRUE(pause->getComponent<PanelGroup>()->blocksInput);
}

TEST_F(UiTest, RotatedGraphicsAreHitWhereTheyAreDrawn) {
    SceneObject* bar = box(canvas(), "Bar", {0, 0}, {400, 20});
    image(bar);
    EXPECT_FALSE(engine.isPointerOverUiAt({960, 540 - 150}));
    // Unrotated, the bar covers y 530 to 550, so 390 misses. Turned, it covers x 950 to 970 and y
    // 340 to 740, so 390 hits and x 1110 misses. No frame runs in between, so the query must use
    // the current rotation.
    bar->setLocalRotation(90);  // now a tall thin bar
    EXPECT_TRUE(engine.isPointerOverUiAt({960, 540 - 150}));
    EXPECT_FALSE(engine.isPointerOverUiAt({960 + 150, 540}));
}

}  // namespace
}  // namespace dt::uitest
