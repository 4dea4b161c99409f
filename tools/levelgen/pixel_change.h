#pragma once
// What counts as a changed pixel between the two pictures, shared by the generator, the
// validator and the importer so that all three agree.
#include <cstdint>

#include "geometry.h"
#include "surface.h"

namespace levelgen {

// A pixel has changed when any channel moved by more than this (of 255).
constexpr int kChangedChannelDelta = 12;
// A change a player can see in brightness, not only in hue (luma, of 255).
constexpr int kVisibleLumaDelta = 24;

struct PixelDelta {
    bool changed;
    bool lumaVisible;
};

inline PixelDelta comparePixels(std::uint32_t a, std::uint32_t b) {
    auto ch = [](std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 255u); };
    int maxDelta = 0;
    for (int shift : {0, 8, 16, 24}) {
        int d = ch(a, shift) - ch(b, shift);
        maxDelta = d < 0 ? (-d > maxDelta ? -d : maxDelta) : (d > maxDelta ? d : maxDelta);
    }
    // Rec. 601 weights, fixed point: 299, 587, 114.
    int la = 299 * ch(a, 16) + 587 * ch(a, 8) + 114 * ch(a, 0);
    int lb = 299 * ch(b, 16) + 587 * ch(b, 8) + 114 * ch(b, 0);
    int dl = la > lb ? la - lb : lb - la;
    return {maxDelta > kChangedChannelDelta, dl >= kVisibleLumaDelta * 1000};
}

struct ChangeStats {
    int changed = 0;      // pixels that changed at all
    int lumaVisible = 0;  // of those, pixels whose brightness changed visibly
    Rect bounds;          // tight box around the changed pixels
};

// Measures the change of two same-sized pictures within an area.
ChangeStats measureChange(const Surface& a, const Surface& b, const Rect& area);

}  // namespace levelgen
