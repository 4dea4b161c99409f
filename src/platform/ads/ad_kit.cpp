// The kit's own bookkeeping, shared by both networks: loads and their answers, the
// full-screen ad from show to close, the banners, the per-frame step.
#include "ad_kit.h"

#include <cmath>

#include "../engine.h"
#include "house_ad_overlay.h"

namespace dt {

namespace {

constexpr double kCloseButtonAfter = 2;  // seconds of real time an interstitial stays unclosable
constexpr double kVideoSeconds = 5;      // a rewarded video's length

}  // namespace

const char* adFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::RewardedVideo: return "rewarded video";
    case AdFormat::Banner: return "banner";
    }
    return "ad";
}

// ---- the ads ------------------------------------------------------------------------------

Ad::Ad(AdFormat format, std::string unitId, std::weak_ptr<AdKit> kit)
    : format_(format), unitId_(std::move(unitId)), kit_(std::move(kit)) {}

void Ad::load() {
    if (auto kit = kit_.lock()) kit->load(*this);
}

void Ad::showFullScreen() {
    if (auto kit = kit_.lock()) kit->show(*this);
}

void Ad::destroyAd() {
    if (auto kit = kit_.lock()) kit->destroy(*this);
    else state_ = State::Destroyed;
}

// ---- the kit ------------------------------------------------------------------------------

AdKit::AdKit() = default;

AdKit::~AdKit() = default;

void AdKit::log(const std::string& line) const {
    if (engine_) engine_->log().line(line);
}

void AdKit::initialize(const std::string& appId) {
    appId_ = appId;
    initialized_ = true;
    log("Ad kit: initialised for app " + appId);
}

std::shared_ptr<InterstitialAd> AdKit::createInterstitial(const std::string& adUnitId) {
    return std::make_shared<InterstitialAd>(adUnitId, weak_from_this());
}

std::shared_ptr<RewardedVideoAd> AdKit::rewardedVideo() {
    if (!video_) video_ = std::make_shared<RewardedVideoAd>(weak_from_this());
    return video_;
}

std::shared_ptr<BannerAd> AdKit::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    auto banner = std::make_shared<BannerAd>(adUnitId, size, position, weak_from_this());
    banners_.push_back(banner);
    return banner;
}

void AdKit::attach(Engine& engine, SceneObject& overlayParent) {
    engine_ = &engine;
    overlay_ = std::make_unique<HouseAdOverlay>(engine, overlayParent);
    events_.setWaker([&engine] { engine.wake(); });
}

ObjectRef AdKit::overlayRoot() const { return overlay_ ? overlay_->root() : ObjectRef(); }

// ---- loads --------------------------------------------------------------------------------

void AdKit::load(Ad& ad) {
    if (ad.state_ == Ad::State::Destroyed) return;
    if (ad.state_ == Ad::State::Showing) {
        log(std::string("Ad kit: a ") + adFormatName(ad.format_) + " cannot load while it is on screen");
        return;
    }
    ad.state_ = Ad::State::Loading;
    const LoadOrder order{ad.weak_from_this(), ++ad.ticket_, ad.format_, ad.unitId_};
    log(std::string("Ad kit: loading ") + adFormatName(ad.format_) + " \"" + ad.unitId_ + "\"");
    startLoad(order);
}

void AdKit::answer(const LoadOrder& order, LoadAnswer result) {
    events_.post([this, order, result = std::move(result)] { deliver(order, result); });
}

// Only the answer to the ad's latest load counts, and only while that load is in flight.
void AdKit::deliver(const LoadOrder& order, const LoadAnswer& result) {
    std::shared_ptr<Ad> ad = order.ad.lock();
    if (!ad || ad->ticket_ != order.ticket || ad->state_ != Ad::State::Loading) return;
    ad->state_ = result.filled ? Ad::State::Loaded : Ad::State::Failed;
    if (result.filled) ad->loaded();
    else ad->failedToLoad(result.message);
}

// ---- the full-screen ad -------------------------------------------------------------------

void AdKit::show(Ad& ad) {
    if (ad.state_ != Ad::State::Loaded) {
        log(std::string("Ad kit: show of a ") + adFormatName(ad.format_) + " that is not loaded; nothing shown");
        return;
    }
    if (shown_ || !engine_) {
        log(std::string("Ad kit: show of a ") + adFormatName(ad.format_) + " while another ad is up; nothing shown");
        return;
    }
    ad.state_ = Ad::State::Showing;
    shown_ = ad.shared_from_this();
    // Covering the game and sending the app to the background happen at the next frame's
    // step, so show() returns before any of it.
    events_.post([this, ad = shown_] { present(ad); });
}

