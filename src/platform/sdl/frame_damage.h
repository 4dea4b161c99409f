#pragma once
// Which parts of the output a frame changes, so the window repaints and presents only those.
//
// Each frame is described by its visible items in draw order: who drew it (a key that stays
// the same from frame to frame), a fingerprint of its look, and the output pixels it covers.
// Against the frame on screen, an item that came, went, moved or changed look damages the
// pixels it covered and the pixels it covers now. Everything else is unchanged, provided the
// unchanged items keep their order among themselves; when they do not (something was raised
// over something else), or the screen as a whole changed (size, background, shake), the
// whole output is damaged.
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace dt::sdl {

struct DamageItem {
    std::uint64_t key = 0;   // the same drawer in the next frame has the same key
    std::uint64_t look = 0;  // changes whenever the item would paint differently
    SDL_Rect bounds{};       // output pixels it may paint
    std::size_t order = 0;   // its place in the frame's draw list
};

struct Damage {
    bool whole = false;
    std::vector<SDL_Rect> rects;  // when not whole: the parts to repaint, inside the output
    // How many of the frame's first items are those on screen, unchanged and in the same
    // places of the order (what they paint is as it was).
    std::size_t unchanged = 0;
    bool none() const { return !whole && rects.empty(); }
};

class FrameDamage {
public:
    // At most this many separate rectangles; more are merged into their bounding box.
    static constexpr std::size_t kMaxRects = 32;
    // A rectangle of its own costs about what repainting this many more pixels would (a pass
    // over the items, a clip per drawn item, a request to the display): two are painted as
    // one box when that box adds fewer pixels than this.
    static constexpr double kRectCost = 1024;
    // Damage covering more than this share of the output repaints the whole of it.
    static constexpr double kWholeShare = 0.6;

    // This frame's items and screen fingerprint against the previous call's; the next call
    // compares against these. `output` is the size of the output in pixels.
    Damage update(std::vector<DamageItem> items, std::uint64_t screen, SDL_Point output);
    // The next update damages the whole output (the picture on screen is not known).
    void invalidate() { valid_ = false; }
    // The items of the last update: the frame on screen once it is painted.
    const std::vector<DamageItem>& items() const { return items_; }

private:
    bool valid_ = false;
    std::uint64_t screen_ = 0;
    std::vector<DamageItem> items_;
    // (key, position in items_), sorted: the first of a key is found first.
    std::vector<std::pair<std::uint64_t, std::size_t>> index_;
    std::vector<char> matched_;  // per item of items_, while an update compares
};

// Merges overlapping or touching rectangles (in place), then the pair whose joint box adds the
// least area, again and again, while more than `maxRects` remain or that box adds less
// than `rectCost` pixels.
void mergeRects(std::vector<SDL_Rect>& rects, std::size_t maxRects, double rectCost = 0);

}  // namespace dt::sdl
