#pragma once
// What the window adds over the game on its own: the short shake that stands in for
// vibration on a machine without haptics, and the short notice that sharing shows ("Link
// copied"). Both are driven by the real time the caller passes in, so they can be stepped by
// hand.
#include <string>

#include "../math.h"

namespace dt::sdl {

class ViewEffects {
public:
    static constexpr double kShakeSeconds = 0.35;
    static constexpr float kShakeLogicalPixels = 14;
    static constexpr double kNoticeSeconds = 2.0;
    static constexpr double kNoticeFadeSeconds = 0.3;

    void shake(double now) { shakeStart_ = now; }
    void showNotice(std::string text, double now) {
        notice_ = std::move(text);
        noticeStart_ = now;
    }

    // Offset of the whole view in logical pixels: a decaying side-to-side wobble while
    // shaking, zero otherwise.
    Vec2 shakeOffset(double now) const;
    // The notice and its opacity (0 when none shows).
    const std::string& notice() const { return notice_; }
    float noticeAlpha(double now) const;
    bool active(double now) const { return shakeOffset(now) != Vec2{} || noticeAlpha(now) > 0; }

private:
    double shakeStart_ = -1e9;
    std::string notice_;
    double noticeStart_ = -1e9;
};

}  // namespace dt::sdl