void AdKit::present(std::shared_ptr<Ad> ad) {
    if (!ad || shown_ != ad || ad->state_ != Ad::State::Showing) return;  // destroyed meanwhile
    presented_ = true;
    rewardGiven_ = false;
    presentedAt_ = engine_->clock().realTime;
    pausedTheApp_ = !engine_->appInBackground();
    overlay_->showFullScreen(ad->format_, selfTimed());
    engine_->pauseApp();
    ad->opening();
    if (ad->format_ == AdFormat::RewardedVideo) ad->started();
}

void AdKit::takeDown(bool resume) {
    overlay_->hideFullScreen();
    shown_.reset();
    presented_ = false;
    if (resume && pausedTheApp_)
        events_.post([this] {
            if (engine_->appInBackground()) engine_->resumeApp();
        });
}

bool AdKit::closeShownAd() {
    if (!presented_) return false;
    std::shared_ptr<Ad> ad = shown_;
    const bool resume = pausedTheApp_;
    takeDown(false);
    ad->state_ = Ad::State::Idle;
    // The app comes back first, then the game hears the close.
    events_.post([this, ad, resume] {
        if (resume && engine_->appInBackground()) engine_->resumeApp();
        if (ad->state_ != Ad::State::Destroyed) ad->closed();
    });
    return true;
}

bool AdKit::rewardShownVideo(const AdReward& reward) {
    if (!presented_ || shown_->format_ != AdFormat::RewardedVideo) return false;
    rewardGiven_ = true;
    // Fires even when the player closes the video in the same frame: the reward was earned.
    events_.post([ad = shown_, reward] {
        if (ad->state_ != Ad::State::Destroyed) ad->rewarded(reward);
    });
    return true;
}

bool AdKit::leaveThroughShownAd() {
    if (!presented_) return false;
    events_.post([ad = shown_] {
        if (ad->state_ != Ad::State::Destroyed) ad->leftApplication();
    });
    return true;
}

void AdKit::destroy(Ad& ad) {
    if (shown_.get() == &ad) {
        if (presented_) takeDown(true);
        else shown_.reset();
    }
    ad.state_ = Ad::State::Destroyed;
    ++ad.ticket_;  // an answer still on its way is dropped
}

// A self-timed interstitial gets its close button after 2 s; a self-timed video counts down
// 5 s, reports its reward and can be closed all along (closing early forfeits the reward).
// The back key closes a self-timed ad whenever its close button shows, as on a phone.
void AdKit::runShownAd() {
    if (!presented_ || !selfTimed()) return;
    const double t = engine_->clock().realTime - presentedAt_;
    bool closable = true;
    if (shown_->format_ == AdFormat::Interstitial) {
        closable = t >= kCloseButtonAfter;
    } else {
        if (!rewardGiven_ && t >= kVideoSeconds) rewardShownVideo(houseReward());
        overlay_->setCountdown(rewardGiven_ ? "Reward earned"
                                            : "Reward in " + std::to_string(static_cast<int>(std::ceil(kVideoSeconds - t))));
    }
    overlay_->setCloseButton(closable);
    // The next frame that looks different: the close button's moment, or the countdown's
    // next whole second.
    if (!closable) engine_->requestFrameAt(presentedAt_ + kCloseButtonAfter);
    else if (shown_->format_ == AdFormat::RewardedVideo && !rewardGiven_) engine_->requestFrameAt(presentedAt_ + std::floor(t) + 1);
    if (closable && engine_->input().backPressed) closeShownAd();
}

bool AdKit::bannerOnScreen() const {
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && b->visible()) return true;
    return false;
}

void AdKit::frame() {
    networkFrame();
    events_.drain();
    runShownAd();
    if (!overlay_) return;
    std::erase_if(banners_, [](const std::weak_ptr<BannerAd>& w) { return w.expired(); });
    for (const auto& weak : banners_)
        if (auto b = weak.lock(); b && b->visible()) {
            overlay_->setBanner(true, b->position());
            return;
        }
    overlay_->setBanner(false, AdPosition::Top);
}

}  // namespace dt
