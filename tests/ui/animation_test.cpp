// Animators: tracks applied to objects below the animated one, events fired once each (the
// start and the end included), clips ending on their last frame, looping, clocks.
#include <algorithm>

#include "platform/animation.h"
#include "platform/engine_hooks.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

// Records every event it receives as "op:arg".
class EventLog : public ComponentOf<EventLog> {
public:
    // Holds the bare argument of each Note call in arrival order. Tests clear it between advances
    // so that a comparison covers one advance alone.
    std::vector<std::string> seen;
    // Runs inside Note, so in the middle of the animator's advance; a test can use it to call back
    // into the animator. Left empty it is skipped.
    std::function<void(EventLog&, const std::string&)> onEvent;
    void Note(std::string arg) {
        // Stored before the hook runs, so an event whose hook switches states still appears in the
        // log, ahead of whatever the hook causes.
        seen.push_back(arg);
        if (onEvent) onEvent(*this, arg);
    }
    // The animator finds operations by string, so this name has to match the one event() puts into
    // each AnimEvent.
    static void reflect(TypeBuilder<EventLog>& t) { t.op("Note", &EventLog::Note); }
};

AnimEvent event(float t, const std::string& arg) { return {t, "Note", arg}; }

// Leaves the track's ease at its default; a test that wants another curve sets it on the returned
// track.
AnimTrack track(const std::string& target, AnimProperty p, std::vector<Keyframe> keys) {
    return {target, p, std::move(keys)};
}

class AnimationTest : public UiTest {
protected:
    // The log sits on the same object as the animator, which is where the clips' events look for
    // their operation. Star1 is a child of that object, so a track reaches it as "Star1", while an
    // empty target means the holder itself.
    AnimationTest() {
        registry().add<EventLog>("EventLog");
        holder = box(canvas(), "StarsHolder", {0, 0}, {100, 100});
        star = box(holder, "Star1", {0, 0}, {50, 50});
        image(star);
        log = holder->addComponent<EventLog>();
        animator = holder->addComponent<Animator>();
    }
    // Overwrites a state of the same name, which lets a test reuse one name for several clips.
    void addState(const std::string& name, AnimationClip clip) { animator->states[name] = std::move(clip); }

    SceneObject* holder = nullptr;
    SceneObject* star = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

using Seen = std::vector<std::string>;

TEST_F(AnimationTest, EventsFireOnceEachIncludingTheStartAndTheEnd) {
    // The fields in order are the clip's name, its length in seconds, whether it loops, its tracks
    // and its events.
    addState("StarsAchieved2", {"stars", 1.0f, false, {}, {event(0, "start"), event(0.5f, "mid"), event(1.0f, "end")}});
    animator->play("StarsAchieved2");
    struct Step { float dt; Seen fired; };
    // The state time runs 0, 0.25, 0.5, 0.75, then 1.25 held to 1.0, and stays there. The last
    // step checks that the end event is not fired again once the clip has ended.
    const Step steps[] = {
        {0, {"start"}}, {0.25f, {}}, {0.25f, {"mid"}},  // an event exactly at the new time fires now
        {0.25f, {}},    {0.5f, {"end"}},                 // overshooting the end still fires it
        {0.5f, {}},
    };
    for (const Step& s : steps) {
        // Cleared before each advance, the first included, so "start" has to come from advance(0)
        // and not from play().
        log->seen.clear();
        animator->advance(s.dt);
        EXPECT_EQ(log->seen, s.fired) << "after " << animator->stateTime();
    }
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->stateTime(), 1.0f);

    log->seen.clear();
    animator->play("StarsAchieved2");  // playing again restarts at 0
    // One step longer than the whole clip still passes every event, in time order.
    animator->advance(2);
    EXPECT_EQ(log->seen, (Seen{"start", "mid", "end"}));
}

TEST_F(AnimationTest, LoopingClipsFireTheirEventsEveryCycle) {
    addState("Pulse", {"pulse", 1.0f, true, {}, {event(0, "a"), event(0.5f, "b")}});
    animator->play("Pulse");
    animator->advance(0.75f);
    EXPECT_EQ(log->seen, (Seen{"a", "b"}));
    log->seen.clear();
    // From 0.75 the time runs on to 2.25: "a" fires at 1.0, "b" at 1.5 and "a" again at 2.0. The
    // next "b" would be due at 2.5, so it stays out.
    animator->advance(1.5f);  // crosses the loop end twice
    EXPECT_EQ(log->seen, (Seen{"a", "b", "a"}));
    EXPECT_TRUE(animator->isPlaying());
    // 2.25 less two full cycles of 1.0 leaves 0.25; wrapping may round, hence the tolerance.
    EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-5);
}

