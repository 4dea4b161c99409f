// AdsManager: the rewarded video behind the Get Hint buttons. One video is kept loading or
// loaded; a watched one adds 3 hints in whatever scene is active, and a closed one is loaded
// again. A failed load is not retried; the not-available notice answers every press then.
#include <sstream>

#include "ads/ads_manager.h"
#include "menus/game_main_menu.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "play/game_controller.h"
#include "progress/global_variables.h"
#include "startup/fake_loading.h"

namespace game {

void AdsManager::RequestRewardedVideo() {
    dt::RewardedVideoAd& video = *rewardBasedAdMobVideo;
    video.onAdLoaded.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoLoadedAdMob));
    video.onAdFailedToLoad.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoFailedToLoadAdMob));
    video.onAdOpening.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoOpenedAdMob));
    video.onAdStarted.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoStartedAdMob));
    video.onAdRewarded.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoRewardedAdMob));
    video.onAdClosed.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoClosedAdMob));
    video.onAdLeavingApplication.subscribe(dt::handlerOf(*this, &AdsManager::HandleRewardBasedVideoLeftApplicationAdMob));
    AdMobVideoRequest = dt::AdRequest{};
    video.loadAd(AdMobVideoRequest, videoAdMobId);
}

bool AdsManager::isVideoAvaiable() {
    log("isVideoAvailable");
    return rewardBasedAdMobVideo && rewardBasedAdMobVideo->isLoaded();
}

void AdsManager::IsVideoRewardAvailable() {
    if (isVideoAvaiable()) {
        log("Video reward is available!");
        AdMobShowVideo();
    } else {
        log("Video reward is not available!");
        VideoRewardNotReady();
    }
}

void AdsManager::AdMobShowVideo() {
    if (!rewardBasedAdMobVideo) return;
    rewardDue_ = true;
    rewardBasedAdMobVideo->show();
}

bool AdsManager::inChapterMainMenu() const {
    const GlobalVariables* gv = globalVariables.get();
    return gv && engine().activeSceneName() == gv->currentChapterName + "_MainMenu";
}

// Always 3 hints, whatever amount and type the network reported; the refreshed counter is
// the one of the scene the player is in.
void AdsManager::VideoRewarded() {
    GlobalVariables* gv = globalVariables.get();
    if (!gv) {
        log("AdsManager: a watched video earned hints, but no progress store is loaded to add them to");
        return;
    }
    gv->hintsAmount = addWithin(gv->hintsAmount, kHintsPerVideo, kHintsRange);
    if (inChapterMainMenu()) {
        if (GameMainMenu* menu = engine().findByType<GameMainMenu>()) menu->UpdateHintText();
    } else if (GameController* level = engine().findByType<GameController>()) {
        level->UpdateHintText();
        level->CloseGetHintMenuButton();
    }
    gv->SaveGlobalVariables();
}

void AdsManager::VideoRewardNotReady() {
    if (inChapterMainMenu()) startRoutine("VideoNotReadyMainMenu");
    else if (GameController* level = engine().findByType<GameController>()) level->startRoutine("NoAdsTitle");
}

// The chapter menu's Get Hint button turns into its no-ads text for 1.5 s of game time.
dt::Routine AdsManager::VideoNotReadyMainMenu() {
    const dt::ObjectRef button = engine().find("Canvas/LevelSelectMenu/GetHint");
    const dt::ObjectRef picture = engine().find("Canvas/LevelSelectMenu/GetHint/HintButtonImage");
    const dt::ObjectRef noAds = engine().find("Canvas/LevelSelectMenu/GetHint/NoAdsText");
    auto setButton = [&button](bool usable) {
        if (dt::SceneObject* b = button.get())
            if (auto* c = b->getComponent<dt::Button>()) c->interactable = usable;
    };
    setButton(false);
    if (dt::SceneObject* p = picture.get()) p->setActive(false);
    if (dt::SceneObject* t = noAds.get()) t->setActive(true);
    co_await dt::waitSeconds(kNoAdsNoticeSeconds);
    if (dt::SceneObject* t = noAds.get()) t->setActive(false);
    if (dt::SceneObject* p = picture.get()) p->setActive(true);
    setButton(true);
}

void AdsManager::HandleRewardBasedVideoLoadedAdMob() { log("HandleRewardBasedVideoLoaded event received"); }

void AdsManager::HandleRewardBasedVideoFailedToLoadAdMob(std::string message) {
    log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    VideoRewardNotReady();
}

void AdsManager::HandleRewardBasedVideoOpenedAdMob() { log("HandleRewardBasedVideoOpened event received"); }

void AdsManager::HandleRewardBasedVideoStartedAdMob() { log("HandleRewardBasedVideoStarted event received"); }

// The amount in general decimal form: 10, not 10.0; 2.5 as 2.5.
void AdsManager::HandleRewardBasedVideoRewardedAdMob(dt::AdReward reward) {
    std::ostringstream line;
    line << "HandleRewardBasedVideoRewarded event received for " << reward.amount << ' ' << reward.type;
    log(line.str());
    // A network that reports the reward twice for one video pays it once.
    if (!rewardDue_) {
        log("AdsManager: a second reward for the same video is ignored");
        return;
    }
    rewardDue_ = false;
    VideoRewarded();
}

void AdsManager::HandleRewardBasedVideoClosedAdMob() {
    log("HandleRewardBasedVideoClosed event received");
    if (rewardBasedAdMobVideo) rewardBasedAdMobVideo->loadAd(AdMobVideoRequest, videoAdMobId);
    if (FakeLoading* overlay = FakeLoading::Instance()) overlay->SetShowFakeLoading("");
}

void AdsManager::HandleRewardBasedVideoLeftApplicationAdMob() {
    log("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace game
