// The scene tree: lookup, activity, re-parenting, destroying and copying.
#include <cmath>

#include "probe.h"

namespace dt::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(EngineTest, ObjectsAreFoundBySlashPathIndexAndName) {
    SceneObject* canvas = engine.createObject("Canvas");
    SceneObject* pause = engine.createObject("CanvasPause", canvas);
    SceneObject* button = engine.createObject("Button", pause);
    SceneObject* label = engine.createObject("Label", canvas);
    // A second root of the same name: a path goes through whichever root has the rest.
    SceneObject* other = engine.createObject("Canvas");
    // Only the second Canvas has this child, so finding "Canvas/Extra" means going on to the next
    // root after the first one fails.
    SceneObject* onlyInOther = engine.createObject("Extra", other);

    struct Case { const char* path; SceneObject* found; };
    // A leading slash makes no difference. "Canvas" alone gives the first root of that name, and
    // "Button" gives null because a path starts at a root and does not search deeper.
    for (Case c : {Case{"Canvas/CanvasPause/Button", button}, Case{"Canvas/Label", label},
                   Case{"/Canvas/CanvasPause", pause}, Case{"Canvas/Extra", onlyInOther},
                   Case{"Canvas", canvas}, Case{"Canvas/Missing", nullptr}, Case{"Button", nullptr},
                   Case{"", nullptr}})
        EXPECT_EQ(engine.find(c.path), c.found) << c.path;

    EXPECT_EQ(canvas->find("CanvasPause/Button"), button);
    // On an object the empty path means the object itself, while the engine-wide find gives null
    // for it.
    EXPECT_EQ(canvas->find(""), canvas);
    EXPECT_EQ(canvas->child(1), label);
    EXPECT_EQ(canvas->child(2), nullptr);
    EXPECT_EQ(canvas->child(-1), nullptr);
    EXPECT_EQ(canvas->childByName("Label"), label);
    EXPECT_EQ(button->path(), "Canvas/CanvasPause/Button");
    EXPECT_EQ(label->siblingIndex(), 1);
    // Roots are numbered among themselves, so the second Canvas has index 1.
    EXPECT_EQ(other->siblingIndex(), 1);
}

TEST_F(EngineTest, ActivityFollowsTheParentsAndCallsEnableHooksOnChange) {
    SceneObject* root = engine.createObject("R");
    SceneObject* mid = engine.createObject("M", root);
    SceneObject* leaf = engine.createObject("L", mid);
    probeOn(root, "R");
    probeOn(mid, "M");
    Probe* off = probeOn(leaf, "L");
    // Switched off by its own flag, this component should stay silent whatever its parents do.
    off->setEnabled(false);
    // Taking the journal empties it, so the entries from the setup do not mix with those checked
    // below.
    takeJournal();

    root->setActive(false);
    // The hooks run from the parent down. L is missing because its component was already off.
    EXPECT_EQ(takeJournal(), (Lines{"R disabled", "M disabled"}));
    EXPECT_FALSE(leaf->activeInHierarchy());

    mid->setActive(false);  // under an inactive parent: nothing changes yet
    root->setActive(true);
    // M switched itself off in the meantime, so bringing the root back wakes only R.
    EXPECT_EQ(takeJournal(), (Lines{"R enabled"}));

    mid->setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"M enabled"}));  // the disabled component stays quiet
    off->setEnabled(true);
    EXPECT_EQ(takeJournal(), (Lines{"L enabled"}));
}

