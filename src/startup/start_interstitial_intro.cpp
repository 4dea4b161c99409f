/*
 * Takes the intro scene from its first frame to the loading of "StartMenu". One routine grows the
 * bar, then checks for a loaded ad; a second routine guards a shown ad, while without one the
 * hand-over runs at once. The static step serves both paces: it is the filled share at normal pace
 * and the increment per frame after SpeedUp.
 */
#include "startup/start_interstitial_intro.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "startup/fake_loading.h"
#include "startup/start_interstitial.h"

namespace game {

float StartInterstitialIntro::timeout = 12.5f;
float StartInterstitialIntro::speedupStep = 0.017f;
float StartInterstitialIntro::step = 0;
dt::ObjectRef StartInterstitialIntro::instance;

// Tries the cached reference first; when that yields nothing it searches the engine and caches the
// result. Returns null when no intro is found.
StartInterstitialIntro* StartInterstitialIntro::Instance() {
    if (dt::SceneObject* o = instance.get())
        if (auto* s = o->getComponent<StartInterstitialIntro>()) return s;
    StartInterstitialIntro* found = dt::Engine::current().findByType<StartInterstitialIntro>();
    instance = found ? dt::ObjectRef(&found->object()) : dt::ObjectRef();
    return found;
}

void StartInterstitialIntro::onSceneStart() {
    // Statics outlive the scene, so values left by an earlier intro are reset before the routine
    // starts.
    speedupStep = 0.017f;
    step = 0;
    startRoutine("StartProgressBar");
}

dt::Routine StartInterstitialIntro::StartProgressBar() {
    co_await dt::waitSeconds(kBarDelay);
    const double start = engine().clock().gameTime;
    while (true) {
        dt::Image* bar = progressBar.get();
        const float elapsed = static_cast<float>(engine().clock().gameTime - start);
        // stopTimer is set in the pass that fills the bar, so the hand-over comes one frame after
        // the bar is full.
        if (elapsed > timeout || stopTimer) {
            if (bar) bar->setFillAmount(1);
            HandleStartInterstitial();
            co_return;
        }
        const float current = bar ? bar->fillAmount : 0;
        float fill = 0;
        if (speedUp) {
            // SpeedUp at 5 s finds the bar at 5 / 12.5 = 0.4, and 0.017 a frame fills the rest in
            // 36 frames. The cap makes the last value exactly 1, which the equality test below
            // needs.
            fill = std::min(1.0f, current + step);
        } else {
            step = elapsed / timeout;
            fill = step;
        }
        if (bar) bar->setFillAmount(fill);
        if ((bar ? bar->fillAmount : fill) == 1) stopTimer = true;
        co_await dt::nextFrame();
    }
}

void StartInterstitialIntro::SpeedUp() {
    speedUp = true;
    step = speedupStep;
}

void StartInterstitialIntro::HandleStartInterstitial() {
    StartInterstitial* ad = StartInterstitial::Instance();
    if (ad && ad->adLoaded) {
        interstitialCalled = true;
        if (dt::Image* black = blackBackground.get()) black->setEnabled(true);
        ad->ShowStartInterstitial();
        startRoutine("WaitForStartInterstitialClose");
        return;
    }
    EnableFakeLoadingAndLoadSplash();
}

// The hand-over (StartInterstitial's closed handler) loads "StartMenu", which ends this wait
// with the intro scene. Only time the player spends at the game counts: one who leaves from
// the ad and comes back later finds it still up.
dt::Routine StartInterstitialIntro::WaitForStartInterstitialClose() {
    const double due = engine().clock().foregroundTime + kCloseTimeout;
    // The foreground clock is read again after each wait: if it has moved on only 20 s, the loop
    // waits for the other 40.
    while (engine().clock().foregroundTime < due)
        co_await dt::waitRealSeconds(static_cast<float>(due - engine().clock().foregroundTime));
    // appStart is already false once the hand-over has run, so the guard must not load the menu a
    // second time.
    if (!StartInterstitial::appStart) co_return;
    engine().log().line("StartInterstitialIntro: the start-up interstitial has not reported its close after " +
                        std::to_string(static_cast<int>(kCloseTimeout)) + " s; moving on without it");
    if (StartInterstitial* ad = StartInterstitial::Instance()) ad->GiveUpStartInterstitial();
    EnableFakeLoadingAndLoadSplash();
}

void StartInterstitialIntro::EnableFakeLoadingAndLoadSplash() {
    FakeLoading::showFakeLoading = true;
    StartInterstitial::appStart = false;
    engine().loadScene("StartMenu");
}

// An ad that loaded before the player left the app and came back is not shown.
void StartInterstitialIntro::onAppResumed() {
    StartInterstitial* ad = StartInterstitial::Instance();
    // A shown ad sends the app away too, and the resume can come before its close;
    // interstitialCalled keeps that resume from clearing adLoaded.
    if (ad && ad->adLoaded && !interstitialCalled) ad->adLoaded = false;
}

void StartInterstitialIntro::reflect(dt::TypeBuilder<StartInterstitialIntro>& t) {
    t.field("progressBar", &StartInterstitialIntro::progressBar)
        .field("blackBackground", &StartInterstitialIntro::blackBackground)
        .op("SpeedUp", &StartInterstitialIntro::SpeedUp)
        .op("HandleStartInterstitial", &StartInterstitialIntro::HandleStartInterstitial)
        .op("EnableFakeLoadingAndLoadSplash", &StartInterstitialIntro::EnableFakeLoadingAndLoadSplash)
        .routine("StartProgressBar", &StartInterstitialIntro::StartProgressBar)
        .routine("WaitForStartInterstitialClose", &StartInterstitialIntro::WaitForStartInterstitialClose);
}

}  // namespace game
