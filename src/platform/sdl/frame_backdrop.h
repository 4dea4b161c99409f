#pragma once
// What lies under a steady animation, kept as one picture of the output. While the items
// drawn first stay as they are and only items above them change from frame to frame (a hand
// wobbling over a menu of many layers), each repainted part starts from a copy of those
// items' composite instead of drawing them all again.
//
// It is made only where it pays: after a run of frames close together whose parts lie under
// at least two layers of unchanged items on average, and it goes as soon as one of those
// items changes, the whole output is repainted, or the scene changes. Its picture is kept
// for the next backdrop of the scene. Making a picture of a 1920x1080 output (8 MB of fresh
// pages) costs 3-20 ms, most of a frame, so no frame makes it: once a run looks like it will
// want one, the window makes it while it waits between frames (makePicture), and the
// backdrop begins when it is there.
// Composing is spread too: a band of rows a frame, while those frames paint as usual; the
// backdrop is used once every band is in.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "frame_damage.h"
#include "frame_painter.h"

namespace dt::sdl {

class FrameBackdrop {
public:
    // Frames in a row, each at most kSteadyGap seconds after the one before, that show the
    // same items changing before a backdrop is made (three quarters of a second at 60 a
    // second); its picture is asked for two thirds of the way.
    static constexpr int kSteadyFrames = 45;
    static constexpr double kSteadyGap = 0.05;
    // Unchanged items must paint at least this many times the parts' pixels, on average.
    static constexpr double kLayers = 2;
    // Output pixels composed into it in one frame.
    static constexpr long kBandPixels = 1920 * 160;

    explicit FrameBackdrop(long bandPixels = kBandPixels) : bandPixels_(bandPixels) {}
    ~FrameBackdrop() { drop(); }
    FrameBackdrop(const FrameBackdrop&) = delete;
    FrameBackdrop& operator=(const FrameBackdrop&) = delete;

    struct Plan {
        std::size_t items = 0;  // leading damage items the parts take from the backdrop (0: none)
        bool make = false;      // a backdrop of that many items is begun (when its picture is there)
        bool compose = false;   // the next band of the backdrop begun is painted
    };
    // For a frame about to be painted: `damage` and `items` as FrameDamage::update gave them,
    // `seconds` the frame's time. A partial paint uses the plan's items from the backdrop.
    Plan plan(const Damage& damage, const std::vector<DamageItem>& items, double seconds);
    // What a partial paint of this frame starts its parts from (no picture: paint as usual),
    // painting the next band of the backdrop first when the plan says so: the frame's draw
    // list up to the first damage item it does not cover, painted by `painter` into a picture
    // of the output (of the output's pixel `format`, so a part is copied from it row by row).
    Underlay under(const Damage& damage, const std::vector<DamageItem>& items, double seconds, FramePainter& painter,
                   SDL_Renderer* renderer, const std::vector<DrawItem>& drawList, const Letterbox& box,
                   Color background, Vec2 shake, Uint32 format);
    SDL_Texture* picture() const { return ready() ? picture_ : nullptr; }
    // Whether a run of frames is two thirds of the way to a backdrop that would pay, with no
    // picture of this output's size and pixel format to make it in.
    bool wantsPicture(int w, int h, Uint32 format) const;
    // Makes that picture (between frames). False when the renderer cannot.
    bool makePicture(SDL_Renderer* renderer, int w, int h, Uint32 format);
    // Forgets the backdrop and the run of frames (a whole repaint, a changed item under it);
    // its picture is kept for the next one.
    void forget();
    // Forgets them and frees the picture (a new scene; the renderer's textures gone).
    void drop();

private:
    void restartRun();
    bool ready() const { return begun_ && rowsDone_ >= rows_; }
    bool fits(int w, int h, Uint32 format) const;

    long bandPixels_;
    SDL_Texture* picture_ = nullptr;
    bool begun_ = false;  // the picture holds (part of) the backdrop of `items_`
    bool wanted_ = false;  // a run has come a third of the way
    std::size_t items_ = 0;
    int rowsDone_ = 0, rows_ = 0;  // rows of the output composed so far, of all
    // The run of frames towards a backdrop.
    int frames_ = 0;
    double last_ = -1;
    std::size_t unchanged_ = 0;  // fewest unchanged leading items in the run
    double under_ = 0, parts_ = 0;  // pixels those items paint inside the parts, the parts' pixels
};

}  // namespace dt::sdl