TEST_F(EngineTest, SetParentKeepsTheWorldPosition) {
    struct Case { const char* what; Vec3 pos; float rot; Vec3 scale; };
    // Each parent needs a different local position to keep the object at (3, 4, 1). Under the
    // "scaled" one, for example, it has to become (1.5, 8, 1), since 1.5 * 2 = 3 and 8 * 0.5 = 4.
    for (Case c : {Case{"moved", {1, 2, 0}, 0, {1, 1, 1}}, Case{"turned", {0, 0, 0}, 90, {1, 1, 1}},
                   Case{"scaled", {0, 0, 0}, 0, {2, 0.5f, 1}},
                   Case{"all three", {-4, 1, 2}, 30, {3, 3, 1}}}) {
        SceneObject* parent = engine.createObject("P");
        parent->setLocalPosition(c.pos);
        parent->setLocalRotation(c.rot);
        parent->setLocalScale(c.scale);
        SceneObject* obj = engine.createObject("O");
        obj->setLocalPosition({3, 4, 1});

        obj->setParent(parent);
        Vec3 w = obj->worldPosition();
        // The tolerance leaves room for float rounding in the turn and scale and their inverse.
        EXPECT_NEAR(w.x, 3, 1e-4) << c.what;
        EXPECT_NEAR(w.y, 4, 1e-4) << c.what;
        EXPECT_NEAR(w.z, 1, 1e-4) << c.what;
        EXPECT_EQ(obj->parent(), parent);

        // Without a parent, local and world position are the same, so the local one must be back
        // at its starting values.
        obj->setParent(nullptr);
        EXPECT_NEAR(obj->localPosition().x, 3, 1e-4) << c.what;
        EXPECT_NEAR(obj->localPosition().y, 4, 1e-4) << c.what;
    }
    // Without keepWorld the local position stays, so the world one moves with the parent.
    SceneObject* parent = engine.createObject("Shifted");
    parent->setLocalPosition({10, 0, 0});
    SceneObject* obj = engine.createObject("Local");
    obj->setLocalPosition({1, 1, 0});
    obj->setParent(parent, false);
    EXPECT_EQ(obj->worldPosition(), (Vec3{11, 1, 0}));
}

TEST_F(EngineTest, SetParentRefusesToMakeACycleAndFollowsActivity) {
    SceneObject* a = engine.createObject("A");
    SceneObject* b = engine.createObject("B", a);
    // B is already under A, so this would close a loop. The call is refused with a log line and A
    // stays a root.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(engine.log().contains("cannot go under its own descendant"));

    SceneObject* hidden = engine.createObject("Hidden");
    hidden->setActive(false);
    probeOn(b, "B");
    takeJournal();
    b->setParent(hidden);
    // B's own active flag was never touched; moving under an inactive parent is enough to disable
    // its component.
    EXPECT_EQ(takeJournal(), (Lines{"B disabled"}));
    EXPECT_EQ(engine.find("Hidden/B"), b);
    EXPECT_EQ(engine.find("A/B"), nullptr);
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* a = engine.createObject("A");
    SceneObject* child = engine.createObject("Child", a);
    Probe* watcher = probeOn(engine.createObject("Watcher"), "W");
    // These references turn false once their target is gone, so they can be tested after the
    // frame, when the raw pointers a and child no longer may be used.
    ObjectRef ra(a), rchild(child);
    CompRef<Probe> rprobe(probeOn(child, "C"));
    bool seenLater = false;
    watcher->whenFrame = [&](Probe&) {
        if (engine.clock().frameCount == 1) engine.destroy(ra.get());
        if (engine.clock().frameCount == 1) engine.destroy(ra.get());  // twice is once
        // Checked after both destroy calls in the same frame: object and component must still be
        // reachable then.
        seenLater = seenLater || (engine.clock().frameCount == 1 && ra && rprobe);
    };
    engine.frame();
    EXPECT_TRUE(seenLater);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rchild);
    EXPECT_FALSE(rprobe);
    EXPECT_EQ(engine.find("A"), nullptr);
    int destroyedHooks = 0;
    for (auto& l : journal()) destroyedHooks += l == "C destroyed";
    // The probe sits on the child, so its hook shows that destroying A takes the subtree along,
    // and that asking twice runs the hook once.
    EXPECT_EQ(destroyedHooks, 1);
}

