// Code that runs while an animator advances (an event's operation, the hooks of an object a
// track switches on) may replace the animator's states: the advance goes on with the clip it
// started with, and the next one finds the new states.
#include <functional>

#include "platform/animation.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

// Calls `then` from its event operation and from its enabled hook.
class Meddler : public ComponentOf<Meddler> {
public:
    std::function<void()> then;
    std::vector<std::string> seen;
    void Note(std::string arg) {
        seen.push_back(arg);
        if (arg == "replace" && then) then();
    }
    void onEnabled() override {
        if (then) then();
    }
    static void reflect(TypeBuilder<Meddler>& t) { t.op("Note", &Meddler::Note); }
};

class AnimatorStatesTest : public UiTest {
protected:
    AnimatorStatesTest() {
        registry().add<Meddler>("Meddler");
        holder = box(canvas(), "Holder", {0, 0}, {100, 100});
        star = box(holder, "Star", {0, 0}, {50, 50});
        animator = holder->addComponent<Animator>();
    }
    // Replaces every state with one unrelated clip, as a reload of the field would.
    void replaceStates() {
        std::map<std::string, AnimationClip> other;
        other["Other"] = {"other", 5.0f, true, {}, {}};
        animator->states = std::move(other);
    }
    SceneObject* holder = nullptr;
    SceneObject* star = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorStatesTest, AnEventThatReplacesTheStatesLetsTheClipFinishItsAdvance) {
    Meddler* m = holder->addComponent<Meddler>();
    m->then = [this] { replaceStates(); };
    AnimTrack scale{"Star", AnimProperty::Scale, {{0, {1, 1, 1}}, {1, {3, 3, 1}}}};
    animator->states["Pop"] = {"pop", 1.0f, false, {scale},
                               {{0.2f, "Note", "replace"}, {0.4f, "Note", "after"}}};
    animator->play("Pop");
    animator->advance(0.5f);
    EXPECT_EQ(m->seen, (std::vector<std::string>{"replace", "after"}));
    EXPECT_EQ(star->localScale(), (Vec3{2, 2, 1}));
    animator->advance(0.1f);  // its state is gone now
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(star->localScale(), (Vec3{2, 2, 1}));
}

TEST_F(AnimatorStatesTest, AHookOfAnObjectSwitchedOnMayReplaceTheStatesMidTrack) {
    star->setActive(false);
    star->addComponent<Meddler>()->then = [this] { replaceStates(); };
    AnimTrack on{"Star", AnimProperty::Active, {{0, {1}}}};
    AnimTrack grow{"Star", AnimProperty::Scale, {{0, {1, 1, 1}}, {1, {5, 5, 1}}}};
    AnimTrack turn{"", AnimProperty::Rotation, {{0, {0}}, {1, {90}}}};
    animator->states["Show"] = {"show", 1.0f, false, {on, grow, turn}, {}};
    animator->play("Show");
    animator->advance(0.5f);  // the star's hook runs between the first track and the others
    EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(star->localScale(), (Vec3{3, 3, 1}));
    EXPECT_EQ(holder->localRotation(), 45);
    EXPECT_EQ(animator->states.count("Show"), 0u);
}

}  // namespace
}  // namespace dt::uitest
