/*
 * Raises a cover when the app is paused and takes it down again by one of two timers. At time
 * scale 1 the pause itself schedules a removal in game time; at any other scale the resume starts
 * a routine that counts real time. SetShowFakeLoading arms the cover and can replace the scheduled
 * removal, while each scene load moves the visuals in front of the new main camera. The static
 * flag is shared by the whole run, and until it is set a pause does nothing.
 */
#include "startup/fake_loading.h"

#include <charconv>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"

namespace game {

bool FakeLoading::showFakeLoading = false;
int FakeLoading::fakeLoadingRemovalTimer = 1;
dt::ObjectRef FakeLoading::instance;

namespace {
constexpr const char* kRemoval = "DisableFakeLoadingPopup";
}

// The cached reference is tried first. If its object or component is gone, the engine is searched
// and the result is cached, even when nothing was found.
FakeLoading* FakeLoading::Instance() {
    if (dt::SceneObject* o = instance.get())
        if (auto* f = o->getComponent<FakeLoading>()) return f;
    FakeLoading* found = dt::Engine::current().findByType<FakeLoading>();
    instance = found ? dt::ObjectRef(&found->object()) : dt::ObjectRef();
    return found;
}

dt::SceneObject* FakeLoading::overlayRoot() const { return object().child(0); }

bool FakeLoading::overlayShown() const {
    dt::SceneObject* root = overlayRoot();
    return root && root->activeSelf();
}

// One FakeLoading exists per run, made with the intro scene: its creation is where a run's
// overlay starts unarmed.
void FakeLoading::onCreated() {
    showFakeLoading = false;
    engine().keepAcrossLoads(&object());
}

void FakeLoading::onEnabled() { hearsSceneLoads_ = true; }
void FakeLoading::onDisabled() { hearsSceneLoads_ = false; }

void FakeLoading::onSceneLoaded(const std::string&) {
    if (hearsSceneLoads_) placeInFrontOfCamera();
}

void FakeLoading::placeInFrontOfCamera() {
    dt::SceneObject* root = overlayRoot();
    dt::SceneObject* first = root ? root->child(0) : nullptr;
    dt::SceneObject* second = root ? root->child(1) : nullptr;
    if (!first || !second) {
        engine().log().line(object().path() + ": FakeLoading needs an overlay root with two visuals as its first child");
        return;
    }
    const dt::Camera* camera = engine().mainCamera();
    if (!camera) {
        engine().log().line("FakeLoading: scene \"" + engine().activeSceneName() +
                            "\" has no main camera; the loading cover stays where it was");
        return;
    }
    const float z = camera->object().worldPosition().z + 1;
    // The first visual's depth stands for both, since they are always moved together here. With
    // the camera at z -10 both go to (0, 0, -9).
    if (first->worldPosition().z == z) return;
    second->setWorldPosition({0, 0, z});
    first->setWorldPosition({0, 0, z});
}

void FakeLoading::onAppPaused() {
    if (!showFakeLoading) return;
    // A removal left over from an earlier pause would otherwise take this new cover down too soon.
    cancelInvoke(kRemoval);
    if (dt::SceneObject* root = overlayRoot()) root->setActive(true);
    // Game time stands still in the background, so this removal comes about 1 s after the
    // return. At any other time scale the return starts a real-time removal instead.
    if (engine().timeScale() == 1) invoke(kRemoval, static_cast<float>(fakeLoadingRemovalTimer));
}

void FakeLoading::onAppResumed() {
    if (engine().timeScale() != 1) startRoutine("RemoveTimerWithZeroTimeScale");
}

dt::Routine FakeLoading::RemoveTimerWithZeroTimeScale() {
    // Real time runs on while game time is stopped, so the wait ends even at time scale 0.
    const double deadline = engine().clock().realTime + fakeLoadingRemovalTimer;
    while (engine().clock().realTime < deadline) co_await dt::nextFrame();
    // The cover may have been removed during the wait, or never raised because the flag was unset.
    if (overlayShown()) DisableFakeLoadingPopup();
}

void FakeLoading::SetShowFakeLoading(std::string message) {
    showFakeLoading = true;
    // The flag is set before this check, so a call made while the cover is down still lets the
    // next pause raise it.
    if (!overlayShown()) return;
    cancelInvoke(kRemoval);
    if (message.empty()) {
        DisableFakeLoadingPopup();
        return;
    }
    double seconds = 0;
    const char* end = message.data() + message.size();
    auto [p, ec] = std::from_chars(message.data(), end, seconds);
    // The whole text has to be a finite number: "1.5" passes, "1.5s" stops before the end and
    // "inf" fails the last test.
    if (ec != std::errc() || p != end || !std::isfinite(seconds)) {
        engine().log().line("FakeLoading.SetShowFakeLoading: \"" + message +
                            "\" is not a number of seconds; the loading cover stays until its next removal");
        return;
    }
    invoke(kRemoval, static_cast<float>(seconds));
}

void FakeLoading::DisableFakeLoadingPopup() {
    if (dt::SceneObject* root = overlayRoot()) root->setActive(false);
}

void FakeLoading::ActivateFakeLoading(bool status) {
    if (dt::SceneObject* root = overlayRoot()) root->setActive(status);
}

void FakeLoading::reflect(dt::TypeBuilder<FakeLoading>& t) {
    t.op("SetShowFakeLoading", &FakeLoading::SetShowFakeLoading)
        .op("DisableFakeLoadingPopup", &FakeLoading::DisableFakeLoadingPopup)
        .op("ActivateFakeLoading", &FakeLoading::ActivateFakeLoading)
        .routine("RemoveTimerWithZeroTimeScale", &FakeLoading::RemoveTimerWithZeroTimeScale);
}

}  // namespace game
