// The pointer and point queries a tap makes: the UI hit test finds what the draw list shows
// on top, and both it and the collider query follow the tree as hooks change it within a
// frame (objects added, copied, switched off, moved, closed, destroyed).
#include <functional>
#include <set>
#include <string>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/draw_list.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

constexpr Vec2 kCentre{960, 540};

// Runs a test's steps from inside its per-frame hook, as game code does.
class HookSteps : public ComponentOf<HookSteps> {
public:
    std::function<void()> steps;
    void onFrame() override {
        if (steps) std::exchange(steps, nullptr)();
    }
    static void reflect(TypeBuilder<HookSteps>&) {}
};

// An engine image type extended by a game: drawn and looked up as an image.
class FramedImage : public Image {
public:
    float frameWidth = 4;
    std::unique_ptr<Component> clone() const override { return std::make_unique<FramedImage>(*this); }
};

class UiQueriesTest : public UiTest {
protected:
    UiQueriesTest() { registry().add<HookSteps>("HookSteps"); }

    // Runs `steps` inside a per-frame hook of the next frame.
    void inAHook(std::function<void()> steps) {
        engine.createObject("Steps")->addComponent<HookSteps>()->steps = std::move(steps);
        engine.frame();
    }

    // What the draw list has on top at `at`, the way a backward walk of it finds it.
    const SceneObject* drawnOnTop(Vec2 at) {
        const std::vector<DrawItem> list = buildDrawList(engine);
        const DrawItem* hit = topUiHit(list, at);
        return hit ? hit->object : nullptr;
    }

    // Every 20 pixels of the screen: the hit test agrees with the draw list. Returns the
    // names of the objects hit.
    std::set<std::string> expectHitTestMatchesTheDrawList() {
        std::set<std::string> hit;
        int mismatches = 0;
        for (float y = 0; y <= 1080; y += 20)
            for (float x = 0; x <= 1920; x += 20) {
                const SceneObject* expected = drawnOnTop({x, y});
                const SceneObject* found = topUiObjectAt(engine, {x, y});
                if (found != expected && ++mismatches <= 3)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): hit test " << (found ? found->path() : "nothing")
                                  << ", draw list " << (expected ? expected->path() : "nothing");
                if (found) hit.insert(found->name());
            }
        EXPECT_EQ(mismatches, 0);
        return hit;
    }
};

TEST_F(UiQueriesTest, TheHitTestFindsWhatTheDrawListShowsOnTop) {
    SceneObject* cam = engine.createObject("Main Camera");
    cam->addComponent<Camera>();
    engine.createObject("Picture")->addComponent<SpriteRenderer>()->size = {8, 8};  // world: never a UI hit

    // Drawn last although first in the hierarchy.
    SceneObject* overlay = canvas("Overlay", 2);
    image(box(overlay, "Badge", {300, 200}, {120, 120}));

    SceneObject* main = canvas("Canvas", 0);
    SceneObject* panel = box(main, "Panel", {0, 0}, {1400, 800});
    PanelGroup* panelGroup = panel->addComponent<PanelGroup>();
    image(panel)->color = {0, 0, 0, 0.4f};
    SceneObject* tilted = box(panel, "Tilted", {-400, 150}, {300, 60});
    image(tilted);
    tilted->setLocalRotation(30);
    SceneObject* mirrored = box(panel, "Mirrored", {-100, -200}, {200, 100});
    mirrored->rect().pivot = {0, 0.5f};
    mirrored->setLocalScale({-1.5f, 1, 1});
    image(mirrored);
    SceneObject* label = box(panel, "Label", {250, -250}, {300, 80});
    label->addComponent<Text>()->raycastTarget = true;
    image(box(panel, "Icon", {250, 250}, {100, 100}))->raycastTarget = false;
    image(box(panel, "Off", {-450, -250}, {150, 150}))->setEnabled(false);
    SceneObject* gone = box(panel, "Gone", {450, 250}, {150, 150});
    image(gone);
    gone->setActive(false);
    SceneObject* holder = box(panel, "Holder", {0, 300}, {10, 10});  // no graphic of its own
    image(box(holder, "Deep", {0, 0}, {200, 80}));
    SceneObject* closed = box(panel, "Closed", {400, 0}, {300, 300});
    closed->addComponent<PanelGroup>()->close();
    image(box(closed, "Behind", {0, 0}, {300, 300}));
    // A canvas of its own inside the main one, drawn between the two.
    SceneObject* popup = box(main, "Popup", {100, 0}, {400, 300});
    popup->addComponent<Canvas>()->sortOrder = 1;
    image(box(popup, "Window", {100, 0}, {400, 300}));

    const std::set<std::string> hit = expectHitTestMatchesTheDrawList();
    for (const char* name : {"Badge", "Panel", "Tilted", "Mirrored", "Label", "Deep", "Window"})
        EXPECT_TRUE(hit.count(name)) << name << " is never on top";
    for (const char* name : {"Icon", "Off", "Gone", "Behind", "Picture"}) EXPECT_FALSE(hit.count(name)) << name;

    // Values change without the tree changing: the canvases come in drawing order now, the
    // panel lets the pointer through, a graphic turns and grows.
    overlay->getComponent<Canvas>()->sortOrder = 0;
    panelGroup->blocksInput = false;
    tilted->setLocalRotation(-60);
    popup->child(0)->rect().sizeDelta = {900, 500};
    const std::set<std::string> after = expectHitTestMatchesTheDrawList();
    EXPECT_FALSE(after.count("Panel"));
    EXPECT_TRUE(after.count("Window"));
}

