#pragma once
// The ad manager in the real game: the real scenes on the headless backend with the scripted
// network, reached the way the game reaches them ("StartMenu" sets the ads up and opens the
// chapter menu; the level select opens a level), plus what the player sees of the ads.
#include <algorithm>

#include "../menus/menu_fixture.h"
#include "ads/ads_manager.h"
#include "platform/ads/ad_kit_host.h"
#include "platform/ads/scripted_ad_network.h"
#include "platform/ui/button.h"
#include "startup/fake_loading.h"

namespace ads_test {

class AdsGame : public menus_test::MenuFixture {
protected:
    static constexpr const char* kMenuHints = "Canvas/LevelSelectMenu/HintsBox/HintsText";
    static constexpr const char* kMenuGetHint = "Canvas/LevelSelectMenu/GetHint";
    static constexpr const char* kLevelHints = "Canvas/CanvasMain/HintButton/HintCounterHolder/HintCounterText";
    static constexpr const char* kGetHintPanel = "Canvas/CanvasGetHint";
    static constexpr const char* kComplete = "Canvas/CanvasComplete";

    // A new engine on this test's data folder with a scripted network in `mode`, both
    // tutorials seen, not yet in any scene.
    void bootWith(const std::function<void(dt::ScriptedAdNetwork&)>& mode) {
        boot();
        prefs().setInt("isTutorialMenuDone", 1);
        prefs().setInt("isTutorialGameDone", 1);
        network = std::make_shared<dt::ScriptedAdNetwork>();
        mode(*network);
        dt::installAdKit(e(), network);
    }
    // The start-up path: the intro (closing its interstitial if one shows), then "StartMenu",
    // which sets the ads up and opens the current chapter's menu 1.2 s later.
    void toChapterMenu() {
        start("Intro");
        runUntil([&] { return e().activeSceneName() != "Intro" || network->shownAd(); }, 60 * 14);
        if (network->shownAd()) network->closeShownAd();
        runUntil([&] { return e().activeSceneName() == "magicKingdom_MainMenu"; }, 120);
        frames(1);
    }
    void toLevel(int level) {
        press(buttonPath(level));
        runUntil([&] { return e().activeSceneName() == "magicKingdomLevel" + std::to_string(level); }, 10);
        frames(1);
    }
    // Finds all 15 differences and waits for the complete panel's buttons, when the star
    // animation asks for the interstitial.
    void completeLevel() {
        findAllButLast();
        tapDifference(lastDifference());
        runUntil([&] { return isOpen(kComplete) && panel(kComplete).interactable; }, 600);
    }

    game::AdsManager& ads() { return *game::AdsManager::Instance(); }
    bool adShown(const std::string& part = "FullScreen") {
        dt::SceneObject* o = e().find("AdKit/HouseAds/" + part);
        return o && o->activeInHierarchy();
    }
    bool coverShown() { return object("FakeLoading/Overlay").activeSelf(); }
    int logCount(const std::string& line) {
        const auto& lines = e().log().lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    bool usable(const std::string& path) { return object(path).getComponent<dt::Button>()->interactable; }

    std::shared_ptr<dt::ScriptedAdNetwork> network;
};

inline void fill(dt::ScriptedAdNetwork& n) { n.fill(); }

}  // namespace ads_test
