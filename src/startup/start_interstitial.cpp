/*
 * Requests one interstitial at start-up and passes its outcome to the intro. Creation starts a
 * routine that waits, initializes the ad kit, subscribes the handlers and then loads the ad. A
 * loaded or failed ad tells the intro to speed up, and a closed one tells it to move on to the
 * splash; all three signals are sent only while appStart is true.
 */
#include "startup/start_interstitial.h"

#include "ads/ads_manager.h"
#include "platform/engine.h"
#include "startup/start_interstitial_intro.h"

namespace game {

bool StartInterstitial::appStart = true;
dt::ObjectRef StartInterstitial::instance;

// Searches the engine again only when the cached object or its component is gone.
StartInterstitial* StartInterstitial::Instance() {
    if (dt::SceneObject* o = instance.get())
        if (auto* s = o->getComponent<StartInterstitial>()) return s;
    StartInterstitial* found = dt::Engine::current().findByType<StartInterstitial>();
    instance = found ? dt::ObjectRef(&found->object()) : dt::ObjectRef();
    return found;
}

// One StartInterstitial exists per run, made with the intro scene: its creation is where a
// run's start-up begins.
void StartInterstitial::onCreated() {
    appStart = true;
    engine().keepAcrossLoads(&object());
    startRoutine("StartLoad");
}

dt::Routine StartInterstitial::StartLoad() {
    co_await dt::waitSeconds(kRequestDelay);
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine().log().line("StartInterstitial: no AdsManager is loaded; no start-up interstitial");
        co_return;
    }
    dt::AdKit& kit = dt::adKit();
    kit.initialize(ads->adMobAppID);
    startInterstitial = kit.createInterstitial(ads->startInterstitalAdMobId);
    // The handlers are attached before loadAd, so even an immediate answer reaches them.
    startInterstitial->onAdLoaded.subscribe(dt::handlerOf(*this, &StartInterstitial::HandleOnAdLoaded));
    startInterstitial->onAdFailedToLoad.subscribe(dt::handlerOf(*this, &StartInterstitial::HandleOnAdFailedToLoad));
    startInterstitial->onAdOpening.subscribe(dt::handlerOf(*this, &StartInterstitial::HandleOnAdOpened));
    startInterstitial->onAdClosed.subscribe(dt::handlerOf(*this, &StartInterstitial::HandleOnAdClosed));
    startInterstitial->loadAd(dt::AdRequest{});
}

void StartInterstitial::ShowStartInterstitial() {
    // The ad is null until StartLoad has passed its delay and found an AdsManager, so an earlier
    // call shows nothing.
    if (appStart && startInterstitial) startInterstitial->show();
}

void StartInterstitial::GiveUpStartInterstitial() {
    if (startInterstitial) startInterstitial->destroy();
    adLoaded = false;
}

// After start-up a late answer only marks the ad loaded; it is never shown then.
void StartInterstitial::HandleOnAdLoaded() {
    adLoaded = true;
    if (appStart)
        if (StartInterstitialIntro* intro = StartInterstitialIntro::Instance()) intro->SpeedUp();
}

// A failure speeds the intro up just as a success does, because there is no ad left to wait for.
void StartInterstitial::HandleOnAdFailedToLoad(std::string) {
    if (appStart)
        if (StartInterstitialIntro* intro = StartInterstitialIntro::Instance()) intro->SpeedUp();
}

void StartInterstitial::HandleOnAdOpened() {}

void StartInterstitial::HandleOnAdClosed() {
    adLoaded = false;
    if (appStart)
        if (StartInterstitialIntro* intro = StartInterstitialIntro::Instance()) intro->EnableFakeLoadingAndLoadSplash();
}

void StartInterstitial::reflect(dt::TypeBuilder<StartInterstitial>& t) {
    t.op("ShowStartInterstitial", &StartInterstitial::ShowStartInterstitial).routine("StartLoad", &StartInterstitial::StartLoad);
}

}  // namespace game
