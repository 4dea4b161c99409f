#pragma once
// The ad network's client kit, as the game calls it: interstitials, the one shared rewarded
// video, banners, their loads, events, show and hide.
//
//   dt::AdKit& kit = dt::adKit();
//   kit.initialize(appId);
//   auto ad = kit.createInterstitial(unitId);
//   ad->onAdLoaded.subscribe(dt::handlerOf(*this, &Owner::HandleOnAdLoaded));
//   ad->loadAd(dt::AdRequest{});
//   ...
//   if (ad->isLoaded()) ad->show();
//
// What the game may rely on:
// - Every event fires once per occurrence, on the main thread, after the call that caused
//   it (never inside loadAd or show), in the order the network produced them.
// - A load answers with loaded or failed-to-load, or (on a network that never answers) not
//   at all; a new load of the same ad replaces the one in flight, whose answer is dropped.
// - Showing a loaded full-screen ad covers the game and sends the app to the background
//   (paused, as on a phone); the player's close brings it back (resumed) and fires closed.
//   A rewarded video fires rewarded when it has been watched, before it closes.
// - A banner's show and hide hold until the other is called, also across a load that
//   completes later: a banner shown before its content arrived appears when it arrives.
//
// Two networks implement the kit: a simulated one drawing its own house ads with fill, load
// time and failures from the deployment settings (simulated_ad_network.h), and a scripted one
// for tests and the headless driver (scripted_ad_network.h). No real network is contacted.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../object_ref.h"
#include "../scene_object.h"
#include "ad_event_queue.h"

namespace dt {

class Engine;
class SceneObject;
class HouseAdOverlay;
class AdKit;

// A load request; the game always uses the default one (no keywords, targeting or extras).
struct AdRequest {};

enum class AdFormat { Interstitial, RewardedVideo, Banner };
enum class AdSize { SmartBanner };  // the screen's width, a strip tall
enum class AdPosition { Top, Bottom };

// What a watched rewarded video reports (the game decides what it is worth).
struct AdReward {
    std::string type;
    double amount = 0;
};

const char* adFormatName(AdFormat format);  // "interstitial", "rewarded video", "banner"

// An event of an ad: handlers run in the order they subscribed.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    void subscribe(Handler h) { handlers_.push_back(std::move(h)); }
    std::size_t subscribers() const { return handlers_.size(); }
    void fire(const Args&... args) const {
        const std::vector<Handler> copy = handlers_;  // a handler may subscribe another
        for (const Handler& h : copy) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

// What the three formats share: the unit they are for and where they stand.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Destroyed };

    virtual ~Ad() = default;
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return unitId_; }
    State state() const { return state_; }
    bool isLoaded() const { return state_ == State::Loaded; }

protected:
    Ad(AdFormat format, std::string unitId, std::weak_ptr<AdKit> kit);
    // Through the kit; nothing happens once the kit or the ad is gone.
    void load();
    void showFullScreen();
    void destroyAd();
    void setUnitId(std::string id) { unitId_ = std::move(id); }

private:
    friend class AdKit;
    // The kit tells the format what happened; each format fires the events it has.
    virtual void loaded() {}
    virtual void failedToLoad(const std::string& /*message*/) {}
    virtual void opening() {}
    virtual void started() {}
    virtual void rewarded(const AdReward& /*reward*/) {}
    virtual void closed() {}
    virtual void leftApplication() {}

    AdFormat format_;
    std::string unitId_;
    std::weak_ptr<AdKit> kit_;
    State state_ = State::Idle;
    std::uint64_t ticket_ = 0;  // the load whose answer counts
};

class InterstitialAd : public Ad {
public:
    InterstitialAd(std::string unitId, std::weak_ptr<AdKit> kit) : Ad(AdFormat::Interstitial, std::move(unitId), std::move(kit)) {}

    AdEvent<> onAdLoaded;
    AdEvent<std::string> onAdFailedToLoad;  // the network's message
    AdEvent<> onAdOpening;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;

    void loadAd(const AdRequest&) { load(); }
    void show() { showFullScreen(); }
    // Gives the ad up: no more events; an ad on screen is taken down and the app resumed.
    void destroy() { destroyAd(); }

private:
    void loaded() override { onAdLoaded.fire(); }
    void failedToLoad(const std::string& m) override { onAdFailedToLoad.fire(m); }
    void opening() override { onAdOpening.fire(); }
    void closed() override { onAdClosed.fire(); }
    void leftApplication() override { onAdLeavingApplication.fire(); }
};

class RewardedVideoAd : public Ad {
public:
    explicit RewardedVideoAd(std::weak_ptr<AdKit> kit) : Ad(AdFormat::RewardedVideo, {}, std::move(kit)) {}

    AdEvent<> onAdLoaded;
    AdEvent<std::string> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<> onAdStarted;
    AdEvent<AdReward> onAdRewarded;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;

    void loadAd(const AdRequest&, const std::string& adUnitId) {
        setUnitId(adUnitId);
        load();
    }
    void show() { showFullScreen(); }

private:
    void loaded() override { onAdLoaded.fire(); }
    void failedToLoad(const std::string& m) override { onAdFailedToLoad.fire(m); }
    void opening() override { onAdOpening.fire(); }
    void started() override { onAdStarted.fire(); }
    void rewarded(const AdReward& r) override { onAdRewarded.fire(r); }
    void closed() override { onAdClosed.fire(); }
    void leftApplication() override { onAdLeavingApplication.fire(); }
};

