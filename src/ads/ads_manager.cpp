#include "ads/ads_manager.h"

#include "platform/engine.h"

namespace game {

dt::ObjectRef AdsManager::instance;

AdsManager* AdsManager::Instance() {
    if (dt::SceneObject* o = instance.get())
        if (auto* a = o->getComponent<AdsManager>()) return a;
    AdsManager* found = dt::Engine::current().findByType<AdsManager>();
    instance = found ? dt::ObjectRef(&found->object()) : dt::ObjectRef();
    return found;
}

// Placeholders until the ad network is wired in: each does nothing.
void AdsManager::Initialize() {}
void AdsManager::ShowAdMob() {}
void AdsManager::ShowInterstitial() { ShowAdMob(); }
void AdsManager::IsVideoRewardAvailable() {}
void AdsManager::VideoRewarded() {}
void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}
void AdsManager::LoadBanner() {}

void AdsManager::reflect(dt::TypeBuilder<AdsManager>& t) {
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
        .op("ShowBanner", &AdsManager::ShowBanner)
        .op("HideBanner", &AdsManager::HideBanner)
        .op("LoadBanner", &AdsManager::LoadBanner);
}

}  // namespace game
