#pragma once
// The house ads on screen: engine objects on a canvas drawn over every scene's canvases (and
// over the loading cover), so both backends draw them like any other UI and the driver's
// screenshots show them.
//
//   AdKit (the host)
//     HouseAds             canvas, sortOrder kSortOrder
//       Banner             the strip at the top (or bottom) of the screen, with its art
//       FullScreen         an interstitial or a rewarded video, swallowing every tap
//         Art              the ad's picture; pressing it follows the ad's link
//         AdTag, Countdown, Caption, CloseButton
//
// The overlay only shows what the kit tells it; timing lives in the kit.
#include <string>

#include "../object_ref.h"
#include "ad_kit.h"

namespace dt {

class Engine;
class SceneObject;

class HouseAdOverlay {
public:
    static constexpr int kSortOrder = 32000;

    // Builds the objects under `host`, whose AdKitHost component the buttons call.
    HouseAdOverlay(Engine& engine, SceneObject& host);

    ObjectRef root() const { return root_; }
    void showFullScreen(AdFormat format, bool selfTimed);
    void hideFullScreen();
    void setCloseButton(bool shown);
    void setCountdown(const std::string& text);  // empty hides it
    void setBanner(bool shown, AdPosition position);

private:
    ObjectRef root_, banner_, fullScreen_, art_, countdown_, caption_, close_;
};

}  // namespace dt