class BannerAd : public Ad {
public:
    BannerAd(std::string unitId, AdSize size, AdPosition position, std::weak_ptr<AdKit> kit)
        : Ad(AdFormat::Banner, std::move(unitId), std::move(kit)), size_(size), position_(position) {}

    AdEvent<> onAdLoaded;
    AdEvent<std::string> onAdFailedToLoad;

    void loadAd(const AdRequest&) { load(); }
    void show() { shown_ = true; }
    void hide() { shown_ = false; }
    void destroy() { destroyAd(); }

    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool shown() const { return shown_; }
    bool hasContent() const { return hasContent_; }
    // On screen: shown, its content arrived, not destroyed.
    bool visible() const { return shown_ && hasContent_ && state() != State::Destroyed; }

private:
    void loaded() override {
        hasContent_ = true;
        onAdLoaded.fire();
    }
    void failedToLoad(const std::string& m) override { onAdFailedToLoad.fire(m); }

    AdSize size_;
    AdPosition position_;
    bool shown_ = false;
    bool hasContent_ = false;
};

// The kit: makes the ads, runs their loads through a network, puts the full-screen ad and
// the banners on screen, and hands the network's events to the main thread.
class AdKit : public std::enable_shared_from_this<AdKit> {
public:
    virtual ~AdKit();
    AdKit(const AdKit&) = delete;
    AdKit& operator=(const AdKit&) = delete;

    // --- what the game calls (main thread) ------------------------------------------------
    void initialize(const std::string& appId);
    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId);
    std::shared_ptr<RewardedVideoAd> rewardedVideo();  // the one shared object, made on first use
    std::shared_ptr<BannerAd> createBanner(const std::string& adUnitId, AdSize size, AdPosition position);

    // --- the player and the screen ----------------------------------------------------------
    // The full-screen ad on screen (from its opening until the player closes it), or null.
    const Ad* shownAd() const { return presented_ ? shown_.get() : nullptr; }
    bool closeShownAd();                            // the player's close; false when none is up
    bool rewardShownVideo(const AdReward& reward);  // false unless a rewarded video is up
    bool leaveThroughShownAd();                     // the player follows the ad's link
    bool bannerOnScreen() const;                    // some banner is visible

    // --- the host (ad_kit_host.h) ------------------------------------------------------------
    // Gives the kit its engine and the object its house ads are drawn under.
    void attach(Engine& engine, SceneObject& overlayParent);
    ObjectRef overlayRoot() const;
    // Once per frame on the main thread: the network's own timers, the queued events in
    // arrival order, then the ad on screen and the banners.
    void frame();
    AdEventQueue& events() { return events_; }
    // One line for the log: which network, with which settings.
    virtual std::string describe() const = 0;

protected:
    AdKit();

    struct LoadOrder {
        std::weak_ptr<Ad> ad;
        std::uint64_t ticket = 0;
        AdFormat format = AdFormat::Interstitial;
        std::string adUnitId;
    };
    struct LoadAnswer {
        bool filled = true;
        std::string message;  // why it failed
    };
    // How the network answers a load: call answer() now or later, from any thread, or never.
    virtual void startLoad(const LoadOrder& order) = 0;
    // The network's own per-frame work (main thread, before the queued events run).
    virtual void networkFrame() {}
    // Self-timed ads run on their own (the close button after 2 s, the video's 5-second
    // countdown and its reward); the others wait for the driver's close and reward.
    virtual bool selfTimed() const = 0;
    // The reward a self-timed video reports when it has run to its end.
    virtual AdReward houseReward() const { return {"coins", 10}; }

    // Any thread: the answer to a load goes to the main thread through the queue.
    void answer(const LoadOrder& order, LoadAnswer result);
    Engine* engine() const { return engine_; }

private:
    friend class Ad;
    void load(Ad& ad);
    void show(Ad& ad);
    void destroy(Ad& ad);
    void deliver(const LoadOrder& order, const LoadAnswer& result);
    void present(std::shared_ptr<Ad> ad);
    void takeDown(bool resume);
    void runShownAd();
    void log(const std::string& line) const;

    AdEventQueue events_;
    Engine* engine_ = nullptr;
    std::unique_ptr<HouseAdOverlay> overlay_;
    bool initialized_ = false;
    std::string appId_;
    std::shared_ptr<RewardedVideoAd> video_;
    std::vector<std::weak_ptr<BannerAd>> banners_;

    // The full-screen ad asked for (shown_), on screen once presented.
    std::shared_ptr<Ad> shown_;
    bool presented_ = false;
    bool pausedTheApp_ = false;
    bool rewardGiven_ = false;
    double presentedAt_ = 0;  // real time
};

// The kit of the current engine. An engine that was given none gets a network that fails
// every load at once ("No ad network"), so ad code always has a kit to talk to.
AdKit& adKit();

// Binds an ad event to a component's handler: the handler runs only while the component's
// object still exists, since an answer may arrive after its scene has gone.
template <class T, class... A>
auto handlerOf(T& component, void (T::*handler)(A...)) {
    ObjectRef self(&component.object());
    return [self, handler](const std::remove_cvref_t<A>&... args) {
        if (SceneObject* o = self.get())
            if (T* t = o->template getComponent<T>()) (t->*handler)(args...);
    };
}

}  // namespace dt
