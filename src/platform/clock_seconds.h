#pragma once
// Turning a wait written in seconds into clock time, shared by routines and delayed calls.
#include <charconv>

namespace dt {

// Seconds as written ("0.2") rather than the float's binary value (0.200000003), so a wait
// of 0.2 s ends on the frame where the clock, summed from 1/60 steps, reaches 0.2.
inline double decimalSeconds(float s) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, s);
    double d = s;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

// Clocks are sums of frame steps; this absorbs their rounding.
constexpr double kTimeSlack = 1e-6;

}  // namespace dt
