#pragma once
// Easing curves: map the fraction of a motion's time (0..1) to the fraction of its way.
// Clip tracks name one per track ("ease": "outBack"); code-driven motions call ease().
//   linear     constant speed
//   in, out    cubic: slow start / slow finish; inOut both
//   outBack    overshoots a little past the end and settles (a pop)
//   outElastic springs past the end a few times, fading (a wobble)
//   outBounce  drops and bounces on the end (a landing)
#include <optional>
#include <string_view>

namespace dt {

enum class Ease { Linear, In, Out, InOut, OutBack, OutElastic, OutBounce };

// t is clamped to 0..1; every curve gives 0 at 0 and 1 at 1.
float ease(Ease curve, float t);

// The curve named in a clip file, or none for an unknown name.
std::optional<Ease> easeNamed(std::string_view name);
// Names in the order of the enum, for error messages.
inline constexpr const char* kEaseNames[] = {"linear", "in", "out", "inOut", "outBack", "outElastic", "outBounce"};

}  // namespace dt
