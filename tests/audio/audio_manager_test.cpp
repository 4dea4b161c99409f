// The audio manager: the music and sound switches act on its children by index, the stored
// switches take effect when it is created, and a registered manager removes later copies.
#include "../play/game_fixture.h"

namespace play_test {
namespace {

using Audio = GameFixture;

// The six sources' enabled states, child 0 (music) first.
std::vector<bool> sourcesOn(dt::SceneObject& manager) {
    std::vector<bool> out;
    for (auto& c : manager.children()) out.push_back(c->getComponent<dt::AudioSource>()->enabled());
    return out;
}

// A manager built in code with `children` sources, on a live object.
dt::SceneObject& makeManager(dt::Engine& e, const std::string& name, int children) {
    dt::SceneObject* root = e.createObject(name);
    for (int i = 0; i < children; ++i) e.createObject("Source" + std::to_string(i), root)->addComponent<dt::AudioSource>();
    root->addComponent<game::AudioManager>();
    return *root;
}

TEST_F(Audio, SwitchesActOnTheirOwnChildrenOnly) {
    using Op = void (game::AudioManager::*)();
    struct Case { const char* what; std::vector<Op> ops; std::vector<bool> on; };
    const std::vector<Case> cases = {
        {"music off", {&game::AudioManager::MusicOff}, {false, true, true, true, true, true}},
        {"music off, on", {&game::AudioManager::MusicOff, &game::AudioManager::MusicOn}, {true, true, true, true, true, true}},
        {"sound off", {&game::AudioManager::SoundOff}, {true, false, false, false, false, false}},
        {"sound off, music off, sound on", {&game::AudioManager::SoundOff, &game::AudioManager::MusicOff, &game::AudioManager::SoundOn},
         {false, true, true, true, true, true}},
    };
    start("magicKingdomLevel1");
    dt::SceneObject& manager = object("AudioManager");
    auto& audio = *manager.getComponent<game::AudioManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio.MusicOn();
        audio.SoundOn();
        for (Op op : c.ops) (audio.*op)();
        EXPECT_EQ(sourcesOn(manager), c.on);
    }
}

// The switches stored at the time the manager is created take effect, whether the game
// reaches it through the start-up path or starts at a level directly.
TEST_F(Audio, StoredSwitchesTakeEffectAtCreation) {
    struct Case { int music; int sound; std::vector<bool> on; };
    const Case cases[] = {{0, 1, {false, true, true, true, true, true}}, {1, 0, {true, false, false, false, false, false}}};
    for (const Case& c : cases) {
        for (const char* first : {"Intro", "magicKingdomLevel1"}) {
            SCOPED_TRACE(testing::Message() << first << " music " << c.music << " sound " << c.sound);
            freshInstall();
            prefs().setInt("isMusicOn", c.music);
            prefs().setInt("isSoundOn", c.sound);
            start(first);
            runUntil([&] { return e().find("AudioManager") != nullptr; }, 120);
            EXPECT_EQ(sourcesOn(object("AudioManager")), c.on);
        }
    }
}

// The switches are applied once: flags the store changes later do not reach the sources
// until a switch operation is called.
TEST_F(Audio, LaterFlagsDoNotReachTheSources) {
    freshInstall();
    prefs().setInt("isMusicOn", 0);
    start("magicKingdomLevel1");
    store().isMusicOn = true;
    frames(3);
    EXPECT_FALSE(sourcesOn(object("AudioManager"))[0]);
}

// With sound off a find is silent and nothing is queued; after SoundOn the next find sounds.
TEST_F(Audio, SoundOffSilencesFindsUntilSoundOn) {
    startLevel("magicKingdom", 1);
    auto& audio = *object("AudioManager").getComponent<game::AudioManager>();
    audio.SoundOff();
    takeSounds();
    tapDifference("ObjFirst/" + differenceNames()[0]);
    EXPECT_TRUE(takeSounds().empty());

    audio.SoundOn();
    frames(1);
    EXPECT_TRUE(takeSounds().empty()) << "the silenced sound was not queued";
    tapDifference("ObjFirst/" + differenceNames()[1]);
    EXPECT_EQ(takeSounds(), std::vector<std::string>{kFound});
}

TEST_F(Audio, ManagerWithOnlyTheMusicChild) {
    start("magicKingdomLevel1");
    dt::SceneObject& small = makeManager(e(), "SmallAudio", 1);
    auto& audio = *small.getComponent<game::AudioManager>();
    audio.SoundOff();
    audio.SoundOn();
    audio.SoundOff();
    audio.PlayCorrectHitSound();
    audio.PlayClockTickingSound();
    EXPECT_EQ(sourcesOn(small), std::vector<bool>{true});
}

// A manager created while another is registered through Instance removes its own object at
// the end of that frame; one created while none is registered stays.
TEST_F(Audio, SecondManager) {
    for (bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "first registered" : "none registered");
        freshInstall();
        start("magicKingdomLevel1");
        game::AudioManager* first = object("AudioManager").getComponent<game::AudioManager>();
        if (registered) {
            EXPECT_EQ(game::AudioManager::Instance(), first);
        }
        makeManager(e(), "SecondAudio", 6);
        EXPECT_NE(e().find("SecondAudio"), nullptr) << "removal waits for the end of the frame";
        frames(1);
        EXPECT_EQ(e().find("SecondAudio") != nullptr, !registered);
        EXPECT_NE(e().find("AudioManager"), nullptr);
    }
}

}  // namespace
}  // namespace play_test
