// AdsManager: the single instance, its creation and initialisation, and the banner.
#include "ads/ads_manager.h"

#include "platform/engine.h"
#include "progress/global_variables.h"

namespace game {

dt::ObjectRef AdsManager::instance;

// Answers from the cached reference while it still leads to an object that carries an AdsManager.
// Otherwise it searches the engine and caches the result. A failed search stores an empty
// reference, so the next call searches again instead of trusting a stale one.
AdsManager* AdsManager::Instance() {
    if (dt::SceneObject* o = instance.get())
        if (auto* a = o->getComponent<AdsManager>()) return a;
    AdsManager* found = dt::Engine::current().findByType<AdsManager>();
    instance = found ? dt::ObjectRef(&found->object()) : dt::ObjectRef();
    return found;
}

void AdsManager::log(const std::string& line) { engine().log().line(line); }

void AdsManager::onCreated() {
    object().setName("AdsManager");
    // The kit's events are bound to handlers of this very component, and the set-up flag lives in
    // it too, so it has to outlast the scene it came with.
    engine().keepAcrossLoads(&object());
}

void AdsManager::onSceneStart() {
    dt::SceneObject* holder = engine().find("GlobalVariables");
    // A missing object and an object without the component both end as null, which VideoRewarded
    // checks before it adds hints.
    globalVariables = holder ? holder->getComponent<GlobalVariables>() : nullptr;
    if (!globalVariables)
        log("AdsManager: no scene object \"GlobalVariables\" with the progress store; watched videos cannot add hints");
}

// The set-up runs once per run: a second call would subscribe every handler of the shared
// rewarded video again (and grant each reward twice) and leave a second banner behind.
void AdsManager::Initialize() {
    if (initializeStarted_) {
        log("AdsManager: Initialize called again; the ads are already set up");
        return;
    }
    // Set before the routine starts, so a second call is refused even while InitializeAds is still
    // waiting for a frame end.
    initializeStarted_ = true;
    startRoutine("InitializeAds");
}

// One step per frame end; the kit was initialised with adMobAppID by the start-up
// interstitial before this runs.
dt::Routine AdsManager::InitializeAds() {
    co_await dt::endOfFrame();
    // Must be assigned before RequestRewardedVideo, which dereferences the pointer without a test.
    rewardBasedAdMobVideo = dt::adKit().rewardedVideo();
    RequestRewardedVideo();
    co_await dt::endOfFrame();
    RequestInterstitial();
    co_await dt::endOfFrame();
    banner = dt::adKit().createBanner(bannerAdMobId, dt::AdSize::SmartBanner, dt::AdPosition::Top);
    // Subscribed before the first load is asked for, so a failure of that load reaches the log
    // too.
    banner->onAdFailedToLoad.subscribe(dt::handlerOf(*this, &AdsManager::HandleOnAdFailedToLoadBanner));
    bannerRequest = dt::AdRequest{};
    co_await dt::endOfFrame();
    LoadBanner();
}

// Does nothing until InitializeAds has made the banner; an early call is dropped, not remembered.
void AdsManager::ShowBanner() {
    if (banner) banner->show();
}

void AdsManager::HideBanner() {
    if (banner) banner->hide();
}

void AdsManager::LoadBanner() {
    if (banner) banner->loadAd(bannerRequest);
}

void AdsManager::onDisabled() {
    if (banner) banner->destroy();
    // With the pointer cleared, later show, hide and load calls fall through their null tests
    // instead of reaching a destroyed banner.
    banner.reset();
}

void AdsManager::HandleOnAdFailedToLoadBanner(std::string message) {
    log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::reflect(dt::TypeBuilder<AdsManager>& t) {
    // The routine names registered below are the strings startRoutine and stopRoutine are given,
    // so renaming one means changing its callers as well.
    t.field("adMobAppID", &AdsManager::adMobAppID)
        .field("bannerAdMobId", &AdsManager::bannerAdMobId)
        .field("interstitalAdMobId", &AdsManager::interstitalAdMobId)
        .field("startInterstitalAdMobId", &AdsManager::startInterstitalAdMobId)
        .field("videoAdMobId", &AdsManager::videoAdMobId)
        .field("privacyPolicyLink", &AdsManager::privacyPolicyLink)
        .field("moreAppsLink", &AdsManager::moreAppsLink)
        .op("Initialize", &AdsManager::Initialize)
        .op("ShowAdMob", &AdsManager::ShowAdMob)
        .op("ShowInterstitial", &AdsManager::ShowInterstitial)
        .op("IsVideoRewardAvailable", &AdsManager::IsVideoRewardAvailable)
        .op("VideoRewarded", &AdsManager::VideoRewarded)
        .op("ShowBanner", &AdsManager::ShowBanner)
        .op("HideBanner", &AdsManager::HideBanner)
        .op("LoadBanner", &AdsManager::LoadBanner)
        .routine("InitializeAds", &AdsManager::InitializeAds)
        .routine("VideoNotReadyMainMenu", &AdsManager::VideoNotReadyMainMenu)
        .routine("WaitForInterstitialClose", &AdsManager::WaitForInterstitialClose);
}

}  // namespace game
