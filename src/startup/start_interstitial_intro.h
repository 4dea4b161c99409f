#pragma once
// The intro scene's progress bar. After a 0.2 s wait it fills linearly towards a 12.5 s
// time-out; once the start-up interstitial has loaded or failed it races on by 0.017 of its
// length per frame. When it is full the ad is shown over the black background if it loaded,
// and its close ends start-up; without an ad start-up ends at once: the loading cover is
// armed and "StartMenu" loads.
//
// A shown ad that never reports its close would hold the player here for good: after
// kCloseTimeout seconds the player spent at the game (time away does not count) the intro
// takes it down, logs it and moves on.
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"
#include "platform/ui/image.h"

namespace game {

class StartInterstitialIntro : public dt::ComponentOf<StartInterstitialIntro> {
public:
    static constexpr float kBarDelay = 0.2f;
    static constexpr float kCloseTimeout = 60;

    static float timeout;       // longest time the bar takes, seconds
    static float speedupStep;   // the bar's growth per frame once sped up
    static float step;          // the bar's current growth value
    dt::CompRef<dt::Image> progressBar;
    dt::CompRef<dt::Image> blackBackground;
    bool stopTimer = false;
    bool speedUp = false;
    bool interstitialCalled = false;

    static StartInterstitialIntro* Instance();

    dt::Routine StartProgressBar();
    dt::Routine WaitForStartInterstitialClose();
    void SpeedUp();
    void HandleStartInterstitial();
    void EnableFakeLoadingAndLoadSplash();

    void onSceneStart() override;
    void onAppResumed() override;
    static void reflect(dt::TypeBuilder<StartInterstitialIntro>& t);

private:
    static dt::ObjectRef instance;
};

}  // namespace game
