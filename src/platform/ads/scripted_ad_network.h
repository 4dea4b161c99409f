#pragma once
// The scripted network, for tests and the headless driver: what loads do is set by hand
// (the driver's `ad-kit MODE`), and a shown ad stays until the player's close is given
// (closeShownAd, `ad-kit close`); a rewarded video earns its reward only when told
// (rewardShownVideo, `ad-kit reward AMOUNT TYPE`). A mode applies to the loads asked for
// after it is set; answers reach the game at the next frame, like any network's.
#include <string>
#include <vector>

#include "ad_kit.h"

namespace dt {

class ScriptedAdNetwork : public AdKit {
public:
    enum class Mode { Fill, Fail, None, Slow };

    static constexpr const char* kDefaultFailure = "No fill";

    void fill() { set(Mode::Fill); }
    void fail(std::string message = kDefaultFailure);
    void none() { set(Mode::None); }                 // no answer, ever
    void slow(double realSeconds);                   // filled after that much real time

    Mode mode() const { return mode_; }
    std::string describe() const override;

protected:
    void startLoad(const LoadOrder& order) override;
    void networkFrame() override;
    bool selfTimed() const override { return false; }

private:
    void set(Mode m) { mode_ = m; }

    Mode mode_ = Mode::Fill;
    std::string message_ = kDefaultFailure;
    double slowSeconds_ = 0;
    struct Waiting {
        double due;  // engine real time
        LoadOrder order;
    };
    std::vector<Waiting> waiting_;
};

}  // namespace dt
