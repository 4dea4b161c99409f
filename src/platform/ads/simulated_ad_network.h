#pragma once
// The simulated network, the game's default: its house ads (ui/ad_interstitial.webp,
// ui/ad_video.webp, ui/ad_banner.webp) fill, fail and take their time as its settings say
// (simulated_ad_settings.h), answering from a thread of its own (ad_answer_thread.h). Its
// ads run by themselves: an interstitial's close button appears after 2 s; a rewarded video
// counts down 5 s, then reports its reward (10 "coins"); the player closes either with its
// close button or the back key.
#include <random>
#include <string>

#include "ad_answer_thread.h"
#include "ad_kit.h"
#include "simulated_ad_settings.h"

namespace dt {

class SimulatedAdNetwork : public AdKit {
public:
    explicit SimulatedAdNetwork(SimulatedAdOverrides commandLine = {});
    ~SimulatedAdNetwork() override;

    // The deployment settings file's values; the command line's terms still win.
    void applySettingsFile(const SimulatedAdSettings& file);
    const SimulatedAdSettings& settings() const { return settings_; }
    std::string describe() const override;

protected:
    void startLoad(const LoadOrder& order) override;
    bool selfTimed() const override { return true; }

private:
    SimulatedAdOverrides commandLine_;
    SimulatedAdSettings settings_;
    std::mt19937 random_;
    std::uniform_real_distribution<double> roll_{0.0, 1.0};
    AdAnswerThread thread_;  // last: stopped before the rest goes
};

}  // namespace dt
