#pragma once
// Shared set-up of the level-play, progress and audio tests: the real game content on the
// headless backend, a fresh data folder per test, and the few moves a player makes (tap a
// screen or world point, press a UI object, wait game seconds) plus what a player sees
// (texts, panels, markers, sounds) and what the store holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "app/content_roots.h"
#include "audio/audio_manager.h"
#include "game/register_game.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/catalogue.h"
#include "platform/collider.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "play/game_controller.h"
#include "progress/global_variables.h"
#include "progress/pref_keys.h"

namespace play_test {

namespace fs = std::filesystem;

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGameComponents();
        dataDir = scratch_.path();
    }
    void TearDown() override { engine_.reset(); }

    // --- engine -----------------------------------------------------------------------------
    // A new engine on this test's data folder (a previous one is shut down first, as an app
    // restart would), with the game's catalogue, not yet in any scene.
    bool booted() const { return engine_ != nullptr; }
    // Stores the three switches' raw values as an earlier run would have left them; an
    // absent value leaves that key unwritten.
    void storeSwitches(std::optional<int> sound, std::optional<int> music, std::optional<int> vibration) {
        if (sound) prefs().setInt(game::kSoundKey, *sound);
        if (music) prefs().setInt(game::kMusicKey, *music);
        if (vibration) prefs().setInt(game::kVibrationKey, *vibration);
    }
    dt::Engine& boot() {
        engine_.reset();
        soundMark_ = 0;
        dt::EngineConfig config;
        config.contentRoots = app::contentRoots({});
        config.contentRoots.push_back(fs::path(__FILE__).parent_path().string());  // test scenes
        config.dataDir = dataDir.string();
        engine_ = std::make_unique<dt::Engine>(std::move(config), std::make_unique<dt::HeadlessBackend>());
        engine_->log().setEcho(false);
        if (engine_->catalogue().entries().empty())
            engine_->catalogue() = dt::Catalogue::load(engine_->resolveContent("catalogue.json"));
        return *engine_;
    }
    // A new engine on an emptied data folder: a fresh install.
    dt::Engine& freshInstall() {
        engine_.reset();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dataDir, ec)) fs::remove_all(entry.path(), ec);
        return boot();
    }
    // Starts at a scene the way `--scene NAME` does, then runs its first frame.
    dt::Engine& start(const std::string& scene) {
        if (!engine_) boot();
        engine_->startAt(scene);
        frames(1);
        return *engine_;
    }
    // A level scene with the tutorial already seen, so the countdown runs at once.
    dt::Engine& startLevel(const std::string& chapter, int level) {
        if (!engine_) boot();
        prefs().setInt("isTutorialGameDone", 1);
        return start(chapter + "Level" + std::to_string(level));
    }
    dt::Engine& e() { return *engine_; }
    dt::PrefStore& prefs() { return engine_->prefs(); }
    // Stores level stars from level 1 on (3 each, the rest on the last) summing to `stars`.
    void storeLevelStars(const std::string& chapter, int stars) {
        for (int level = 1; stars > 0; ++level, stars -= 3)
            prefs().setInt(chapter + "LevelStars" + std::to_string(level), std::min(stars, 3));
    }
    // A chapter's total as the game keeps it: the total key and level stars that sum to it.
    void storeChapterStars(const std::string& chapter, int total) {
        storeLevelStars(chapter, total);
        prefs().setInt(chapter + "TotalStars", total);
    }

    // --- time -------------------------------------------------------------------------------
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->frame(dt::HeadlessBackend::kFrameSeconds);
    }
    void waitSeconds(double s) { frames(static_cast<int>(std::lround(s * 60))); }
    // Runs frames until `done` holds; fails the test after `limit` frames.
    void runUntil(const std::function<bool()>& done, int limit = 60 * 400) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        ASSERT_TRUE(done()) << "condition not reached in " << limit << " frames";
    }
    // Runs until the countdown shows exactly `seconds` left.
    void runUntilTimeLeft(float seconds) {
        runUntil([&] { return controller().timeLeft() == seconds; });
    }

    // --- input ------------------------------------------------------------------------------
    // A press of the primary pointer at a screen point, released the next frame.
    void tapScreen(dt::Vec2 screen) {
        dt::InputState& in = engine_->injectInput();
        in.primaryPosition = screen;
        in.primaryFingerId = -1;
        in.primaryDown = in.primaryHeld = true;
        frames(1);
        in.primaryHeld = false;
        in.primaryUp = true;
        frames(1);
    }
    void tapWorld(dt::Vec2 world) { tapScreen(engine_->mainCamera()->worldToScreen(dt::Vec3(world))); }
    // Taps the centre of a difference object's collider ("ObjFirst/Diff03").
    void tapDifference(const std::string& path) { tapWorld(collider(path).worldBox().center()); }
    void press(const std::string& path) {
        dt::SceneObject* o = engine_->find(path);
        ASSERT_NE(o, nullptr) << path;
        tapScreen(engine_->uiObjectScreenCenter(*o));
    }
    void backKey() {
        engine_->injectInput().backPressed = true;
        frames(1);
    }

    // --- what the player sees ---------------------------------------------------------------
    game::GameController& controller() { return *engine_->findByType<game::GameController>(); }
    game::GlobalVariables& store() { return *engine_->findByType<game::GlobalVariables>(); }
    dt::SceneObject& object(const std::string& path) {
        dt::SceneObject* o = engine_->find(path);
        if (!o) throw std::runtime_error("no scene object " + path);
        return *o;
    }
    std::string text(const std::string& path) { return object(path).getComponent<dt::Text>()->text; }
    dt::PanelGroup& panel(const std::string& path) { return *object(path).getComponent<dt::PanelGroup>(); }
    bool isOpen(const std::string& path) {
        dt::PanelGroup& p = panel(path);
        return p.alpha == 1 && p.blocksInput;
    }
    dt::BoxCollider2D& collider(const std::string& path) { return *object(path).getComponent<dt::BoxCollider2D>(); }
    std::vector<std::string> differenceNames() {
        std::vector<std::string> out;
        for (auto& c : object("ObjFirst").children()) out.push_back(c->name());
        return out;
    }
    // Markers on the marker layer (copies of the templates), by template kind.
    std::vector<dt::SceneObject*> markers(bool hits) {
        std::vector<dt::SceneObject*> out;
        for (auto& c : object("Main Camera/HitCanvas").children()) {
            if (c->name() == "Templates" || c->destroyPending()) continue;
            const bool isMiss = c->getComponent(std::string_view("MissClick")) != nullptr;
            if (isMiss != hits) out.push_back(c.get());
        }
        return out;
    }
    // The world point a marker sits over.
    dt::Vec2 markerWorld(const dt::SceneObject& marker) {
        return engine_->mainCamera()->screenToWorld(engine_->uiObjectScreenCenter(marker)).xy();
    }
    // Sounds played since the previous call, by audio object path.
    std::vector<std::string> takeSounds() {
        const dt::SideEffects& fx = engine_->effects();
        const std::size_t from = soundMark_ > fx.soundsForgotten ? soundMark_ - fx.soundsForgotten : 0;
        std::vector<std::string> out(fx.soundsPlayed.begin() + static_cast<long>(std::min(from, fx.soundsPlayed.size())),
                                     fx.soundsPlayed.end());
        soundMark_ = fx.soundsRecorded();
        return out;
    }
    static int count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    // Finds every difference but the last, fast, at the start of a level.
    void findAllButLast() {
        auto names = differenceNames();
        for (std::size_t i = 0; i + 1 < names.size(); ++i) tapDifference("ObjFirst/" + names[i]);
    }
    std::string lastDifference() { return "ObjFirst/" + differenceNames().back(); }

    ScratchDir scratch_{"play"};
    fs::path dataDir;
    static constexpr const char* kFound = "AudioManager/CorrectHit";
    static constexpr const char* kMissed = "AudioManager/MissedHit";
    static constexpr const char* kStar = "AudioManager/StarCollected";
    static constexpr const char* kTick = "AudioManager/ClockTicking";

private:
    std::unique_ptr<dt::Engine> engine_;
    std::size_t soundMark_ = 0;
};

// A point on the left picture with no difference under it, nor at its twin's place.
inline dt::Vec2 emptyPoint(dt::Engine& e) {
    for (float y = -3.9f; y < 5.0f; y += 0.37f)
        for (float x = -9.3f; x < -0.3f; x += 0.41f)
            if (!dt::overlapPoint(e, {x, y}) && !dt::overlapPoint(e, {x + 9.6f, y})) return {x, y};
    ADD_FAILURE() << "no empty point on the pictures";
    return {};
}

inline bool near(dt::Vec2 a, dt::Vec2 b, float eps = 0.02f) {
    return std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps;
}

}  // namespace play_test
