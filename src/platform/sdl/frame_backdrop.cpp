/*
 * Tracks a run of steady frames and turns it into a cached texture of the lowest items. under()
 * drives each partial repaint: it asks plan() what the run allows, begins a backdrop if a fitting
 * texture exists, paints one band and hands the texture out once all rows are in. The texture
 * itself comes only from makePicture(), so a caller must poll wantsPicture() between frames or no
 * backdrop ever begins.
 */
#include "frame_backdrop.h"

#include <algorithm>

namespace dt::sdl {

void FrameBackdrop::restartRun() {
    frames_ = 0;
    wanted_ = false;
    unchanged_ = 0;
    under_ = parts_ = 0;
}

void FrameBackdrop::forget() {
    begun_ = false;
    items_ = 0;
    rowsDone_ = rows_ = 0;
    restartRun();
}

void FrameBackdrop::drop() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    forget();
}

FrameBackdrop::Plan FrameBackdrop::plan(const Damage& damage, const std::vector<DamageItem>& items, double seconds) {
    // An undamaged frame neither advances nor breaks the run, yet still lets a begun backdrop
    // compose its next band. It leaves last_ alone, so a long still spell ends the run at the next
    // damaged frame.
    if (damage.none()) return {ready() ? items_ : 0, false, begun_ && !ready()};
    if (damage.whole) {
        forget();
        return {};
    }
    if (begun_) {
        // The backdrop stays valid while the unchanged leading items include all it holds.
        if (damage.unchanged >= items_) return {ready() ? items_ : 0, false, !ready()};
        forget();
    }
    const bool close = last_ >= 0 && seconds - last_ <= kSteadyGap;
    last_ = seconds;
    if (!close || damage.unchanged == 0) restartRun();
    if (damage.unchanged == 0) return {};
    // Only items unchanged in every frame of the run can be held: counts of 10, 8 and 9 give 8.
    // The first frame sets the value, as the reset 0 would win the minimum.
    unchanged_ = frames_ == 0 ? damage.unchanged : std::min(unchanged_, damage.unchanged);
    // The run is weighed over its first kSteadyFrames frames; past them it still holds
    // while it lasts, waiting for a picture.
    if (frames_ < kSteadyFrames) {
        ++frames_;
        const std::size_t below = std::min(damage.unchanged, items.size());
        for (const SDL_Rect& part : damage.rects) {
            parts_ += double(part.w) * part.h;
            for (std::size_t i = 0; i < below; ++i) {
                SDL_Rect in;
                if (SDL_IntersectRect(&items[i].bounds, &part, &in)) under_ += double(in.w) * in.h;
            }
        }
    }
    // A 10000-pixel part under two full items and one covering half of it gives 25000 against
    // 10000, a ratio of 2.5, which pays.
    const bool pays = under_ >= kLayers * parts_;
    // True from frame 30 of 45, which leaves 15 frames for the texture to be made.
    wanted_ = pays && frames_ >= 2 * kSteadyFrames / 3;
    if (frames_ < kSteadyFrames || !pays) return {};
    // Repeated each frame of the run until under() finds a fitting texture and sets begun_.
    return {unchanged_, true, true};
}

bool FrameBackdrop::fits(int w, int h, Uint32 format) const {
    int pw = 0, ph = 0;
    Uint32 pf = 0;
    return picture_ && SDL_QueryTexture(picture_, &pf, nullptr, &pw, &ph) == 0 && pw == w && ph == h && pf == format;
}

bool FrameBackdrop::wantsPicture(int w, int h, Uint32 format) const {
    return wanted_ && !begun_ && !fits(std::max(1, w), std::max(1, h), format);
}

bool FrameBackdrop::makePicture(SDL_Renderer* renderer, int w, int h, Uint32 format) {
    w = std::max(1, w), h = std::max(1, h);
    if (fits(w, h, format)) return true;
    // Composed rows are lost with the old texture. A run not yet begun is kept, so its backdrop
    // can start once the new one exists.
    if (begun_) forget();
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
    return picture_ != nullptr;
}

Underlay FrameBackdrop::under(const Damage& damage, const std::vector<DamageItem>& items, double seconds,
                              FramePainter& painter, SDL_Renderer* renderer, const std::vector<DrawItem>& drawList,
                              const Letterbox& box, Color background, Vec2 shake, Uint32 format) {
    // Called even for a whole repaint, because that is where plan() forgets the old backdrop.
    const Plan p = plan(damage, items, seconds);
    if (damage.whole) return {};
    const int w = std::max(1, static_cast<int>(box.outputSize.x)), h = std::max(1, static_cast<int>(box.outputSize.y));
    if (p.make) {
        // No frame makes the picture: it is made between frames (makePicture).
        if (!fits(w, h, format)) return {};
        begun_ = true;
        items_ = p.items;
        rowsDone_ = 0;
        rows_ = h;
    }
    if (!begun_) return {};
    // The draw list up to the first item the backdrop holds no more (items drawn between
    // the held ones paint nothing: they are not in the damage list).
    const std::size_t drawn = items_ < items.size() ? items[items_].order : drawList.size();
    if (p.compose) {
        // At 1920 wide the default gives 160 rows, so 1080 rows take seven frames. A very wide
        // output still gets one row, and the last band is cut to what remains.
        const int band = static_cast<int>(std::clamp<long>(bandPixels_ / w, 1, rows_ - rowsDone_));
        const std::vector<SDL_Rect> rows{{0, rowsDone_, w, band}};
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, picture_) != 0) {
            drop();
            return {};
        }
        FrameExtras extras;
        extras.shake = shake;
        painter.paint({drawList.begin(), drawList.begin() + static_cast<std::ptrdiff_t>(drawn)}, box, background,
                      extras, &rows);
        SDL_SetRenderTarget(renderer, previous);
        rowsDone_ += band;
    }
    // Checked after the band is added, so the frame that paints the last band can already use the
    // backdrop.
    if (!ready()) return {};
    return {picture_, drawn};
}

}  // namespace dt::sdl
