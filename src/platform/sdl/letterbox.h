#pragma once
// Fitting the logical game screen into a window of any shape: the largest scaled copy of
// the logical screen that fits, centred, with black bars on the two spare sides.
//
// Three coordinate systems meet here:
//   logical  the game screen (1920x1080), origin top left, y down
//   output   the renderer's pixels (on a high-DPI display more than the window's points)
//   window   the points SDL reports mouse and window events in
#include "../math.h"

namespace dt::sdl {

struct Letterbox {
    Vec2 logicalSize{1920, 1080};
    Vec2 outputSize{1920, 1080};  // renderer pixels
    Vec2 windowSize{1920, 1080};  // window points
    float scale = 1;              // output pixels per logical pixel
    Rect viewport{0, 0, 1920, 1080};  // where the logical screen lands, in output pixels

    // Computes the fit. Degenerate sizes (a minimised window reports 0x0) give scale 0 and
    // an empty viewport; toLogical then returns the logical centre.
    static Letterbox fit(Vec2 logicalSize, Vec2 outputSize, Vec2 windowSize);
    static Letterbox fit(Vec2 logicalSize, Vec2 outputSize) { return fit(logicalSize, outputSize, outputSize); }

    // Logical point to output pixels, and a logical rectangle to output pixels.
    Vec2 toOutput(Vec2 logical) const;
    Rect toOutput(Rect logical) const;
    // A window point (mouse) to logical; points on the bars map outside 0..logicalSize.
    Vec2 windowToLogical(Vec2 windowPoint) const;
    // A normalised touch point (0..1 of the window) to logical.
    Vec2 normalizedToLogical(Vec2 normalized) const;
};

}  // namespace dt::sdl