TEST_F(UiQueriesTest, TheHitTestFollowsChangesAHookMakesInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* root, SceneObject* panel)> change;
        bool overBefore, overAfter;
    };
    const Case cases[] = {
        {"a graphic added",
         [this](SceneObject* root, SceneObject*) { image(box(root, "New", {0, 0}, {50, 50})); },
         false, true},
        {"a button copied from a template",
         [this](SceneObject* root, SceneObject*) {
             SceneObject* templ = box(root, "Template", {600, 0}, {50, 50});
             image(templ);
             SceneObject* copy = engine.instantiate(*templ, root);
             copy->rect().anchoredPosition = {0, 0};
         },
         false, true},
        {"the panel switched off", [this](SceneObject*, SceneObject* p) {
             image(p);
             ASSERT_TRUE(engine.isPointerOverUiAt(kCentre));
             p->setActive(false);
         }, false, false},
        {"the panel closed", [this](SceneObject*, SceneObject* p) {
             image(p);
             ASSERT_TRUE(engine.isPointerOverUiAt(kCentre));
             p->getComponent<PanelGroup>()->close();
         }, false, false},
        {"a graphic taken out of a closed panel",
         [this](SceneObject* root, SceneObject* p) {
             p->getComponent<PanelGroup>()->close();
             SceneObject* face = box(p, "Face", {0, 0}, {50, 50});
             image(face);
             ASSERT_FALSE(engine.isPointerOverUiAt(kCentre));
             face->setParent(root, false);
         },
         false, true},
        {"the panel made a canvas of its own, switched off",
         [this](SceneObject*, SceneObject* p) {
             image(p);
             ASSERT_TRUE(engine.isPointerOverUiAt(kCentre));
             p->addComponent<Canvas>()->setEnabled(false);
         },
         false, false},
        {"a graphic moved under the pointer",
         [this](SceneObject* root, SceneObject*) {
             SceneObject* o = box(root, "Moving", {500, 0}, {50, 50});
             image(o);
             ASSERT_FALSE(engine.isPointerOverUiAt(kCentre));
             o->rect().anchoredPosition = {0, 0};
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* root = canvas();
        SceneObject* panel = box(root, "Panel", {0, 0}, {400, 400});
        panel->addComponent<PanelGroup>();
        inAHook([&] {
            EXPECT_EQ(engine.isPointerOverUiAt(kCentre), c.overBefore);
            c.change(root, panel);
            EXPECT_EQ(engine.isPointerOverUiAt(kCentre), c.overAfter);
            EXPECT_EQ(drawnOnTop(kCentre) != nullptr, c.overAfter);
        });
        engine.destroy(root);
        engine.frame();
        EXPECT_FALSE(engine.isPointerOverUiAt(kCentre));  // and nothing is left of it once destroyed
    }
}

// As the level controller does: a press over UI is dropped, one elsewhere asks the colliders.
class TapJudge : public ComponentOf<TapJudge> {
public:
    std::vector<std::string> verdicts;
    void onFrame() override {
        const InputState& in = engine().input();
        if (!in.primaryDown) return;
        if (engine().isPointerOverUi(in.primaryFingerId)) {
            verdicts.push_back("ui");
            return;
        }
        const Vec3 world = engine().mainCamera()->screenToWorld(in.primaryPosition);
        BoxCollider2D* box = overlapPoint(engine(), {world.x, world.y});
        verdicts.push_back(box ? box->object().name() : "miss");
    }
    static void reflect(TypeBuilder<TapJudge>&) {}
};

TEST_F(UiQueriesTest, APanelClosedByAHookDoesNotSwallowTheNextTap) {
    registry().add<TapJudge>("TapJudge");
    engine.createObject("Main Camera")->addComponent<Camera>();
    engine.createObject("Diff01")->addComponent<BoxCollider2D>()->size = {2, 2};
    TapJudge* judge = engine.createObject("GameController")->addComponent<TapJudge>();
    SceneObject* pause = box(canvas(), "Pause", {0, 0}, {1920, 1080});
    image(pause);
    PanelGroup* group = pause->addComponent<PanelGroup>();
    // After the judge in hierarchy order: closes the panel in the frame of the first tap.
    HookSteps* later = engine.createObject("Resume")->addComponent<HookSteps>();
    later->steps = [group] { group->close(); };

    tap(kCentre);  // still open when the judge asks
    tap(kCentre);
    later->steps = [group] { group->open(); };
    frames(1);
    tap(kCentre);
    EXPECT_EQ(judge->verdicts, (std::vector<std::string>{"ui", "Diff01", "ui"}));
}

TEST_F(UiQueriesTest, PointQueriesFollowChangesAHookMakesInTheSameFrame) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* diff)> change;
        const char* before;
        const char* after;  // the collider's object found at (0, 0), or "" for none
    };
    const Case cases[] = {
        {"a collider added to another object",
         [this](SceneObject*) { engine.createObject("Later")->addComponent<BoxCollider2D>(); }, "Diff",
         "Diff"},
        {"a collider added in front",
         [this](SceneObject* d) {
             SceneObject* first = engine.createObject("First");
             first->addComponent<BoxCollider2D>();
             first->setParent(d->parent(), false);
             d->setParent(nullptr, false);  // now after the other one in hierarchy order
         },
         "Diff", "First"},
        {"the object switched off", [](SceneObject* d) { d->setActive(false); }, "Diff", ""},
        {"the collider disabled",
         [](SceneObject* d) { d->getComponent<BoxCollider2D>()->setEnabled(false); }, "Diff", ""},
        {"the object moved away", [](SceneObject* d) { d->setLocalPosition({5, 0, 0}); }, "Diff", ""},
        {"its parent moved over the point",
         [](SceneObject* d) {
             d->setLocalPosition({5, 0, 0});
             d->parent()->setLocalPosition({-5, 0, 0});
         },
         "Diff", "Diff"},
        {"a copy made and the original switched off",
         [this](SceneObject* d) {
             engine.instantiate(*d)->setName("Copy");
             d->setActive(false);
         },
         "Diff", "Copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* pictures = engine.createObject("ObjFirst");
        SceneObject* diff = engine.createObject("Diff", pictures);
        diff->addComponent<BoxCollider2D>()->size = {2, 2};
        auto found = [this] {
            BoxCollider2D* box = overlapPoint(engine, {0, 0});
            return box ? box->object().name() : std::string();
        };
        inAHook([&] {
            EXPECT_EQ(found(), c.before);
            c.change(diff);
            EXPECT_EQ(found(), c.after);
        });
        for (SceneObject* r : engine.roots())
            if (r->name() != "Steps") engine.destroy(r);
        engine.frame();
        EXPECT_EQ(found(), "");
    }
}

TEST_F(UiQueriesTest, AGameTypeDerivedFromAnEngineImageIsLookedUpDrawnAndHitAsOne) {
    SceneObject* root = canvas();
    SceneObject* o = box(root, "Framed", {0, 0}, {100, 100});
    o->addComponent<Text>();
    auto* framed = static_cast<FramedImage*>(o->addComponent(std::make_unique<FramedImage>()));
    EXPECT_EQ(o->getComponent<Image>(), framed);
    EXPECT_EQ(o->getComponent<FramedImage>(), framed);
    EXPECT_EQ(o->getComponent<PanelGroup>(), nullptr);
    EXPECT_EQ(engine.findAllByType<Image>(), (std::vector<Image*>{framed}));

    const std::vector<DrawItem> list = buildDrawList(engine);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].kind, DrawItem::Image);
    EXPECT_TRUE(engine.isPointerOverUiAt(kCentre));
    // Its copy is the same type.
    SceneObject* copy = engine.instantiate(*o, root);
    EXPECT_NE(dynamic_cast<FramedImage*>(copy->getComponent<Image>()), nullptr);
}

}  // namespace
}  // namespace dt::uitest
