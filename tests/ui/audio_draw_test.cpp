// Audio sources through the backend, and the draw list the renderer and hit-tests share.
#include <map>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace dt::uitest {
namespace {

// A headless backend whose voices play until stopped.
class VoiceBackend : public HeadlessBackend {
public:
    // Maps a voice to its clip's path; a voice counts as playing exactly while it has an entry
    // here.
    std::map<int, std::string> playing;
    // Counts up and is never reset, so a stopped voice's number is not handed out again and cannot
    // be mistaken for a newer one.
    int next = 1;
    // Ignores the two unnamed arguments, so a voice ends only through stop() and tests need not
    // wait for a sound to run out.
    int play(const AudioClip& clip, bool, float) override {
        playing[next] = clip.path;
        return next++;
    }
    // Stopping a voice that has no entry does nothing.
    void stop(int voice) override { playing.erase(voice); }
    bool isPlaying(int voice) const override { return playing.count(voice) > 0; }
};

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        registerEngineComponents();
        engine.log().setEcho(false);
    }
    // Declared before the engine because members are initialised in that order and the engine's
    // initialiser uses this pointer. The engine owns the backend; this pointer only looks into it
    // and is valid while the engine lives.
    VoiceBackend* backend = new VoiceBackend;
    Engine engine{EngineConfig{}, std::unique_ptr<Backend>(backend)};
};

TEST_F(AudioTest, SourcesPlayWhileEnabledAndFallSilentWhenDisabled) {
    SceneObject* manager = engine.createObject("AudioManager");
    SceneObject* click = engine.createObject("Click", manager);
    AudioSource* src = click->addComponent<AudioSource>();
    src->clip.path = "sounds/click.wav";

    src->play();
    EXPECT_TRUE(src->isPlaying());
    src->play();  // playing again restarts: still one voice
    EXPECT_EQ(backend->playing.size(), 1u);
    // Each accepted play adds the object's path from its root, so the restart is recorded a second
    // time although only one voice remains.
    EXPECT_EQ(engine.effects().soundsPlayed, (std::vector<std::string>{"AudioManager/Click", "AudioManager/Click"}));

    src->setEnabled(false);  // the sound switch turned off
    EXPECT_FALSE(src->isPlaying());
    src->play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(engine.effects().soundsPlayed.size(), 2u);  // a silent request is not a play
    src->setEnabled(true);
    src->play();
    EXPECT_TRUE(src->isPlaying());
    // Switching off the parent silences the source on the child, whose own active flag is
    // untouched.
    manager->setActive(false);
    EXPECT_TRUE(backend->playing.empty());
}

TEST_F(AudioTest, MusicPlaysEachTimeItsSourceIsEnabled) {
    SceneObject* music = engine.createObject("Music");
    // Inactive before the source is added, so the flags can be set without starting a sound.
    music->setActive(false);
    AudioSource* src = music->addComponent<AudioSource>();
    src->playOnEnable = true;
    src->loop = true;
    EXPECT_TRUE(engine.effects().soundsPlayed.empty());
    music->setActive(true);
    EXPECT_TRUE(src->isPlaying());
    src->setEnabled(false);
    src->setEnabled(true);
    // One play from activating the object and one from enabling the component again.
    EXPECT_EQ(engine.effects().soundsPlayed.size(), 2u);
    engine.destroy(music);
    engine.frame();
    EXPECT_TRUE(backend->playing.empty());
}

TEST_F(UiTest, TheDrawListPutsTheWorldFirstThenCanvasesBySortOrder) {
    SceneObject* cam = engine.createObject("Main Camera");
    cam->addComponent<Camera>();
    // Created before the other canvas but with the higher sort order, so the order of creation
    // alone would give the wrong list.
    SceneObject* overlay = canvas("Overlay", 5);  // first in the hierarchy, drawn last
    image(box(overlay, "Curtain", {0, 0}, {10, 10}));
    SceneObject* main = canvas("Canvas", 0);
    SceneObject* hud = box(main, "Hud", {0, 0}, {400, 400});
    hud->addComponent<PanelGroup>()->alpha = 0.5f;
    SceneObject* bar = box(hud, "Bar", {0, 0}, {100, 100});
    bar->addComponent<PanelGroup>()->alpha = 0.5f;
    image(bar)->color = {1, 1, 1, 0.8f};
    bar->addComponent<Text>();
    // A disabled image, like the inactive object below, must leave no item in the list. Hud has no
    // graphic of its own and adds none either, yet its alpha still reaches Bar.
    image(box(hud, "Off", {0, 0}, {10, 10}))->setEnabled(false);
    SceneObject* gone = box(hud, "Gone", {0, 0}, {10, 10});
    image(gone);
    gone->setActive(false);
    SceneObject* left = engine.createObject("Left");
    left->setLocalPosition({1, 1, 0});
    SpriteRenderer* picture = left->addComponent<SpriteRenderer>();
    picture->size = {2, 1};

    const std::vector<DrawItem> list = buildDrawList(engine);
    std::vector<std::string> order;
    for (const DrawItem& d : list) order.push_back(d.object->name() + (d.kind == DrawItem::Text ? ":text" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"Left", "Bar", "Bar:text", "Curtain"}));

    // 100 screen pixels per world unit; world y runs up, screen y down.
    const Rect world = list[0].screenRect;
    // The picture is centred on (1, 1) and is 2 by 1 units, so it spans x 0..2 and y 0.5..1.5.
    // From the screen centre (960, 540) its left edge is at 960 and its top at 540 - 150 = 390.
    EXPECT_NEAR(world.x, 960, 1e-3);
    EXPECT_NEAR(world.y, 390, 1e-3);
    EXPECT_NEAR(world.w, 200, 1e-3);
    EXPECT_NEAR(world.h, 100, 1e-3);
    EXPECT_NEAR(list[1].color.a, 0.2f, 1e-6);  // 0.8 x 0.5 x 0.5
    // A box of 100 by 100 around the screen centre: 960 - 50 and 540 - 50.
    EXPECT_EQ(list[1].screenRect, (Rect{910, 490, 100, 100}));
}

}  // namespace
}  // namespace dt::uitest
