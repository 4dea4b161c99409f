// The chapter menu of the real scene: the switches' marks and their effect on the store and
// the audio sources, the star total and hint count, the one-time tutorial prompt, the
// settings panel, and the share, rate, privacy and more-apps links.
#include <map>
#include <optional>

#include "menu_fixture.h"
#include "progress/pref_keys.h"

namespace menus_test {
namespace {

// Runs the real chapter menu scene through the fixture: a test stores preferences, starts the
// menu, presses buttons, then compares what the menu shows with the audio sources, the store in
// memory and the saved preferences. Values have to be stored before startMenu, because the scene
// takes them up on entry. A switch press changes the store at once, while the preferences follow
// when pauseApp makes the store save. Tables that store different values per case call
// freshInstall first, so nothing leaks from one case to the next.
constexpr const char* kSoundSources[] = {"ButtonClick", "MissedHit", "CorrectHit", "StarCollected", "ClockTicking"};
constexpr const char* kClick = "AudioManager/ButtonClick";

class ChapterMenuTest : public MenuFixture {
protected:
    // "on"/"off" for each of the five effect sources, or "mixed".
    std::string effectSources() {
        // Counts the enabled sources by adding bools; the 5 below must match the length of
        // kSoundSources.
        int on = 0;
        for (const char* s : kSoundSources) on += sourceEnabled(s);
        // Three enabled sources of five give "mixed", which equals no expected mark, so a switch
        // that reaches just some of them fails the test.
        return on == 5 ? "on" : on == 0 ? "off" : "mixed";
    }
    std::string musicSource() { return sourceEnabled("Music") ? "on" : "off"; }
};

TEST_F(ChapterMenuTest, EntryShowsTheStoredSwitches) {
    struct Case {
        const char* what;
        // The order here is vibration, music, sound, but storeSwitches takes sound, music,
        // vibration; keep the two apart when adding a case.
        std::optional<int> vibration, music, sound;  // stored values; none = key absent
        const char* vibrationMark;
        const char* musicMark;
        const char* soundMark;
    };
    // An absent key counts as on, and a stored 2 counts as off, just like 0.
    const Case cases[] = {
        {"fresh install", {}, {}, {}, "on", "on", "on"},
        {"all stored on", 1, 1, 1, "on", "on", "on"},
        {"all stored off", 0, 0, 0, "off", "off", "off"},
        {"music stored as 2", {}, 2, {}, "on", "off", "on"},
        {"sound off only", 1, 1, 0, "on", "on", "off"},
        {"vibration off only", 0, {}, {}, "off", "on", "on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        storeSwitches(c.sound, c.music, c.vibration);
        startMenu();
        EXPECT_EQ(marks("VibrationSwitch"), c.vibrationMark);
        EXPECT_EQ(marks("MusicSwitch"), c.musicMark);
        EXPECT_EQ(marks("SoundSwitch"), c.soundMark);
        // The source must agree with the mark, so a stored "off" has to silence the music on entry
        // and not merely draw the switch as off. Vibration has no audio source to compare.
        EXPECT_EQ(musicSource(), c.musicMark);
        EXPECT_EQ(effectSources(), c.soundMark);
    }
}

TEST_F(ChapterMenuTest, AStoredSwitchOfTwoIsSavedBackAsOff) {
    boot();
    storeSwitches({}, 2, {});
    startMenu();
    // Pausing makes the store save, which turns the 2 read on entry into a plain 0.
    e().pauseApp();
    // The default of -1 tells a missing key apart from a saved 0.
    EXPECT_EQ(prefs().getInt(game::kMusicKey, -1), 0);
}

TEST_F(ChapterMenuTest, SwitchesChangeMarksStoreAndSourcesButWriteNothingUntilTheNextSave) {
    using G = game::GlobalVariables;
    struct Case {
        const char* what;
        // The opposite of `on` in every case, so the press always has something to change.
        int storedAll;  // every switch stored as this before entry
        const char* which;
        bool on;
        // A pointer to the store's member, so one loop can check a different flag per case.
        bool game::GlobalVariables::*flag;
        const char* mark;
        const char* music;    // music source after the press
        const char* effects;  // effect sources after the press
        const char* key;
    };
    // The two switches that are not pressed keep their stored state: after "music off" from all 1
    // the effects stay on, and after "music on" from all 0 they stay off.
    const Case cases[] = {
        {"music off", 1, "MusicSwitch", false, &G::isMusicOn, "off", "off", "on", game::kMusicKey.data()},
        {"sound off", 1, "SoundSwitch", false, &G::isSoundOn, "off", "on", "off", game::kSoundKey.data()},
        {"vibration off", 1, "VibrationSwitch", false, &G::isVibrationOn, "off", "on", "on", game::kVibrationKey.data()},
        {"music on", 0, "MusicSwitch", true, &G::isMusicOn, "on", "on", "off", game::kMusicKey.data()},
        {"sound on", 0, "SoundSwitch", true, &G::isSoundOn, "on", "off", "on", game::kSoundKey.data()},
        {"vibration on", 0, "VibrationSwitch", true, &G::isVibrationOn, "on", "off", "off", game::kVibrationKey.data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        storeSwitches(c.storedAll, c.storedAll, c.storedAll);
        startMenu();
        pressSwitch(c.which, c.on);

        EXPECT_EQ(marks(c.which), c.mark);
        EXPECT_EQ(musicSource(), c.music);
        EXPECT_EQ(effectSources(), c.effects);
        EXPECT_EQ(store().*c.flag, c.on);
        // For "music off" the flag is already false here while the preference still reads 1.
        EXPECT_EQ(prefs().getInt(c.key, -1), c.storedAll) << "written before the store saved";

        // The effects answer the next press exactly when the sound switch is on now.
        takeSounds();
        press("Canvas/SettingsPanel/Window/CloseButton");
        EXPECT_EQ(count(takeSounds(), kClick), std::string(c.effects) == "on" ? 1 : 0);

        e().pauseApp();
        // The same key now holds the pressed state, so "music off" has gone from 1 to 0.
        EXPECT_EQ(prefs().getInt(c.key, -1), c.on ? 1 : 0);
    }
}

TEST_F(ChapterMenuTest, StarTotalAndHintCountOnEntry) {
    struct Case {
        const char* chapter;
        std::map<std::string, int> stored;
        const char* stars;
        const char* hints;
    };
    // The third case stores stars for two chapters and expects just those of the chapter entered.
    // Hints show 5 when nothing is stored, but a stored 0 stays 0 and is not replaced by that
    // default.
    const Case cases[] = {
        {"magicKingdom", {}, "0/72", "5"},
        {"magicKingdom", {{"magicKingdomTotalStars", 17}, {"christmasTotalStars", 30}, {"hintsAmount", 12}}, "17/72", "12"},
        {"christmas", {{"magicKingdomTotalStars", 17}, {"christmasTotalStars", 30}, {"hintsAmount", 0}}, "30/72", "0"},
        {"circusConquest", {{"circusConquestTotalStars", 72}}, "72/72", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + c.stars);
        freshInstall();
        // Star totals go through storeChapterStars under the bare chapter name: dropping the 10
        // characters of "TotalStars" turns "magicKingdomTotalStars" into "magicKingdom". Other
        // keys are written as they are.
        for (const auto& [key, value] : c.stored)
            if (key.ends_with("TotalStars")) storeChapterStars(key.substr(0, key.size() - 10), value);
            else prefs().setInt(key, value);
        startMenu(c.chapter);
        EXPECT_EQ(text("Canvas/LevelSelectMenu/StarsBox/StarsText"), c.stars);
        EXPECT_EQ(text("Canvas/LevelSelectMenu/HintsBox/HintsText"), c.hints);
        EXPECT_EQ(store().currentChapterName, c.chapter);
    }
}

TEST_F(ChapterMenuTest, ChapterTotalsAndHintsAreShownOnRequest) {
    boot();
    storeChapterStars("magicKingdom", 17);
    storeChapterStars("circusConquest", 44);
    startMenu();
    const std::string stars = "Canvas/LevelSelectMenu/StarsBox/StarsText";

    // The call switches the current chapter as well as the text, although the scene was entered
    // for another chapter.
    menu().SetCurrentChapterTotalStarsText("circusConquest");
    EXPECT_EQ(text(stars), "44/72");
    EXPECT_EQ(store().currentChapterName, "circusConquest");

    menu().SetCurrentChapterTotalStarsText("nowhere");
    EXPECT_EQ(text(stars), "44/72") << "an unknown chapter leaves the text";
    // The unknown name still becomes the current chapter, so the text and the store disagree after
    // such a call.
    EXPECT_EQ(store().currentChapterName, "nowhere");

    // No hint count was stored, so the menu starts from 5 and the text must read 8 after the
    // refresh.
    store().hintsAmount += 3;  // as a rewarded video adds them
    menu().UpdateHintText();
    EXPECT_EQ(text("Canvas/LevelSelectMenu/HintsBox/HintsText"), "8");
}

TEST_F(ChapterMenuTest, TutorialPromptShowsUntilDismissedOnce) {
    // Passing false leaves the prompt still due, where the other tests start with it out of the
    // way.
    startMenu("magicKingdom", false);
    ASSERT_TRUE(shown(kTutorial));
    // Showing the prompt does not mark it as done; the key is still absent until the tap.
    EXPECT_EQ(prefs().getInt(game::kTutorialMenuDoneKey, -1), -1);

    press(buttonPath(1));  // the prompt covers the menu and takes the tap
    EXPECT_FALSE(shown(kTutorial));
    EXPECT_EQ(e().activeSceneName(), "magicKingdom_MainMenu");
    // The dismissal is in the preferences straight away, without the pauseApp that the switches
    // need.
    EXPECT_EQ(prefs().getInt(game::kTutorialMenuDoneKey, -1), 1);

    e().loadScene("magicKingdom_MainMenu");
    frames(2);
    EXPECT_FALSE(shown(kTutorial)) << "entering again";

    // A new boot drops what was held in memory, so the prompt can stay hidden only through the
    // saved key.
    boot();
    startMenu("magicKingdom", false);
    EXPECT_FALSE(shown(kTutorial)) << "after a restart";
}

TEST_F(ChapterMenuTest, SettingsPanelOpensOverTheMenuAndSwallowsItsTaps) {
    startMenu();
    // An open prompt would take the first tap, and the settings button would never get it.
    ASSERT_FALSE(shown(kTutorial));
    EXPECT_FALSE(isOpen(kSettings));

    press("Canvas/LevelSelectMenu/SettingsButton");
    EXPECT_TRUE(isOpen(kSettings));
    press(buttonPath(1));
    EXPECT_EQ(e().activeSceneName(), "magicKingdom_MainMenu") << "a level behind the open panel";

    press("Canvas/SettingsPanel/Window/CloseButton");
    EXPECT_FALSE(isOpen(kSettings));
    // The same tap now enters the level, which shows that the open panel was what stopped it
    // before.
    press(buttonPath(1));
    EXPECT_EQ(e().activeSceneName(), "magicKingdomLevel1");
}

TEST_F(ChapterMenuTest, LinksShareAndRate) {
    startMenu();
    // The rate link is built from this identifier, while the shared text keeps its own fixed one;
    // using a different value here tells them apart.
    e().setAppIdentifier("org.example.doubletake");
    const std::string footer = "Canvas/LevelSelectMenu/Footer/";

    struct Case {
        const char* button;
        const char* opened;  // link opened, or null
        const char* shared;  // text shared, or null
    };
    const Case cases[] = {
        {"ShareButton", nullptr, "https://play.google.com/store/apps/details?id=com.doubletake.game"},
        {"RateButton", "market://details?id=org.example.doubletake", nullptr},
        {"PrivacyButton", "https://doubletake.example/privacy", nullptr},
        {"MoreAppsButton", "https://doubletake.example/apps", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        dt::SideEffects& fx = e().effects();
        // The engine keeps adding to these lists, so they are emptied to leave just what this
        // press causes.
        fx.linksOpened.clear();
        fx.shares.clear();
        takeSounds();
        press(footer + c.button);
        // Both lists are compared in every case, so a button that should share must also open no
        // link, and the reverse.
        EXPECT_EQ(fx.linksOpened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{});
        EXPECT_EQ(fx.shares, c.shared ? std::vector<std::string>{c.shared} : std::vector<std::string>{});
        EXPECT_EQ(count(takeSounds(), kClick), 1);
    }

    // Without an ad manager its two links open nothing; share and rate do not need it.
    e().destroy(e().find("AdsManager"));
    // Gives the engine a frame to carry out the destruction before the buttons are pressed again.
    frames(1);
    e().effects().linksOpened.clear();
    press(footer + "PrivacyButton");
    press(footer + "MoreAppsButton");
    EXPECT_TRUE(e().effects().linksOpened.empty());
    press(footer + "RateButton");
    // The rate button still opens its one link, so the empty list above is not due to dead
    // buttons.
    EXPECT_EQ(e().effects().linksOpened.size(), 1u);
}

}  // namespace
}  // namespace menus_test
