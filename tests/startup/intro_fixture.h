#pragma once
// The intro scene on the scripted network: its bar, its black background and the start-up
// interstitial's flags, with the ad fixture's network and screen checks.
#include "../ads/ads_game_fixture.h"
#include "startup/start_interstitial.h"
#include "startup/start_interstitial_intro.h"

namespace startup_test {

class IntroTest : public ads_test::AdsGame {
protected:
    void startIntro(const std::function<void(dt::ScriptedAdNetwork&)>& mode) {
        bootWith(mode);
        start("Intro");
    }
    float bar() { return object("Canvas/ProgressBar/Fill").getComponent<dt::Image>()->fillAmount; }
    bool blackShown() { return object("Canvas/BlackBackground").getComponent<dt::Image>()->enabled(); }
    bool inIntro() { return e().activeSceneName() == "Intro"; }
    game::StartInterstitial& startAd() { return *game::StartInterstitial::Instance(); }
    // Runs until the intro has handed over or shows its ad; fails past `seconds`. Notes
    // whether the black background was ever switched on meanwhile.
    void untilHandedOverOrAd(double seconds = 14) {
        runUntil(
            [&] {
                if (inIntro() && blackShown()) blackWasShown = true;
                return !inIntro() || adShown();
            },
            static_cast<int>(seconds * 60));
    }
    bool blackWasShown = false;
};

}  // namespace startup_test
