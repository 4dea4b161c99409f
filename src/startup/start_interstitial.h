#pragma once
// The start-up interstitial: a full-screen ad shown at most once per run, before the menus.
// It is requested 0.5 s after this long-lived component is created (the only place that
// initialises the ad kit); its answer speeds up the intro's bar, and its close ends start-up.
// The intro's bar (StartInterstitialIntro) decides when to show it.
#include <memory>

#include "platform/ads/ad_kit.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"

namespace game {

class StartInterstitial : public dt::ComponentOf<StartInterstitial> {
public:
    static constexpr float kRequestDelay = 0.5f;

    std::shared_ptr<dt::InterstitialAd> startInterstitial;
    // Start-up is still running; false from the hand-over to "StartMenu" for the rest of
    // the run.
    static bool appStart;
    // The ad has loaded and has not closed.
    bool adLoaded = false;

    static StartInterstitial* Instance();

    dt::Routine StartLoad();
    void ShowStartInterstitial();
    // Takes an ad that never reported its close off the screen (the intro's guard).
    void GiveUpStartInterstitial();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::string message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    void onCreated() override;  // survives loads, starts a run's start-up, requests the ad
    static void reflect(dt::TypeBuilder<StartInterstitial>& t);

private:
    static dt::ObjectRef instance;
};

}  // namespace game
