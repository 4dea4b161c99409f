// A controller plugged in while the game runs, through SDL's own device and controller events
// (a virtual controller stands in for the hardware): it moves the focus and presses buttons
// in the window's input loop, stops when pulled out, and works again when plugged back in.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/catalogue.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/sdl/sdl_app.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/ui_focus.h"
#include "test_pictures.h"

namespace {

class PluggedController {
public:
    PluggedController() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
    }
    ~PluggedController() { unplug(); }
    bool ok() const { return joystick_ != nullptr; }
    void set(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0); }
    void unplug() {
        if (joystick_) SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        index_ = -1;
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

class GamepadHotplug : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy video driver: a real SDL window and event loop without a display. Its
        // window never has the keyboard focus, which SDL needs before it passes controller
        // input on unless told otherwise.
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        dt::registerEngineComponents();
        dt::WindowOptions window;
        window.width = 960;
        window.height = 540;
        window.softwareRenderer = true;
        window.vsync = false;
        std::string error;
        auto backend = dt::makeSdlBackend(window, &error);
        ASSERT_NE(backend, nullptr) << error;
        dt::EngineConfig config;
        config.contentRoots = {std::string(DT_TEST_FIXTURES) + "/window"};
        config.dataDir = tmp_.file("data");
        engine_ = std::make_unique<dt::Engine>(std::move(config), std::move(backend));
        engine_->log().setEcho(false);
        engine_->catalogue() = dt::Catalogue::load(std::string(DT_TEST_FIXTURES) + "/window/catalogue.json");
        engine_->loadSceneNow("WindowSmoke");
        frames(2);
    }
    void TearDown() override { engine_.reset(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame();
    }
    // A press and release, a frame each, as a player's thumb makes them.
    void press(PluggedController& pad, SDL_GameControllerButton b) {
        pad.set(b, true);
        frames(1);
        pad.set(b, false);
        frames(2);
    }
    bool opened(const char* cover) { return engine_->find(cover)->getComponent<dt::PanelGroup>()->alpha == 1; }
    std::string focused() {
        const dt::SceneObject* o = dt::ui::focusedObject(*engine_);
        return o ? o->name() : "none";
    }
    int logged(const std::string& fragment) const {
        int n = 0;
        for (const std::string& line : engine_->log().lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    TempFolder tmp_;
    std::unique_ptr<dt::Engine> engine_;
};

}  // namespace

TEST_F(GamepadHotplug, APadPluggedInDuringPlayWorksUntilPulledAndAgainWhenBack) {
    {
        PluggedController pad;
        ASSERT_TRUE(pad.ok()) << SDL_GetError();
        frames(2);
        EXPECT_EQ(logged("gamepad: connected test pad"), 1);
        // The first push shows the ring, the next moves it; A presses what it is on.
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(focused(), "ToggleButton");
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(focused(), "BackButton");
        press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
        press(pad, SDL_CONTROLLER_BUTTON_A);
        EXPECT_TRUE(opened("Canvas/Cover"));
        EXPECT_FALSE(opened("Canvas/BackCover"));
    }
    frames(2);
    EXPECT_EQ(logged("gamepad: disconnected"), 1);

    PluggedController again;
    ASSERT_TRUE(again.ok()) << SDL_GetError();
    frames(2);
    EXPECT_EQ(logged("gamepad: connected test pad"), 2);
    press(again, SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(opened("Canvas/BackCover")) << "B pressed the scene's back control";
}