TEST_F(EngineTest, InstantiateCopiesTheSubtreeAndRemapsReferencesIntoIt) {
    SceneObject* outside = engine.createObject("Outside");
    SceneObject* holder = engine.createObject("Holder");
    holder->setLocalPosition({5, 0, 0});
    SceneObject* tmpl = engine.createObject("Marker", holder);
    // With the holder at x = 5 the template's world position is (6, 2, 0).
    tmpl->setLocalPosition({1, 2, 0});
    SceneObject* inner = engine.createObject("Inner", tmpl);
    engine.createObject("Hidden", tmpl)->setActive(false);
    Probe* tp = probeOn(tmpl, "T");
    tp->target = inner;
    // One reference of each kind: into the copied tree, out of it, and to its root.
    tp->targets = {inner, outside, tmpl};
    tp->count = 7;
    probeOn(inner, "I");
    // Lets the template's own probes start first, so that every start entry seen later belongs to
    // the copy.
    frames(1);
    takeJournal();

    SceneObject* parent = engine.createObject("Parent");
    parent->setLocalPosition({-3, 0, 0});
    SceneObject* copy = engine.instantiate(*tmpl, parent);
    // Live at once: every copied component created, then enabled; started next frame.
    EXPECT_EQ(takeJournal(), (Lines{"T created", "I created", "T enabled", "I enabled"}));
    frames(1);
    EXPECT_EQ(takeJournal(), (Lines{"T sceneStart", "I sceneStart",  // the copy's
                                    "T frame", "I frame",            // the template's
                                    "T frame", "I frame"}));         // the copy's

    ASSERT_EQ(copy->parent(), parent);
    // The new parent is at x = -3, so the copy's local x has to be 9 to stay at world x = 6.
    EXPECT_EQ(copy->worldPosition(), tmpl->worldPosition());
    SceneObject* copyInner = copy->childByName("Inner");
    // An assert rather than an expect, because the pointer is dereferenced further down.
    ASSERT_NE(copyInner, nullptr);
    EXPECT_NE(copyInner, inner);
    EXPECT_FALSE(copy->childByName("Hidden")->activeSelf());

    auto* cp = copy->getComponent<Probe>();
    EXPECT_EQ(cp->count, 7);
    EXPECT_EQ(cp->target.get(), copyInner);
    EXPECT_EQ(cp->targets[0].get(), copyInner);
    EXPECT_EQ(cp->targets[1].get(), outside);  // outside the copied tree: unchanged
    EXPECT_EQ(cp->targets[2].get(), copy);
    EXPECT_EQ(tp->target.get(), inner);        // the template keeps its own

    // A copy placed inside its own template copies the template as it was.
    SceneObject* nested = engine.instantiate(*tmpl, inner);
    EXPECT_EQ(nested->parent(), inner);
    // Inner and Hidden, the template's two children. Its Inner has none of its own: had the new
    // copy been attached before copying was done, it would show up inside itself.
    EXPECT_EQ(nested->childCount(), 2);
    EXPECT_EQ(nested->childByName("Inner")->childCount(), 0);
}

}  // namespace
}  // namespace dt::test

namespace dt::test {
namespace {

TEST_F(EngineTest, LookupsByTypeFollowEveryChangeToTheTree) {
    SceneObject* a = engine.createObject("A");
    SceneObject* b = engine.createObject("B");
    SceneObject* hidden = engine.createObject("Hidden");
    hidden->setActive(false);
    // The values come in tree order, not in the order the markers were added: B gets its marker
    // first, yet A's is listed before it.
    auto values = [this] {
        std::vector<int> v;
        for (Marker* m : engine.findAllByType<Marker>()) v.push_back(m->value);
        return v;
    };
    auto add = [](SceneObject* o, int v) { o->addComponent<Marker>()->value = v; };

    struct Step { const char* what; std::function<void()> change; std::vector<int> found; };
    // Filled in by the "copy of A" step and captured by reference, so that the later step destroys
    // that copy.
    SceneObject* copy = nullptr;
    // The steps build on each other, so their order matters. The copy of A brings its child C,
    // giving 1, 3 twice, and destroying A takes its own C along. The destroy steps also run a
    // frame, because objects only go at its end. B's 2 stays out of the results from its move
    // under Hidden until Hidden is shown.
    Step steps[] = {
        {"none yet", [] {}, {}},
        {"added to B", [&] { add(b, 2); }, {2}},
        {"added to A", [&] { add(a, 1); }, {1, 2}},
        {"A inactive", [&] { a->setActive(false); }, {2}},
        {"A active", [&] { a->setActive(true); }, {1, 2}},
        {"B under the hidden object", [&] { b->setParent(hidden); }, {1}},
        {"new child of A", [&] { add(engine.createObject("C", a), 3); }, {1, 3}},
        {"copy of A", [&] { copy = engine.instantiate(*a); }, {1, 3, 1, 3}},
        {"A destroyed", [&] { engine.destroy(a); engine.frame(); }, {1, 3}},
        {"copy destroyed", [&] { engine.destroy(copy); engine.frame(); }, {}},
        {"hidden shown", [&] { hidden->setActive(true); }, {2}},
    };
    for (auto& s : steps) {
        s.change();
        EXPECT_EQ(values(), s.found) << s.what;
        // The single lookup must agree with the front of the full list, or give null when the list
        // is empty; -1 stands for null, as no marker has that value.
        Marker* first = engine.findByType<Marker>();
        EXPECT_EQ(first ? first->value : -1, s.found.empty() ? -1 : s.found.front()) << s.what;
    }
}

}  // namespace
}  // namespace dt::test
