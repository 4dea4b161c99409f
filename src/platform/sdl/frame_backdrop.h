#pragma once
// What lies under a steady animation, kept as one picture of the output. While the items
// drawn first stay as they are and only items above them change from frame to frame (a hand
// wobbling over a menu of many layers), each repainted part starts from a copy of those
// items' composite instead of drawing them all again.
//
// It is made only where it pays: after a run of frames close together whose parts lie under
// at least two layers of unchanged items on average, and it goes as soon as one of those
// items changes, the whole output is repainted, or the scene changes.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "frame_damage.h"
#include "frame_painter.h"

namespace dt::sdl {

class FrameBackdrop {
public:
    // Frames in a row, each at most kSteadyGap seconds after the one before, that show the
    // same items changing before a backdrop is made.
    static constexpr int kSteadyFrames = 30;
    static constexpr double kSteadyGap = 0.05;
    // Unchanged items must paint at least this many times the parts' pixels, on average.
    static constexpr double kLayers = 2;

    FrameBackdrop() = default;
    ~FrameBackdrop() { drop(); }
    FrameBackdrop(const FrameBackdrop&) = delete;
    FrameBackdrop& operator=(const FrameBackdrop&) = delete;

    struct Plan {
        std::size_t items = 0;  // leading damage items the parts take from the backdrop (0: none)
        bool make = false;      // the backdrop is to be made (of those items) before painting
    };
    // For a frame about to be painted: `damage` and `items` as FrameDamage::update gave them,
    // `seconds` the frame's time. A partial paint uses the plan's items from the backdrop.
    Plan plan(const Damage& damage, const std::vector<DamageItem>& items, double seconds);
    // What a partial paint of this frame starts its parts from (no picture: paint as usual),
    // making the backdrop first when the plan says so: the frame's draw list up to the first
    // damage item it does not cover, painted whole by `painter` into a picture of the output
    // (of the output's pixel `format`, so a part is copied from it row by row).
    Underlay under(const Damage& damage, const std::vector<DamageItem>& items, double seconds, FramePainter& painter,
                   SDL_Renderer* renderer, const std::vector<DrawItem>& drawList, const Letterbox& box,
                   Color background, Vec2 shake, Uint32 format);
    SDL_Texture* picture() const { return picture_; }
    // Forgets the backdrop and the run of frames (a new scene, a whole repaint).
    void drop();

private:
    void restartRun();

    SDL_Texture* picture_ = nullptr;
    std::size_t items_ = 0;
    // The run of frames towards a backdrop.
    int frames_ = 0;
    double last_ = -1;
    std::size_t unchanged_ = 0;  // fewest unchanged leading items in the run
    double under_ = 0, parts_ = 0;  // pixels those items paint inside the parts, the parts' pixels
};

}  // namespace dt::sdl
