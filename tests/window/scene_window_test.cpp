// The window's engine-side pieces on the fixture scene, headless: which control the back key
// presses, and the screenshot drawn without a display.
#include <gtest/gtest.h>

#include "platform/catalogue.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/registry.h"
#include "platform/ui/ui_focus.h"
#include "platform/sdl/offscreen_render.h"
#include "platform/ui/button.h"
#include "test_pictures.h"

namespace {

// Loads the WindowSmoke fixture into an engine with a headless backend, afresh for each test, so
// objects created or switched off in one test do not reach another.
class FixtureScene : public ::testing::Test {
protected:
    // The comma expression registers the component types before the engine is constructed, and
    // passes on only the result of config().
    FixtureScene() : engine((dt::registerEngineComponents(), config()), std::make_unique<dt::HeadlessBackend>()) {
        engine.log().setEcho(false);
        engine.catalogue() = dt::Catalogue::load(std::string(DT_TEST_FIXTURES) + "/window/catalogue.json");
        engine.loadSceneNow("WindowSmoke");
        // One frame runs before each test body, so the tests start from a scene that has been
        // through an update.
        engine.frame();
    }
    dt::EngineConfig config() {
        dt::EngineConfig c;
        c.contentRoots = {std::string(DT_TEST_FIXTURES) + "/window"};
        // The engine's data goes into the temporary folder, not into the fixtures.
        c.dataDir = tmp.file("data");
        return c;
    }
    // The Button component matters: an object with the right name alone does not count as a
    // control.
    dt::SceneObject* buttonNamed(const std::string& name, dt::SceneObject* parent) {
        dt::SceneObject* o = engine.createObject(name, parent);
        o->addComponent<dt::Button>();
        return o;
    }

    // Must be declared before engine: members are built in this order, and config() reads tmp
    // while engine is being constructed. It also means the folder outlives the engine.
    TempFolder tmp;
    dt::Engine engine;
};

}  // namespace

TEST_F(FixtureScene, BackKeyPressesTheScenesBackControlThenItsPauseControl) {
    dt::SceneObject* back = engine.find("Canvas/BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dt::findBackControl(engine), back);

    // A long-lived object of that name is not the scene's control.
    dt::SceneObject* keeper = buttonNamed("BackButton", nullptr);
    // From here two active buttons share the name, and the one kept across loads has to be passed
    // over.
    engine.keepAcrossLoads(keeper);
    EXPECT_EQ(dt::findBackControl(engine), back);

    // Without an active back control, the pause control; without either, nothing.
    dt::SceneObject* pause = buttonNamed("PauseButton", engine.find("Canvas"));
    // Both controls are active until this line; switching off the back control is what lets the
    // pause control be found.
    back->setActive(false);
    EXPECT_EQ(dt::findBackControl(engine), pause);
    pause->setActive(false);
    EXPECT_EQ(dt::findBackControl(engine), nullptr);
    // A "BackButton" without a Button is not a control.
    engine.createObject("BackButton", engine.find("Canvas"));
    EXPECT_EQ(dt::findBackControl(engine), nullptr);
}

TEST_F(FixtureScene, ScreenshotWithoutADisplayLetterboxesTheFrame) {
    const std::string file = tmp.file("shot.png");
    std::string error;
    ASSERT_TRUE(dt::renderFrameToPng(engine, file, 960, 720, &error)) << error;
    SDL_Surface* raw = IMG_Load(file.c_str());
    ASSERT_NE(raw, nullptr);
    // The PNG may load in another pixel layout; converting it makes each pixel one 32-bit ARGB
    // word, as the reader below expects.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    auto at = [&](int x, int y) {
        // The pitch is in bytes, so the row is found with a byte pointer before x counts in words.
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
        // Alpha is set to 255 here, so these checks compare colour only.
        return Rgba{int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), 255};
    };
    EXPECT_EQ(s->w, 960);
    EXPECT_EQ(s->h, 720);
    // A 16:9 picture in 960x720 is 960x540 with bars of 90 rows, so row 40 is bar and row 140 is
    // picture.
    EXPECT_EQ(at(480, 40), (Rgba{0, 0, 0, 255})) << "bar above";
    EXPECT_EQ(at(480, 140), (Rgba{48, 56, 72, 255})) << "camera background";
    EXPECT_EQ(at(240, 360), (Rgba{224, 32, 32, 255})) << "panel";
    EXPECT_EQ(at(605, 285), (Rgba{32, 192, 64, 255})) << "button";
    SDL_FreeSurface(s);
}

TEST_F(FixtureScene, ScreenshotFailuresSayWhy) {
    struct Case {
        std::string file;
        int w, h;
        const char* mentions;
    } cases[] = {
        {tmp.file("a.png"), 0, 720, "size must be positive"},
        {tmp.file("b.png"), 960, -1, "size must be positive"},
        {tmp.file("no/such/folder/c.png"), 320, 180, "no/such/folder/c.png"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(dt::renderFrameToPng(engine, c.file, c.w, c.h, &error));
        // A bad size must be named as such, and a file that cannot be written must be named by its
        // path.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
