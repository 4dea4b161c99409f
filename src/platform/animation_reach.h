#pragma once
// How much of a change an animated value makes on screen: for a track of an Animator, the
// visible steps one unit of its value makes for its target as it stands. A step is half an
// output pixel of movement of anything the target draws (itself and the objects below it),
// or one level of an 8-bit colour channel. Only objects on a canvas are known; for any
// other target every change counts (0).
#include "animation.h"

namespace dt {

// `outputScale`: output pixels per logical screen pixel (Engine::outputScale).
float visibleStepsPerUnit(const Animator& animator, const AnimTrack& track, float outputScale);

}  // namespace dt
