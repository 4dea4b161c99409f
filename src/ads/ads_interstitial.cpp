// AdsManager: the interstitial that follows a completed level. At most one is shown per
// level end; one that has not loaded by then is loaded again, and a closed one is replaced
// by a fresh one that starts loading at once.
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
    if (interstitialAdMob->isLoaded()) interstitialAdMob->show();
    else interstitialAdMob->loadAd(requestAdMobInterstitial);
}

void AdsManager::ShowInterstitial() { ShowAdMob(); }

void AdsManager::HandleOnAdLoaded() { log("HandleAdLoaded event received"); }

void AdsManager::HandleOnAdFailedToLoad(std::string message) {
    log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() { log("HandleAdOpened event received"); }

void AdsManager::HandleOnAdClosed() {
    log("HandleAdClosed event received");
    RequestInterstitial();
    if (FakeLoading* overlay = FakeLoading::Instance()) overlay->SetShowFakeLoading("");
}

void AdsManager::HandleOnAdLeavingApplication() { log("HandleAdLeftApplication event received"); }

}  // namespace game