TEST_F(AnimationTest, TracksInterpolateAndTheEndIsHeld) {
    Text* label = star->addComponent<Text>();
    addState("Show", {"show", 1.0f, false,
                      {track("Star1", AnimProperty::Scale, {{0, {0, 0, 1}}, {0.5f, {2, 1, 1}}}),
                       track("Star1", AnimProperty::Position, {{0, {0, 0}}, {1, {100, -50}}}),
                       track("Star1", AnimProperty::Color, {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}}),
                       track("Star1", AnimProperty::FillAmount, {{0, {0}}, {1, {3}}}),
                       track("", AnimProperty::Rotation, {{0, {0}}, {1, {90}}})},
                      {}});
    animator->play("Show");
    animator->advance(0.25f);
    // The scale keys lie at 0 and 0.5, so a time of 0.25 is halfway between them, although it is
    // only a quarter of the clip.
    EXPECT_EQ(star->localScale(), (Vec3{1, 0.5f, 1}));
    EXPECT_EQ(star->rect().anchoredPosition, (Vec2{25, -12.5f}));  // UI objects move by anchored position
    // A quarter of the way from opaque red to transparent blue: red 1 to 0.75, blue 0 to 0.25,
    // alpha 1 to 0.75. The one Color track writes both the Image and the Text on the star.
    EXPECT_EQ(star->getComponent<Image>()->color, (Color{0.75f, 0, 0.25f, 0.75f}));
    EXPECT_EQ(label->color, (Color{0.75f, 0, 0.25f, 0.75f}));
    EXPECT_EQ(holder->localRotation(), 22.5f);

    animator->advance(5);
    // The last scale key is at 0.5, half a second before the clip ends; past it the key's value
    // holds.
    EXPECT_EQ(star->localScale(), (Vec3{2, 1, 1}));
    EXPECT_EQ(star->getComponent<Image>()->fillAmount, 1);  // fill stays within 0..1
    EXPECT_EQ(holder->localRotation(), 90);
    // Moved off the final 90 by hand, so that a late write by the ended clip would show.
    holder->setLocalRotation(0);
    animator->advance(1);  // an ended clip no longer writes
    EXPECT_EQ(holder->localRotation(), 0);
}

// Every curve starts at 0 and ends at 1; each has the shape its name promises.
TEST(Easing, CurvesKeepTheirEndsAndTheirShape) {
    struct Case { Ease curve; bool overshoots; int below; };  // below: -1 under linear, 1 over, 0 either
    const Case cases[] = {
        {Ease::Linear, false, 0}, {Ease::In, false, -1},        {Ease::Out, false, 1},      {Ease::InOut, false, 0},
        {Ease::OutBack, true, 1}, {Ease::OutElastic, true, 0},  {Ease::OutBounce, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kEaseNames[static_cast<int>(c.curve)]);
        EXPECT_FLOAT_EQ(ease(c.curve, 0), 0);
        EXPECT_FLOAT_EQ(ease(c.curve, 1), 1);
        EXPECT_FLOAT_EQ(ease(c.curve, -3), 0);  // outside 0..1 the ends hold
        EXPECT_FLOAT_EQ(ease(c.curve, 4), 1);
        float peak = 0;
        // Samples only the inside of the range: at 0 and 1 the curves meet the straight line, and
        // the strict comparisons below would fail there.
        for (int i = 1; i < 100; ++i) {
            const float t = i / 100.0f, v = ease(c.curve, t);
            peak = std::max(peak, v);
            if (c.below < 0) {
                EXPECT_LT(v, t) << t;
            } else if (c.below > 0) {
                EXPECT_GT(v, t) << t;
            }
        }
        // The margin of 0.001 keeps rounding close to 1 from counting as an overshoot.
        EXPECT_EQ(peak > 1.001f, c.overshoots) << peak;
        EXPECT_EQ(easeNamed(kEaseNames[static_cast<int>(c.curve)]), c.curve);
    }
    // An unknown name gives a result that tests false, not some default curve.
    EXPECT_FALSE(easeNamed("bounce"));
}

TEST_F(AnimationTest, EasedTracksFollowTheirCurveBetweenKeys) {
    // Each pass replaces the "Pop" state and plays it from 0, so the curves can share one animator
    // and one star.
    for (Ease curve : {Ease::Out, Ease::OutBack, Ease::InOut}) {
        AnimTrack t = track("Star1", AnimProperty::Scale, {{0, {0, 0, 1}}, {1, {10, 10, 1}}});
        t.ease = curve;
        addState("Pop", {"pop", 1.0f, false, {t}, {}});
        animator->play("Pop");
        animator->advance(0.3f);
        // The two keys span the whole clip from 0 to 1, so the time 0.3 goes into the curve
        // unchanged, and the result is scaled by the key distance of 10.
        EXPECT_FLOAT_EQ(star->localScale().x, 10 * ease(curve, 0.3f));
        animator->advance(1);
        EXPECT_FLOAT_EQ(star->localScale().x, 10);  // the curve ends on the last key
    }
}

