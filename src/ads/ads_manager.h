#pragma once
// The ad manager: the single long-lived advertising component (level-end interstitial,
// rewarded video turned into hints, the menus' banner) and the holder of the deployment
// settings for ads and the menus' links.
//
// For now a placeholder with the operations level and menu code call, all doing nothing:
// callers reach it through Instance(), which is null while no ad manager is loaded, so
//   if (auto* ads = AdsManager::Instance()) ads->HideBanner();
// is the calling pattern everywhere.
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"

namespace game {

class AdsManager : public dt::ComponentOf<AdsManager> {
public:
    std::string adMobAppID;
    std::string bannerAdMobId;
    std::string interstitalAdMobId;
    std::string startInterstitalAdMobId;
    std::string videoAdMobId;
    std::string privacyPolicyLink;
    std::string moreAppsLink;

    // The live ad manager, or null when none is loaded.
    static AdsManager* Instance();

    void Initialize();
    void ShowAdMob();
    void ShowInterstitial();
    void IsVideoRewardAvailable();
    void VideoRewarded();
    void ShowBanner();
    void HideBanner();
    void LoadBanner();

    static void reflect(dt::TypeBuilder<AdsManager>& t);

private:
    static dt::ObjectRef instance;
};

}  // namespace game
