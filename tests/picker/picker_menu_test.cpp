// The chapter picker of the real scene: the toggles' pictures and their effect on the store
// and the audio sources, the chosen chapter's star total and the scene Play enters, the
// carousel's focus choosing the chapter, share, privacy policy, the settings panel, the
// click sound and the banner on entry.
#include <optional>

#include "../play/game_fixture.h"
#include "ads/ads_manager.h"
#include "menus/main_menu.h"
#include "platform/ads/ad_kit.h"
#include "progress/pref_keys.h"

namespace picker_test {
namespace {

// The real picker scene is entered with prepared data, worked through its buttons by object path,
// and checked in three places: the saved preferences, the values the store holds in memory, and
// the scene's own pictures, texts and audio sources. Stored data has to be written before
// startPicker(), because entry reads it. A toggle changes store and scene at once, but the
// preferences only when the app pauses. The chapter travels through store().currentChapterName:
// the focused card or SetCurrentChapter writes it, and Play reads it to form the name of the scene
// to enter.
constexpr const char* kOnPicture = "ui/button_wide.webp";
constexpr const char* kOffPicture = "ui/bar_frame.webp";
constexpr const char* kSettings = "Canvas/SettingsPanel";
constexpr const char* kStars = "Canvas/StarsBox/StarsText";
constexpr const char* kClick = "AudioManager/ButtonClick";
// The sources the sound switch governs together; "Music" has its own switch and is left out.
constexpr const char* kEffects[] = {"ButtonClick", "MissedHit", "CorrectHit", "StarCollected", "ClockTicking"};

class PickerTest : public play_test::GameFixture {
protected:
    dt::Engine& startPicker() { return start("MainMenu"); }
    // Looked up on each call, so it follows scene changes; the result is dereferenced unchecked,
    // so the picker must be the open scene.
    game::MainMenu& menu() { return *e().findByType<game::MainMenu>(); }
    static std::string togglePath(const std::string& which) { return std::string(kSettings) + "/Window/" + which + "Toggle"; }
    std::string picture(const std::string& which) {
        return object(togglePath(which)).getComponent<dt::Image>()->sprite.path;
    }
    bool enabled(const std::string& source) {
        return object("AudioManager/" + source).getComponent<dt::AudioSource>()->isActiveAndEnabled();
    }
    // "on" or "off" for the five effect sources together, else "mixed".
    std::string effects() {
        // Counts the enabled sources. The 5 below must equal the length of kEffects, and "mixed"
        // makes a switch that reached only some of them fail against either expected value.
        int on = 0;
        for (const char* s : kEffects) on += enabled(s);
        return on == 5 ? "on" : on == 0 ? "off" : "mixed";
    }
    std::string music() { return enabled("Music") ? "on" : "off"; }
    void pressToggle(const std::string& which) {
        // The toggles sit inside the settings panel. It is left open afterwards, so a second call
        // goes straight to the toggle.
        if (!isOpen(kSettings)) press("Canvas/SettingsButton");
        press(togglePath(which));
    }
};

TEST_F(PickerTest, EntryShowsEachSwitchsPicture) {
    struct Case {
        const char* what;
        // An empty optional means nothing is stored for that switch, which must look the same as
        // stored on.
        std::optional<int> sound, musicOn, vibration;
        const char* soundPicture;
        const char* musicPicture;
        const char* vibrationPicture;
    };
    const Case cases[] = {
        {"fresh install", {}, {}, {}, kOnPicture, kOnPicture, kOnPicture},
        {"sound stored off", 0, {}, {}, kOffPicture, kOnPicture, kOnPicture},
        {"music stored off", {}, 0, {}, kOnPicture, kOffPicture, kOnPicture},
        {"vibration stored off", 1, 1, 0, kOnPicture, kOnPicture, kOffPicture},
        {"all stored off", 0, 0, 0, kOffPicture, kOffPicture, kOffPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes what the previous row stored; the new values then go in before entry, when the
        // pictures are chosen.
        freshInstall();
        storeSwitches(c.sound, c.musicOn, c.vibration);
        startPicker();
        EXPECT_EQ(picture("Sound"), c.soundPicture);
        EXPECT_EQ(picture("Music"), c.musicPicture);
        EXPECT_EQ(picture("Vibration"), c.vibrationPicture);
    }
}

TEST_F(PickerTest, TogglesFlipTheirSwitchAndOnlyTheirSourcesAndWriteNothingUntilTheStoreSaves) {
    using G = game::GlobalVariables;
    struct Case {
        const char* what;
        int storedAll;  // every switch stored as this before entry
        const char* which;
        // A pointer to member lets one loop body check whichever flag the row is about.
        bool G::*flag;
        const char* key;
        const char* musicAfter;
        const char* effectsAfter;
    };
    // Rows stored as 1 start with everything on and rows stored as 0 with everything off, so after
    // one press a single group at most may differ from the rest: "sound off" gives music on and
    // effects off.
    const Case cases[] = {
        {"sound off", 1, "Sound", &G::isSoundOn, game::kSoundKey.data(), "on", "off"},
        {"sound on", 0, "Sound", &G::isSoundOn, game::kSoundKey.data(), "off", "on"},
        {"music off leaves the effects", 1, "Music", &G::isMusicOn, game::kMusicKey.data(), "off", "on"},
        {"music on leaves the effects", 0, "Music", &G::isMusicOn, game::kMusicKey.data(), "on", "off"},
        {"vibration off touches no audio", 1, "Vibration", &G::isVibrationOn, game::kVibrationKey.data(), "on", "on"},
        {"vibration on touches no audio", 0, "Vibration", &G::isVibrationOn, game::kVibrationKey.data(), "off", "off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshInstall();
        storeSwitches(c.storedAll, c.storedAll, c.storedAll);
        startPicker();
        const bool before = c.storedAll == 1;
        const std::string entryMusic = music(), entryEffects = effects();

        pressToggle(c.which);
        EXPECT_EQ(store().*c.flag, !before);
        EXPECT_EQ(picture(c.which), !before ? kOnPicture : kOffPicture);
        EXPECT_EQ(music(), c.musicAfter);
        EXPECT_EQ(effects(), c.effectsAfter);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(prefs().getInt(c.key, -1), c.storedAll) << "written before the store saved";

        pressToggle(c.which);  // a second press returns to the entry state
        EXPECT_EQ(store().*c.flag, before);
        EXPECT_EQ(picture(c.which), before ? kOnPicture : kOffPicture);
        EXPECT_EQ(music(), entryMusic);
        EXPECT_EQ(effects(), entryEffects);

        // Two presses brought the switch back to its entry state; this third one leaves it
        // changed, so the save on pause has a new value to write, such as 0 where 1 was stored.
        pressToggle(c.which);
        e().pauseApp();
        EXPECT_EQ(prefs().getInt(c.key, -1), before ? 0 : 1);
    }
}

TEST_F(PickerTest, TheChosenChaptersTotalShowsAndPlayEntersItsMenu) {
    boot();
    storeChapterStars("christmas", 17);
    storeChapterStars("magicKingdom", 4);
    startPicker();
    EXPECT_EQ(text(kStars), "4/72") << "the first card is focused on entry";

    menu().SetCurrentChapter("christmas");
    EXPECT_EQ(text(kStars), "17/72");
    EXPECT_EQ(store().currentChapterName, "christmas");
    EXPECT_TRUE(e().log().contains("christmas"));
    menu().PlayGameButton();
    // Gives the scene change requested by the direct call a frame to take place.
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "christmas_MainMenu");
}

TEST_F(PickerTest, AnUnknownChapterKeepsTheTextButIsStillMadeCurrent) {
    startPicker();
    menu().SetCurrentChapter("atlantis");
    // The text is still that of the first card, which has no stars stored here; an unknown name
    // does not clear it.
    EXPECT_EQ(text(kStars), "0/72");
    EXPECT_EQ(store().currentChapterName, "atlantis");
    menu().PlayGameButton();
    frames(1);
    // There is no scene for this name, so the picker stays open and the attempt shows in the log
    // only.
    EXPECT_EQ(e().activeSceneName(), "MainMenu");
    EXPECT_TRUE(e().log().contains("atlantis_MainMenu"));
}

TEST_F(PickerTest, PlayEntersWhateverChapterTheStoreHolds) {
    startPicker();
    // Set after entry, since focusing the first card on entry would overwrite it. Play must follow
    // the store, although the first card is still the focused one.
    store().currentChapterName = "casinoClash";  // as another scene may have left it
    press("Canvas/PlayButton");
    EXPECT_EQ(e().activeSceneName(), "casinoClash_MainMenu");
}

// Stepping the carousel chooses the chapter: its total shows and Play enters it.
TEST_F(PickerTest, TheFocusedCardIsTheChosenChapter) {
    boot();
    storeChapterStars("casinoClash", 9);
    startPicker();
    waitSeconds(1);  // the cards slide in and settle on the first
    // Three steps from the first card reach the fourth. The wait of a second outlasts the 0.4 s
    // step lock, which would otherwise swallow the next press.
    for (int i = 0; i < 3; ++i) {
        press("Canvas/NextButton");
        waitSeconds(1);
    }
    EXPECT_EQ(object("Canvas/Carousel/Content/casinoClash").localScale().x, 1.0f);
    EXPECT_EQ(text(kStars), "9/72");
    EXPECT_EQ(store().currentChapterName, "casinoClash");
    press("Canvas/PreviousButton");
    waitSeconds(1);
    EXPECT_EQ(store().currentChapterName, "horrorBasement");
    EXPECT_EQ(text(kStars), "0/72");
    press("Canvas/PlayButton");
    EXPECT_EQ(e().activeSceneName(), "horrorBasement_MainMenu");
}

TEST_F(PickerTest, ShareAndPrivacyPolicyAndTheClickSound) {
    startPicker();
    // Discards the sounds heard so far, so that the count of 2 below covers the share and privacy
    // presses alone.
    takeSounds();
    press("Canvas/ShareButton");
    EXPECT_EQ(e().effects().shares, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.doubletake.game"});
    press("Canvas/PrivacyButton");
    ASSERT_NE(game::AdsManager::Instance(), nullptr);
    EXPECT_EQ(e().effects().linksOpened, std::vector<std::string>{game::AdsManager::Instance()->privacyPolicyLink});
    EXPECT_EQ(count(takeSounds(), kClick), 2);

    pressToggle("Sound");  // off: the click of the next press is silent
    // Drops the clicks made on the way to switching the sound off; only the press after it counts.
    takeSounds();
    press("Canvas/ShareButton");
    EXPECT_EQ(count(takeSounds(), kClick), 0);
}

TEST_F(PickerTest, TheSettingsPanelOpensOverThePickerAndSwallowsItsTaps) {
    startPicker();
    EXPECT_FALSE(isOpen(kSettings));
    press("Canvas/SettingsButton");
    EXPECT_TRUE(isOpen(kSettings));
    // The press lands on the panel lying over the button, so no scene change may follow. The same
    // press after closing does enter the chapter, which shows that the panel was what stopped it.
    press("Canvas/PlayButton");  // under the open panel
    EXPECT_EQ(e().activeSceneName(), "MainMenu");
    press("Canvas/SettingsPanel/Window/CloseButton");
    EXPECT_FALSE(isOpen(kSettings));
    press("Canvas/PlayButton");
    EXPECT_EQ(e().activeSceneName(), "magicKingdom_MainMenu");
}

TEST_F(PickerTest, EnteringThePickerShowsTheBanner) {
    boot();
    prefs().setInt(game::kTutorialMenuDoneKey, 1);  // no first-visit prompt over the chapter menu
    start("StartMenu");
    waitSeconds(1.5);  // the ad manager sets up, then the chapter menu opens
    ASSERT_EQ(e().activeSceneName(), "magicKingdom_MainMenu");
    game::AdsManager* ads = game::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->banner);
    // Hidden first, so that finding it shown at the end can only come from entering the picker.
    ads->HideBanner();
    press("Canvas/LevelSelectMenu/BackButton");  // the chapter menu's way back to the picker
    frames(1);
    EXPECT_EQ(e().activeSceneName(), "MainMenu");
    EXPECT_TRUE(ads->banner->shown());
}

}  // namespace
}  // namespace picker_test
