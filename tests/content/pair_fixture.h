#pragma once
// Tiny synthetic picture pairs for the validator and importer tests: a grey picture with
// fifteen cells in a 5 x 3 grid, each holding one square that differs in the right picture.
#include <string>
#include <vector>

#include "level_files.h"
#include "surface.h"

namespace levelgen::testing {

constexpr int kCell = 100;
constexpr int kGridWidth = 5 * kCell, kGridHeight = 3 * kCell;

inline void fill(Surface& s, const Rect& r, std::uint32_t argb) {
    s.flush();
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) s.setPixel(x, y, argb);
    s.markDirty();
}

inline Rect cell(int i) { return {(i % 5) * kCell + 2, (i / 5) * kCell + 2, kCell - 4, kCell - 4}; }
inline Rect changeIn(int i) { return {cell(i).x + 30, cell(i).y + 30, 36, 36}; }

struct Pair {
    Surface left{kGridWidth, kGridHeight, false};
    Surface right{kGridWidth, kGridHeight, false};
    LevelData level{"test", 1, kGridWidth, kGridHeight, {}};
};

constexpr std::uint32_t kGrey = 0xFF808080u, kDark = 0xFF202020u;

// A pair that passes every check: each cell's square is dark in the right picture.
inline Pair validPair() {
    Pair p;
    fill(p.left, {0, 0, kGridWidth, kGridHeight}, kGrey);
    fill(p.right, {0, 0, kGridWidth, kGridHeight}, kGrey);
    for (int i = 0; i < 15; ++i) {
        fill(p.right, changeIn(i), kDark);
        p.level.regions.push_back({regionName(i), cell(i), "recolour"});
    }
    return p;
}

}  // namespace levelgen::testing
