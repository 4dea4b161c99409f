#pragma once
// Set-up of the chapter menu tests: the real chapter menu scene on the headless backend
// (the game fixture's engine, data folder, input and clock), plus what the menu shows: the
// level buttons' locks, stars and labels, the pages, the switch marks and the audio sources.
#include <string>

#include "../play/game_fixture.h"
#include "menus/game_main_menu.h"
#include "platform/ui/button.h"

namespace menus_test {

namespace fs = std::filesystem;

class MenuFixture : public play_test::GameFixture {
protected:
    // A chapter's menu scene reached as the start-up path reaches it, on the store as the
    // test left it after boot(); unless asked for, the one-time tutorial prompt was seen.
    dt::Engine& startMenu(const std::string& chapter = "magicKingdom", bool tutorialSeen = true) {
        if (!booted()) boot();
        if (tutorialSeen) prefs().setInt("isTutorialMenuDone", 1);
        return start(chapter + "_MainMenu");
    }

    // --- level select ----------------------------------------------------------------------
    static std::string pagePath(int page) { return "Canvas/LevelSelectMenu/Pages/Page" + std::to_string(page); }
    // Level n sits on page (n - 1) / 6 + 1 under its own number.
    static std::string buttonPath(int level) { return pagePath((level - 1) / 6 + 1) + "/" + std::to_string(level); }
    bool locked(int level) { return object(buttonPath(level) + "/LockedOverlay").activeSelf(); }
    bool starHolderShown(int level) { return object(buttonPath(level) + "/StarsHolder").activeSelf(); }
    // The star slots shown (0..3) and the filled stars shown in them (0..3).
    int slotsShown(int level) {
        int n = 0;
        for (auto& slot : object(buttonPath(level) + "/StarsHolder").children()) n += slot->activeSelf();
        return n;
    }
    int filledStars(int level) {
        int n = 0;
        for (auto& slot : object(buttonPath(level) + "/StarsHolder").children()) n += slot->child(0)->activeSelf();
        return n;
    }
    std::string label(int level) { return text(buttonPath(level) + "/Label"); }
    std::string thumbnail(int level) {
        return object(buttonPath(level) + "/Thumbnail").getComponent<dt::Image>()->sprite.path;
    }
    // The pages shown, as a string of 0/1 per page ("1000" = the first only).
    std::string pagesShown() {
        std::string s;
        for (int p = 1; p <= 4; ++p) s += object(pagePath(p)).activeSelf() ? '1' : '0';
        return s;
    }
    std::string pageTitle() { return text("Canvas/LevelSelectMenu/PageTitle/Text"); }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

    // --- chapter menu ----------------------------------------------------------------------
    static constexpr const char* kSettings = "Canvas/SettingsPanel";
    static constexpr const char* kTutorial = "Canvas/TutorialMenu";
    static std::string switchPath(const std::string& which) { return std::string(kSettings) + "/Window/" + which; }
    // The two marks of a switch control: "on" (only the on mark), "off", or what else shows.
    std::string marks(const std::string& which) {
        const bool on = object(switchPath(which) + "/On/Mark").activeSelf();
        const bool off = object(switchPath(which) + "/Off/Mark").activeSelf();
        return on && !off ? "on" : !on && off ? "off" : on ? "both" : "none";
    }
    bool sourceEnabled(const std::string& child) {
        return object("AudioManager/" + child).getComponent<dt::AudioSource>()->isActiveAndEnabled();
    }
    // Opens the settings panel through its button and presses one option of a switch.
    void pressSwitch(const std::string& which, bool on) {
        if (!isOpen(kSettings)) press("Canvas/LevelSelectMenu/SettingsButton");
        press(switchPath(which) + (on ? "/On" : "/Off"));
    }
    game::GameMainMenu& menu() { return *e().findByType<game::GameMainMenu>(); }
};

}  // namespace menus_test
