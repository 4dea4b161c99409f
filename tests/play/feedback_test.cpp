// What a level shows around its rules: the bar's seconds and star notches, the miss mark's
// cost and the bar's flash, the counter's bump, a hint's pulse and the notice of added hints.
#include "game_fixture.h"
#include "platform/animation.h"
#include "platform/draw_list.h"
#include "play/level_feedback.h"
#include "progress/player_options.h"

namespace play_test {
namespace {

using Feedback = GameFixture;

constexpr const char* kBar = "Canvas/CanvasMain/FillBarHolder";
constexpr const char* kCounter = "Canvas/CanvasMain/FoundedCounterHolder";
constexpr const char* kNotice = "Canvas/CanvasMain/HintButton/HintNotice";

TEST(ClockText, MinutesAndSecondsNeverBelowZero) {
    const std::pair<float, const char*> cases[] = {
        {180, "3:00"}, {134, "2:14"}, {60, "1:00"}, {59.5f, "1:00"}, {9, "0:09"}, {0, "0:00"}, {-20, "0:00"}};
    for (auto [seconds, shown] : cases) EXPECT_EQ(game::LevelFeedback::clockText(seconds), shown) << seconds;
}

bool playing(dt::SceneObject& o, const char* state) {
    auto* a = o.getComponent<dt::Animator>();
    return a && a->isPlaying() && a->currentState() == state;
}

// Each notch sits where the bar's fill ends when its star is lost, and dims once it is.
TEST_F(Feedback, BarShowsSecondsAndANotchWhereEachStarIsLost) {
    startLevel("magicKingdom", 2);
    EXPECT_EQ(text(std::string(kBar) + "/TimeText"), "3:00");
    dt::SceneObject& fill = object(std::string(kBar) + "/FillBar");
    const float left = e().uiObjectScreenCenter(fill).x - fill.rectSize().x * 0.5f;  // canvas = screen units here
    const std::pair<const char*, float> notches[] = {{"Notch3", 109}, {"Notch2", 55}, {"Notch1", 10}};
    for (auto [name, border] : notches) {
        dt::SceneObject& n = object(std::string(kBar) + "/" + name);
        EXPECT_NEAR(e().uiObjectScreenCenter(n).x, left + fill.rectSize().x * border / 180, 0.5f) << name;
    }

    tapWorld(emptyPoint(e()));  // a miss: 15 s off, shown at the next tick with the bar
    runUntilTimeLeft(164);
    EXPECT_EQ(text(std::string(kBar) + "/TimeText"), "2:44");
    runUntilTimeLeft(108);
    frames(1);
    EXPECT_EQ(text(std::string(kBar) + "/TimeText"), "1:48");
    auto starAlpha = [&](const char* notch) {
        return object(std::string(kBar) + "/" + notch + "/Star").getComponent<dt::Image>()->color.a;
    };
    EXPECT_LT(starAlpha("Notch3"), 1) << "the third star is lost below 109";
    EXPECT_EQ(starAlpha("Notch2"), 1);
}

TEST_F(Feedback, MissShowsItsCostAndFlashesTheBarAFindBumpsTheCounter) {
    startLevel("magicKingdom", 2);
    tapWorld(emptyPoint(e()));
    auto misses = markers(false);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_EQ(misses[0]->find("Penalty")->getComponent<dt::Text>()->text, "-15");
    EXPECT_TRUE(playing(object(kBar), "Flash"));
    EXPECT_FALSE(playing(object(kCounter), "Bump"));

    tapDifference("ObjFirst/" + differenceNames()[0]);
    EXPECT_TRUE(playing(object(kCounter), "Bump"));
    for (dt::SceneObject* m : markers(true)) EXPECT_TRUE(playing(*m, "Pop"));
}

// The seconds a miss cost as the frame draws them ("-15"), if any.
bool penaltyDrawn(dt::Engine& engine) {
    for (const dt::DrawItem& item : dt::buildDrawList(engine))
        if (item.kind == dt::DrawItem::Text && item.color.a > 0 && item.text->text == "-15") return true;
    return false;
}

// Without a clock (relaxed mode) a miss costs nothing, so its mark shows only the cross: no
// seconds rising beside it, no flash of the bar, and the clock keeps what it had.
TEST_F(Feedback, AMissShowsItsCostOnlyWhenTheClockRuns) {
    for (const bool relaxed : {false, true}) {
        SCOPED_TRACE(relaxed ? "relaxed" : "timed");
        freshInstall();
        prefs().setInt(game::kRelaxedKey, relaxed ? 1 : 0);
        startLevel("magicKingdom", 2);
        tapWorld(emptyPoint(e()));
        waitSeconds(0.3);
        ASSERT_EQ(markers(false).size(), 1u);
        EXPECT_EQ(penaltyDrawn(e()), !relaxed);
        EXPECT_EQ(playing(object(kBar), "Flash"), !relaxed);
        waitSeconds(1.2);
        EXPECT_EQ(controller().timeLeft(), relaxed ? 180 : 180 - 15 - 1);
    }
}

// A hint's two marks first say "look here" (a shade closing in around the difference, a
// pulsing glow), then settle into the hint's own ring, never the found ring: a hinted
// difference stays told apart from one the player found.
TEST_F(Feedback, HintShowsWhereItFoundThenLeavesItsOwnRing) {
    startLevel("magicKingdom", 2);
    press("Canvas/CanvasMain/HintButton");
    auto hits = markers(true);
    ASSERT_EQ(hits.size(), 2u);
    for (dt::SceneObject* m : hits) {
        EXPECT_TRUE(playing(*m, "HintReveal"));
        EXPECT_EQ(m->find("HintRing")->localScale().x, 0);
    }
    waitSeconds(0.4);
    auto alpha = [](dt::SceneObject* m, const char* part) { return m->find(part)->getComponent<dt::Image>()->color.a; };
    EXPECT_GT(alpha(hits[0], "Glow"), 0.2f);
    EXPECT_GT(alpha(hits[1], "Spot"), 0.5f);
    waitSeconds(2);
    for (dt::SceneObject* m : hits) {
        EXPECT_FLOAT_EQ(m->find("HintRing")->localScale().x, 1);
        EXPECT_FLOAT_EQ(m->find("Ring")->localScale().x, 0);
        EXPECT_FLOAT_EQ(alpha(m, "Glow"), 0);
        EXPECT_FLOAT_EQ(alpha(m, "Spot"), 0);
    }
    // A find the player makes shows the found ring and nothing of the hint's.
    tapDifference("ObjFirst/" + differenceNames()[5]);
    waitSeconds(1);
    dt::SceneObject* found = markers(true).back();
    EXPECT_FLOAT_EQ(found->find("Ring")->localScale().x, 1);
    EXPECT_EQ(found->find("HintRing")->localScale().x, 0);
}

// Only a rise in the hint count (a rewarded video) shows the notice, with what was added.
TEST_F(Feedback, AddedHintsShowANotice) {
    startLevel("magicKingdom", 2);
    press("Canvas/CanvasMain/HintButton");  // spends one: no notice
    EXPECT_FALSE(playing(object(kNotice), "Show"));
    store().hintsAmount += 3;
    controller().UpdateHintText();
    EXPECT_EQ(text(kNotice), "+3 hints");
    EXPECT_TRUE(playing(object(kNotice), "Show"));
}

// Whether something opaque is drawn over the middle of a picture (its world sprite).
bool pictureCovered(dt::Engine& engine, const char* picture) {
    const std::vector<dt::DrawItem> items = dt::buildDrawList(engine);
    bool seen = false;
    dt::Vec2 middle;
    for (const dt::DrawItem& item : items) {
        if (item.object && item.object->name() == picture && item.kind == dt::DrawItem::Sprite) {
            seen = true;
            middle = item.screenRect.center();
        } else if (seen && item.kind == dt::DrawItem::Image && item.color.a >= 1 && item.sprite && item.sprite->valid() &&
                   item.screenRect.contains(middle)) {
            return true;
        }
    }
    return false;
}

// The clock stops while paused, so the pictures are hidden until the player resumes.
TEST_F(Feedback, PauseHidesBothPictures) {
    startLevel("magicKingdom", 2);
    for (const char* picture : {"PictureLeft", "PictureRight"}) EXPECT_FALSE(pictureCovered(e(), picture)) << picture;
    press("Canvas/CanvasMain/PauseButton");
    for (const char* picture : {"PictureLeft", "PictureRight"}) EXPECT_TRUE(pictureCovered(e(), picture)) << picture;
    press("Canvas/CanvasPause/ResumeButton");
    for (const char* picture : {"PictureLeft", "PictureRight"}) EXPECT_FALSE(pictureCovered(e(), picture)) << picture;
}

}  // namespace
}  // namespace play_test
