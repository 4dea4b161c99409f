// The classic "LevelScore" keys at game over: a result replaces only a weaker stored one,
// three stars always write and open the next level once, and a level scene not named by a
// number stores its result but opens nothing and loads nothing.
#include <map>
#include <optional>

#include "classic/level_score.h"
#include "classic_fixture.h"

namespace classic_test {
namespace {

using ClassicLevelScore = ClassicFixture;

TEST_F(ClassicLevelScore, UpdatesFollowTheTable) {
    struct Case {
        std::optional<int> stored;  // LevelScore4 before; nullopt: absent
        int stars;                  // 0: failure
        int expected;
    };
    const Case cases[] = {
        {std::nullopt, 0, 0}, {0, 0, 0}, {2, 0, 2},            // a failure only marks the level reached
        {std::nullopt, 1, 1}, {0, 1, 1}, {3, 1, 3}, {2, 1, 2},  // one star beats only none
        {1, 2, 2},            {2, 2, 2}, {3, 2, 3}, {0, 2, 2},
        {std::nullopt, 3, 3}, {3, 3, 3}, {1, 3, 3},
    };
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stored " << (c.stored ? std::to_string(*c.stored) : "absent")
                                          << ", stars " << c.stars);
        prefs().deleteKey("LevelScore4");
        prefs().deleteKey("LevelScore5");
        if (c.stored) prefs().setInt("LevelScore4", *c.stored);
        game::recordLevelScore(prefs(), e().log(), "4", c.stars);
        EXPECT_EQ(prefs().getInt("LevelScore4", -1), c.expected);
        EXPECT_EQ(prefs().hasKey("LevelScore5"), c.stars == 3);
    }
}

// Three stars on level 5 open level 6 without lowering a result it already has.
TEST_F(ClassicLevelScore, ThreeStarsOpenTheNextLevelOnlyWhenNeverReached) {
    for (std::optional<int> next : {std::optional<int>(), std::optional<int>(0), std::optional<int>(2)}) {
        SCOPED_TRACE(next ? std::to_string(*next) : "absent");
        freshInstall();
        if (next) prefs().setInt("LevelScore6", *next);
        game::recordLevelScore(prefs(), e().log(), "5", 3);
        EXPECT_EQ(prefs().getInt("LevelScore6", -1), next.value_or(0));
        EXPECT_EQ(prefs().all().size(), 2u) << "nothing but the two levels' keys";
    }
}

// A classic level scene under a name that is no level number ("Bonus", or "7a", "-3",
// "99999999999"): its own key still records the result, but the unlock and Next log one
// line each and do nothing.
TEST_F(ClassicLevelScore, ALevelNotNamedByANumberOpensAndLoadsNothing) {
    for (const char* name : {"Bonus", "7a", "-3", "99999999999"}) {
        SCOPED_TRACE(name);
        freshInstall();
        e().catalogue().add(dt::SceneEntry{name, "scenes/classic/level.json", {{"level", "7"}}});
        start(name);
        for (const std::string& d : differenceNames()) tapDifference("ObjFirst/" + d);
        runUntilGameOver();
        EXPECT_EQ(manager().result(), 3);
        const std::map<std::string, std::int32_t> stored = prefs().all();
        EXPECT_EQ(stored.size(), 1u);
        EXPECT_EQ(prefs().getInt(std::string("LevelScore") + name, -1), 3);
        EXPECT_TRUE(e().log().contains(std::string("classic level scene \"") + name +
                                       "\" is not named by a level number; no level after it is unlocked"));

        waitSeconds(4);
        press(kNext);
        frames(1);
        EXPECT_EQ(e().activeSceneName(), name);
        EXPECT_TRUE(e().log().contains(std::string("classic level scene \"") + name +
                                       "\" is not named by a level number; there is no next level to load"));
    }
}

// Next after three stars loads the level named by the next number.
TEST_F(ClassicLevelScore, NextLoadsTheFollowingLevel) {
    startClassic(11);
    for (const std::string& d : differenceNames()) tapDifference("ObjFirst/" + d);
    runUntilGameOver();
    waitSeconds(4);
    press(kNext);
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "12");
    EXPECT_EQ(manager().differencesLeft(), 15);
    EXPECT_EQ(prefs().getInt("LevelScore12", -1), 0);
}

}  // namespace
}  // namespace classic_test
