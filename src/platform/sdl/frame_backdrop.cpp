#include "frame_backdrop.h"

#include <algorithm>

namespace dt::sdl {

void FrameBackdrop::restartRun() {
    frames_ = 0;
    unchanged_ = 0;
    under_ = parts_ = 0;
}

void FrameBackdrop::drop() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    items_ = 0;
    restartRun();
}

FrameBackdrop::Plan FrameBackdrop::plan(const Damage& damage, const std::vector<DamageItem>& items, double seconds) {
    if (damage.none()) return {picture_ ? items_ : 0, false};
    if (damage.whole) {
        drop();
        return {};
    }
    if (picture_) {
        if (damage.unchanged >= items_) return {items_, false};
        drop();
    }
    const bool close = last_ >= 0 && seconds - last_ <= kSteadyGap;
    last_ = seconds;
    if (!close || damage.unchanged == 0) restartRun();
    // A run that did not pay is not weighed again until it ends.
    if (damage.unchanged == 0 || frames_ >= kSteadyFrames) return {};
    unchanged_ = frames_++ == 0 ? damage.unchanged : std::min(unchanged_, damage.unchanged);
    const std::size_t below = std::min(damage.unchanged, items.size());
    for (const SDL_Rect& part : damage.rects) {
        parts_ += double(part.w) * part.h;
        for (std::size_t i = 0; i < below; ++i) {
            SDL_Rect in;
            if (SDL_IntersectRect(&items[i].bounds, &part, &in)) under_ += double(in.w) * in.h;
        }
    }
    if (frames_ < kSteadyFrames || under_ < kLayers * parts_) return {};
    return {unchanged_, true};
}

Underlay FrameBackdrop::under(const Damage& damage, const std::vector<DamageItem>& items, double seconds,
                              FramePainter& painter, SDL_Renderer* renderer, const std::vector<DrawItem>& drawList,
                              const Letterbox& box, Color background, Vec2 shake, Uint32 format) {
    const Plan p = plan(damage, items, seconds);
    if (p.items == 0 || damage.whole) return {};
    // The draw list up to the first item the backdrop does not hold (items drawn between
    // the covered ones paint nothing: they are not in the damage list).
    const std::size_t drawn = p.items < items.size() ? items[p.items].order : drawList.size();
    if (p.make) {
        const int w = static_cast<int>(box.outputSize.x), h = static_cast<int>(box.outputSize.y);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, std::max(1, w), std::max(1, h));
        if (!t || SDL_SetRenderTarget(renderer, t) != 0) {
            if (t) SDL_DestroyTexture(t);
            restartRun();
            return {};
        }
        FrameExtras extras;
        extras.shake = shake;
        painter.paint({drawList.begin(), drawList.begin() + static_cast<std::ptrdiff_t>(drawn)}, box, background, extras);
        SDL_SetRenderTarget(renderer, previous);
        picture_ = t;
        items_ = p.items;
    }
    return {picture_, drawn};
}

}  // namespace dt::sdl
