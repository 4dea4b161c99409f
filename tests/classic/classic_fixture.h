#pragma once
// Set-up of the classic mode tests: the real classic scenes on the headless backend (the
// game fixture's engine, data folder, input and clock), plus what the classic level, its
// game-over panel, the level select and the classic menu show.
#include <string>

#include "../play/game_fixture.h"
#include "classic/game_manager.h"
#include "classic/ui_level_select_manager.h"
#include "classic/ui_main_manager.h"
#include "platform/animation.h"

namespace classic_test {

namespace fs = std::filesystem;

class ClassicFixture : public play_test::GameFixture {
protected:
    static constexpr const char* kPanel = "Canvas/GameOverMenu";
    static constexpr const char* kButtons = "Canvas/GameOverMenu/Window/Buttons";
    static constexpr const char* kNext = "Canvas/GameOverMenu/Window/Buttons/NextButton";
    static constexpr const char* kCrown = "Canvas/GameOverMenu/Window/Crown";
    static constexpr const char* kTitle = "Canvas/GameOverMenu/Window/Title";
    static constexpr const char* kRibbon = "Canvas/GameOverMenu/Window/Ribbon";
    static constexpr const char* kPause = "Canvas/PauseMenu";
    static constexpr const char* kLevelSound = "Canvas/Hud/SoundButton";
    static constexpr const char* kMenuSound = "Canvas/SoundButton";

    // A classic level scene, reached as `--scene N` reaches it.
    dt::Engine& startClassic(int level) { return start(std::to_string(level)); }

    game::GameManager& manager() { return *e().findByType<game::GameManager>(); }
    void runUntilClassicTimeLeft(int seconds) {
        runUntil([&] { return manager().timeLeft() == seconds; });
    }
    void runUntilGameOver() {
        runUntil([&] { return object(kPanel).activeSelf(); });
    }

    // What the level shows.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    std::string sprite(const std::string& path) { return object(path).getComponent<dt::Image>()->sprite.path; }
    static std::string picture(const std::string& name) { return "scenes/classic/art/" + name + ".svg"; }
    dt::Color barColor() { return object("Canvas/Hud/FillBarHolder/FillBar").getComponent<dt::Image>()->color; }
    int litStars() {
        int n = 0;
        for (auto& holder : object("Canvas/GameOverMenu/Window/Stars").children()) n += holder->child(0)->activeSelf();
        return n;
    }
    // Miss markers live in the world at the scene root; hit markers on the marker layer.
    std::vector<dt::SceneObject*> missMarkers() {
        std::vector<dt::SceneObject*> out;
        for (dt::SceneObject* r : e().roots())
            if (r->name() == "MissMarker" && !r->destroyPending()) out.push_back(r);
        return out;
    }
    std::vector<dt::SceneObject*> hitMarkers() {
        std::vector<dt::SceneObject*> out;
        for (auto& c : object("HitCanvas").children())
            if (c->name() != "Templates" && !c->destroyPending()) out.push_back(c.get());
        return out;
    }
    // The animation state a level button last played ("" for none).
    std::string buttonState(const std::string& path) {
        return object(path).getComponent<dt::Animator>()->currentState();
    }
};

}  // namespace classic_test
