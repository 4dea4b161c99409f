// AdsManager: the interstitial that follows a completed level. At most one is shown per
// level end; one that has not loaded by then is loaded again, and a closed one (or one given
// up on for never reporting its close) is replaced by a fresh one that starts loading at once.
#include "ads/ads_manager.h"
#include "platform/engine.h"
#include "startup/fake_loading.h"

namespace game {

void AdsManager::RequestInterstitial() {
    interstitialAdMob = dt::adKit().createInterstitial(interstitalAdMobId);
    interstitialAdMob->onAdLoaded.subscribe(dt::handlerOf(*this, &AdsManager::HandleOnAdLoaded));
    interstitialAdMob->onAdFailedToLoad.subscribe(dt::handlerOf(*this, &AdsManager::HandleOnAdFailedToLoad));
    interstitialAdMob->onAdOpening.subscribe(dt::handlerOf(*this, &AdsManager::HandleOnAdOpened));
    interstitialAdMob->onAdClosed.subscribe(dt::handlerOf(*this, &AdsManager::HandleOnAdClosed));
    interstitialAdMob->onAdLeavingApplication.subscribe(dt::handlerOf(*this, &AdsManager::HandleOnAdLeavingApplication));
    requestAdMobInterstitial = dt::AdRequest{};
    interstitialAdMob->loadAd(requestAdMobInterstitial);
}

void AdsManager::ShowAdMob() {
    if (!interstitialAdMob) return;
    if (!interstitialAdMob->isLoaded()) {
        interstitialAdMob->loadAd(requestAdMobInterstitial);
        return;
    }
    interstitialAdMob->show();
    stopRoutine("WaitForInterstitialClose");
    startRoutine("WaitForInterstitialClose");
}

// A shown interstitial that never reports its close would keep the player behind it: after
// kCloseTimeout seconds the player spent at the game it is taken down (which gives the game
// back), said in the log, and replaced as a closed one is.
dt::Routine AdsManager::WaitForInterstitialClose() {
    const double due = engine().clock().foregroundTime + kCloseTimeout;
    while (engine().clock().foregroundTime < due)
        co_await dt::waitRealSeconds(static_cast<float>(due - engine().clock().foregroundTime));
    if (!interstitialAdMob || interstitialAdMob->state() != dt::Ad::State::Showing) co_return;
    log("AdsManager: the level-end interstitial has not reported its close after " + std::to_string(static_cast<int>(kCloseTimeout)) +
        " s; moving on without it");
    interstitialAdMob->destroy();
    interstitialGone();
}

void AdsManager::ShowInterstitial() { ShowAdMob(); }

void AdsManager::HandleOnAdLoaded() { log("HandleAdLoaded event received"); }

void AdsManager::HandleOnAdFailedToLoad(std::string message) {
    log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() { log("HandleAdOpened event received"); }

void AdsManager::HandleOnAdClosed() {
    log("HandleAdClosed event received");
    interstitialGone();
}

void AdsManager::interstitialGone() {
    stopRoutine("WaitForInterstitialClose");
    RequestInterstitial();
    if (FakeLoading* overlay = FakeLoading::Instance()) overlay->SetShowFakeLoading("");
}

void AdsManager::HandleOnAdLeavingApplication() { log("HandleAdLeftApplication event received"); }

}  // namespace game