TEST_F(AnimationTest, AlphaGoesToThePanelGroupWhenThereIsOneAndActiveSteps) {
    // Only the holder has a group. The alpha track with the empty target therefore writes
    // group->alpha, while the one for Star1 falls back to the alpha of its image's colour.
    PanelGroup* group = holder->addComponent<PanelGroup>();
    addState("Fade", {"fade", 1.0f, false,
                      {track("", AnimProperty::Alpha, {{0, {0}}, {1, {1}}}),
                       track("Star1", AnimProperty::Alpha, {{0, {1}}, {1, {0}}}),
                       track("Star1", AnimProperty::Active, {{0, {1}}, {0.6f, {0}}})},
                      {}});
    animator->play("Fade");
    animator->advance(0.5f);
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(star->getComponent<Image>()->color.a, 0.5f);
    EXPECT_TRUE(star->activeSelf());  // still before the 0.6 key: no halfway for activity
    // Brings the time to 0.7, past the key at 0.6 whose value 0 switches the star off.
    animator->advance(0.2f);
    EXPECT_FALSE(star->activeSelf());
}

TEST_F(AnimationTest, AnEventThatPlaysAnotherStateEndsTheOldClipsEvents) {
    addState("First", {"first", 1.0f, false, {}, {event(0.2f, "switch"), event(0.4f, "stale")}});
    addState("Second", {"second", 1.0f, false, {}, {event(0.1f, "second")}});
    // The hook calls play() while advance() is still working through the events of "First".
    log->onEvent = [this](EventLog&, const std::string& arg) {
        if (arg == "switch") animator->play("Second");
    };
    animator->play("First");
    // "switch" fires at 0.2 and ends the old clip's events, so "stale" at 0.4 is dropped. The rest
    // of the step is not handed to the new clip either: 0.3 would already have reached "second" at
    // 0.1.
    animator->advance(0.5f);
    EXPECT_EQ(log->seen, (Seen{"switch"}));
    EXPECT_EQ(animator->currentState(), "Second");
    animator->advance(0.2f);
    EXPECT_EQ(log->seen, (Seen{"switch", "second"}));
}

TEST_F(AnimationTest, UnknownStatesAndOperationsLogOneLineEach) {
    // The holder's log component offers only Note, so this event names an operation that cannot be
    // found.
    addState("Idle", {"idle", 1.0f, false, {}, {{0.5f, "NoSuchOp", ""}}});
    animator->play("Idle");
    animator->play("Missing");
    EXPECT_EQ(animator->currentState(), "Idle");  // the unknown state changes nothing
    EXPECT_TRUE(engine.log().contains("Canvas/StarsHolder"));
    EXPECT_TRUE(engine.log().contains("\"Missing\""));
    // Counted after the message about the missing state, so the one extra line below belongs to
    // the failed event alone.
    const auto before = engine.log().lines().size();
    animator->advance(1);
    EXPECT_EQ(engine.log().lines().size(), before + 1);
    EXPECT_TRUE(engine.log().contains("NoSuchOp"));
}

TEST_F(AnimationTest, FramesAdvanceAnimatorsOnTheirClock) {
    // Ten seconds is far longer than the frames run below, so neither clip can reach its end.
    addState("Spin", {"spin", 10.0f, false, {}, {}});
    Animator* unscaled = box(canvas(), "Paused", {0, 0}, {1, 1})->addComponent<Animator>();
    unscaled->states["Spin"] = animator->states["Spin"];
    unscaled->unscaledTime = true;
    animator->play("Spin");
    unscaled->play("Spin");
    engine.setTimeScale(0);
    // Thirty frames add up to 0.5 s, or 1/60 s each. With the time scale at 0 only the unscaled
    // animator sees that time.
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_EQ(animator->stateTime(), 0);
    EXPECT_NEAR(unscaled->stateTime(), 0.5f, 1e-4);

    // Scaled time runs again, so only the inactive object can be what keeps the clock at 0.
    engine.setTimeScale(1);
    holder->setActive(false);  // inactive animators stand still
    for (int i = 0; i < 30; ++i) engine.frame();
    EXPECT_EQ(animator->stateTime(), 0);
}

TEST_F(AnimationTest, TheDefaultStatePlaysWhenTheAnimatorIsEnabled) {
    addState("Idle", {"idle", 1.0f, true, {}, {}});
    animator->defaultState = "Idle";
    // The animator was already enabled in the fixture, before it had a default state; switching
    // its object off and on enables it again.
    holder->setActive(false);
    holder->setActive(true);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_TRUE(animator->isPlaying());
}

}  // namespace
}  // namespace dt::uitest
