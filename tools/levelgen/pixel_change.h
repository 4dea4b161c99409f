#pragma once
// What counts as a changed pixel at all between the two pictures (whether a player sees it
// or not: that is perceptual_change.h), shared by the generator, the validator and the
// importer so that all three agree on where the differences are.
#include <cstdint>

#include "geometry.h"
#include "surface.h"

namespace levelgen {

// A pixel has changed when any channel moved by more than this (of 255).
constexpr int kChangedChannelDelta = 12;
struct PixelDelta {
    bool changed;
};

inline PixelDelta comparePixels(std::uint32_t a, std::uint32_t b) {
    auto ch = [](std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 255u); };
    int maxDelta = 0;
    for (int shift : {0, 8, 16, 24}) {
        int d = ch(a, shift) - ch(b, shift);
        maxDelta = d < 0 ? (-d > maxDelta ? -d : maxDelta) : (d > maxDelta ? d : maxDelta);
    }
    return {maxDelta > kChangedChannelDelta};
}

struct ChangeStats {
    int changed = 0;  // pixels that changed at all
    Rect bounds;          // tight box around the changed pixels
};

// Measures the change of two same-sized pictures within an area.
ChangeStats measureChange(const Surface& a, const Surface& b, const Rect& area);

}  // namespace levelgen
