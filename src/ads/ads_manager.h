#pragma once
// The ad manager: the single long-lived advertising component. It holds the ad deployment
// settings and the menus' two links, shows the interstitial that follows a completed level
// (and starts the next one loading), keeps a rewarded video ready and turns a watched one
// into 3 hints, and owns the banner the menus show and the levels hide.
//
// It lives in the intro scene beside the progress store, survives every load, and is set up
// by "StartMenu" (Initialize: video, interstitial, banner, one per frame end). Callers reach
// it through Instance(), which is null while no ad manager is loaded:
//   if (auto* ads = AdsManager::Instance()) ads->HideBanner();
// Every kit event runs its handler on the main thread (the kit's queue); each handler first
// writes its line to the engine log.
#include <memory>
#include <string>

#include "platform/ads/ad_kit.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"

namespace game {

class GlobalVariables;

class AdsManager : public dt::ComponentOf<AdsManager> {
public:
    // Deployment settings (the settings file).
    std::string adMobAppID;
    std::string bannerAdMobId;
    std::string interstitalAdMobId;
    std::string startInterstitalAdMobId;
    std::string videoAdMobId;
    // The kit's objects, made during initialisation.
    std::shared_ptr<dt::InterstitialAd> interstitialAdMob;
    std::shared_ptr<dt::RewardedVideoAd> rewardBasedAdMobVideo;
    dt::AdRequest requestAdMobInterstitial;
    dt::AdRequest AdMobVideoRequest;
    dt::AdRequest bannerRequest;
    std::shared_ptr<dt::BannerAd> banner;
    std::string privacyPolicyLink;
    std::string moreAppsLink;
    dt::CompRef<GlobalVariables> globalVariables;

    // Each Get Hint video adds this many hints, whatever the network reports.
    static constexpr int kHintsPerVideo = 3;
    static constexpr float kNoAdsNoticeSeconds = 1.5f;
    // A shown interstitial that has not reported its close after this many seconds of the
    // player's time at the game is taken down.
    static constexpr float kCloseTimeout = 60;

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

    dt::Routine InitializeAds();
    dt::Routine VideoNotReadyMainMenu();
    dt::Routine WaitForInterstitialClose();

    // Interstitial events.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(std::string message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    void HandleOnAdFailedToLoadBanner(std::string message);
    // Rewarded-video events.
    void HandleRewardBasedVideoLoadedAdMob();
    void HandleRewardBasedVideoFailedToLoadAdMob(std::string message);
    void HandleRewardBasedVideoOpenedAdMob();
    void HandleRewardBasedVideoStartedAdMob();
    void HandleRewardBasedVideoRewardedAdMob(dt::AdReward reward);
    void HandleRewardBasedVideoClosedAdMob();
    void HandleRewardBasedVideoLeftApplicationAdMob();

    void onCreated() override;     // names its object "AdsManager", survives loads
    void onSceneStart() override;  // finds the progress store on "GlobalVariables"
    void onDisabled() override;    // destroys the banner
    static void reflect(dt::TypeBuilder<AdsManager>& t);

private:
    void RequestInterstitial();
    void interstitialGone();  // closed or given up: a fresh one loads, the cover goes
    void RequestRewardedVideo();
    void AdMobShowVideo();
    bool isVideoAvaiable();
    void VideoRewardNotReady();
    bool inChapterMainMenu() const;
    void log(const std::string& line);

    bool initializeStarted_ = false;
    bool rewardDue_ = false;  // a shown video has not yet paid its reward
    static dt::ObjectRef instance;
};

}  // namespace game
