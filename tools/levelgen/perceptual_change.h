#pragma once
// How much of a picture a player sees change: the pixels whose colour moves by more than
// dE 15 in CIELAB (CIE76, sRGB under D65), counted inside a region and scaled to a picture
// 1024 px wide, so the same figure holds for pictures of any size.
//
//   PerceptualChange c = measurePerceptualChange(left, right, region);
//   if (c.scaled < 300) ...  // too small a change to find
//
// Both pictures must be the same size; the region is clipped to them. Pixels are compared
// as stored (opaque pictures; alpha is ignored).
#include <cstdint>

#include "geometry.h"
#include "surface.h"

namespace levelgen {

// A colour change a player sees at a glance (CIE76 distance in CIELAB).
constexpr double kVisibleDeltaE = 15;
// A change of lightness alone that a colour-blind player still sees (CIELAB L*, 0..100).
constexpr double kVisibleLightnessDelta = 10;
// The picture width the scaled counts refer to.
constexpr int kReferenceWidth = 1024;

struct Lab {
    double l, a, b;
};

// 0xAARRGGBB (sRGB) to CIELAB under D65.
Lab toLab(std::uint32_t argb);
double deltaE76(const Lab& p, const Lab& q);

struct PerceptualChange {
    long pixels = 0;         // pixels whose colour moved by more than kVisibleDeltaE
    long lightPixels = 0;    // of those, pixels whose lightness moved by more than kVisibleLightnessDelta
    double scaled = 0;       // pixels, scaled to a picture kReferenceWidth wide
    double lightScaled = 0;  // lightPixels, scaled the same way
    double largestDeltaE = 0;
    Rect bounds;             // tight box around the counted pixels
};

// The factor that turns a pixel count of a picture `width` px wide into one of a picture
// kReferenceWidth px wide (the square of the width ratio).
double referenceAreaScale(int width);

PerceptualChange measurePerceptualChange(const Surface& a, const Surface& b, const Rect& area);

}  // namespace levelgen
