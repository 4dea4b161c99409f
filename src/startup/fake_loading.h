#pragma once
// The loading cover: a long-lived full-screen overlay that, once start-up is over, covers the
// screen whenever the app goes to the background (which a full-screen ad also does) and
// goes away a moment after the app returns: 1 s of game time, or of real time when the game
// has stopped time (a level's pause or get-hint panel). An ad's close takes it away at once.
//
// Scene layout: the component's object has the overlay root as its first child, visible
// exactly when active; that root's first two children are the visuals, kept one unit in
// front of each scene's main camera.
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"

namespace game {

class FakeLoading : public dt::ComponentOf<FakeLoading> {
public:
    // Whether a move to the background raises the overlay; armed once per run, at the end
    // of start-up or by the first SetShowFakeLoading, and never disarmed.
    static bool showFakeLoading;
    // Whole seconds the overlay stays after the app returns.
    static int fakeLoadingRemovalTimer;

    static FakeLoading* Instance();

    // Arms the overlay; when it is up, removes it now (empty text) or after that many
    // seconds of game time (a decimal number), replacing any removal pending.
    void SetShowFakeLoading(std::string message);
    void DisableFakeLoadingPopup();
    void ActivateFakeLoading(bool status);
    dt::Routine RemoveTimerWithZeroTimeScale();

    bool overlayShown() const;

    void onCreated() override;  // survives loads; a new run starts unarmed
    void onEnabled() override;
    void onDisabled() override;
    void onSceneLoaded(const std::string& sceneName) override;
    void onAppPaused() override;
    void onAppResumed() override;
    static void reflect(dt::TypeBuilder<FakeLoading>& t);

private:
    dt::SceneObject* overlayRoot() const;
    void placeInFrontOfCamera();

    bool hearsSceneLoads_ = false;
    static dt::ObjectRef instance;
};

}  // namespace game
