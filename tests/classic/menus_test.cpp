// The classic menus on their real scenes: the level buttons' locks and stars from the
// "LevelScore" keys, the press animation and the level start, and the main menu's links,
// promoted apps and quit.
#include <map>

#include "classic_fixture.h"

namespace classic_test {
namespace {

class ClassicMenus : public ClassicFixture {
protected:
    static std::string button(int level) { return "Canvas/Page/" + std::to_string(level); }
    bool locked(int level) { return object(button(level) + "/LockedLevelOverlay").activeSelf(); }
    std::string filled(int level) {  // "110": slots 0 and 1 filled
        std::string s;
        for (auto& slot : object(button(level) + "/StarsHolder").children()) s += slot->child(0)->activeSelf() ? '1' : '0';
        return s;
    }
    static std::string pageOf(int level) { return "LevelSelect" + std::to_string((level - 1) / 6 + 1); }
};

// A level opens only with three stars on the level before; the filled stars show the
// level's own best, at most three.
TEST_F(ClassicMenus, LocksAndStarsFollowTheClassicKeys) {
    struct Case { const char* what; std::map<int, int> stored; int level; bool locked; const char* stars; };
    const Case cases[] = {
        {"nothing stored: level 1 open", {}, 1, false, "000"},
        {"nothing stored: level 2 locked", {}, 2, true, "000"},
        {"two stars before keep it locked", {{4, 2}}, 5, true, "000"},
        {"three stars before open it", {{4, 3}}, 5, false, "000"},
        {"an unlocked level without stars", {{4, 3}, {5, 0}}, 5, false, "000"},
        {"two stars fill two slots", {{8, 3}, {9, 2}}, 9, false, "110"},
        {"one star", {{12, 1}}, 12, true, "100"},
        {"a value above three fills three", {{18, 3}, {19, 7}}, 19, false, "111"},
        {"the last level", {{23, 3}, {24, 3}}, 24, false, "111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        for (auto [level, stars] : c.stored) prefs().setInt("LevelScore" + std::to_string(level), stars);
        start(pageOf(c.level));
        EXPECT_EQ(locked(c.level), c.locked);
        EXPECT_EQ(filled(c.level), c.stars);
    }
}

// Level 1's lock is never touched: authored open, it stays open whatever is stored.
TEST_F(ClassicMenus, LevelOnesLockIsLeftAsAuthored) {
    boot();
    prefs().setInt("LevelScore0", 0);
    start("LevelSelect1");
    EXPECT_FALSE(locked(1));
    object(button(1) + "/LockedLevelOverlay").setActive(true);
    game::UiLevelSelectManager* first = object(button(1)).getComponent<game::UiLevelSelectManager>();
    first->onSceneStart();
    EXPECT_TRUE(locked(1)) << "filling never hides level 1's lock";
}

// Pressing level 9 on the second page plays the press on it and idle on the other five,
// then starts the level; a locked button swallows the press.
TEST_F(ClassicMenus, PressAnimatesThePageAndStartsTheLevel) {
    boot();
    prefs().setInt("LevelScore8", 3);
    start("LevelSelect2");
    press(button(10));
    waitSeconds(1);
    EXPECT_EQ(e().activeSceneName(), "LevelSelect2") << "level 10 is locked";
    EXPECT_EQ(buttonState(button(10)), "");

    press(button(9));
    EXPECT_EQ(buttonState(button(9)), "PlayLevelButtonAnimation");
    for (int other : {7, 8, 10, 11, 12}) EXPECT_EQ(buttonState(button(other)), "IdleState") << other;
    EXPECT_EQ(e().activeSceneName(), "LevelSelect2") << "the level starts when the press animation ends";
    waitSeconds(0.5);
    EXPECT_EQ(e().activeSceneName(), "9");
}

// The page offset comes from the scene's name; any name but the first three means the
// fourth page.
TEST_F(ClassicMenus, PagesStepAndTheFourthPageHoldsTheLastLevels) {
    start("LevelSelect1");
    press("Canvas/NextPage");
    frames(1);
    press("Canvas/NextPage");
    frames(1);
    press("Canvas/NextPage");
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "LevelSelect4");
    EXPECT_EQ(text("Canvas/PageTitle"), "page 4 of 4");
    prefs().setInt("LevelScore21", 3);
    start("LevelSelect4");
    press(button(22));
    EXPECT_EQ(buttonState(button(22)), "PlayLevelButtonAnimation");
    EXPECT_EQ(buttonState(button(19)), "IdleState");
    press("Canvas/PreviousPage");
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "LevelSelect3");
}

TEST_F(ClassicMenus, MainMenuLinksPromotionsAndQuit) {
    start("ClassicMenu");
    for (const char* b : {"Canvas/MoreAppsButton", "Canvas/RateButton", "Canvas/PrivacyButton",
                          "Canvas/Promotions/App0", "Canvas/Promotions/App2"})
        press(b);
    EXPECT_EQ(e().effects().linksOpened,
              (std::vector<std::string>{"https://doubletake.example/apps", "https://doubletake.example/rate",
                                        "https://doubletake.example/privacy",
                                        "https://doubletake.example/apps/picture-pairs",
                                        "https://doubletake.example/apps/odd-one-out"}));

    auto* menu = e().find("UiMainManager")->getComponent<game::UiMainManager>();
    for (int outside : {-1, 3}) menu->AppPromoteButton(outside);
    EXPECT_EQ(e().effects().linksOpened.size(), 5u) << "a number outside the list opens nothing";

    press("Canvas/PlayButton");
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "LevelSelect1");
    press("Canvas/Corner/BackButton");
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "ClassicMenu");
    press("Canvas/QuitButton");
    EXPECT_TRUE(e().effects().quitRequested);
}

}  // namespace
}  // namespace classic_test
