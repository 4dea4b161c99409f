/*
 * Turns texts into white textures and keeps them under a key of everything that changes their
 * look. get looks a label up, or opens the font and renders fill and outline; endFrame advances
 * the counter that ages labels and frees the old ones. A pointer from get therefore holds only
 * until a later endFrame frees its label. Fonts stay open until the destructor, which must run
 * while the renderer still exists.
 */
#include "text_cache.h"

#include <algorithm>

#include "text_fit.h"

namespace dt::sdl {

TextCache::TextCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont, Reporter report)
    : renderer_(renderer), files_{std::move(regularFont), std::move(boldFont)}, report_(std::move(report)) {
    if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
    for (auto& [k, e] : labels_) {
        if (e.label.fill) SDL_DestroyTexture(e.label.fill);
        if (e.label.outline) SDL_DestroyTexture(e.label.outline);
    }
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

// A font that failed to open is kept as null, so later calls for it neither retry the file nor
// report again.
TTF_Font* TextCache::font(bool bold, int size, int outlinePx) {
    const FontKey key{bold, size, outlinePx};
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const int w = bold ? 1 : 0;
    TTF_Font* f = files_[w].empty() ? nullptr : TTF_OpenFont(files_[w].c_str(), size);
    if (!f && !reported_[w]) {
        reported_[w] = true;
        report_("cannot open the " + std::string(bold ? "bold" : "regular") + " font " +
                (files_[w].empty() ? std::string("(none found)") : files_[w]) +
                (files_[w].empty() ? "" : std::string(": ") + TTF_GetError()) + "; its texts are not drawn");
    }
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // The outline stays set on the font handle, which is why its width is part of the key:
        // fill and outline use separate handles.
        TTF_SetFontOutline(f, outlinePx);
    }
    return fonts_[key] = f;
}

SDL_Texture* TextCache::render(TTF_Font* f, const std::string& text, int wrapWidth, TextAlign align, int& w,
                               int& h) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    int lineW = 0, lineH = 0;
    const bool multiline = text.find('\n') != std::string::npos;
    // A text without a newline that fits the width takes the plain path. The rest go through the
    // wrapping renderer, where width 0 breaks at newlines only.
    if (!multiline && TTF_SizeUTF8(f, text.c_str(), &lineW, &lineH) == 0 && (wrapWidth <= 0 || lineW <= wrapWidth)) {
        s = TTF_RenderUTF8_Blended(f, text.c_str(), white);
    } else {
        TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                               : TTF_WRAPPED_ALIGN_CENTER);
        s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, std::max(0, wrapWidth));
    }
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const TextCache::Label* TextCache::get(const std::string& text, int pixelSize, bool bold, bool outline,
                                       int wrapWidth, TextAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 1024);
    const LabelKey key{text, pixelSize, bold, outline, wrapWidth, static_cast<int>(align)};
    if (auto it = labels_.find(key); it != labels_.end()) {
        it->second.lastUsed = frame_;
        // A label that failed to render is found here too and answers null without another
        // attempt.
        return it->second.label.fill ? &it->second.label : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = font(bold, pixelSize, 0)) {
        e.label.fill = render(f, text, wrapWidth, align, e.label.width, e.label.height);
        if (outline && e.label.fill) {
            // Size 42 gives an outline of 3 pixels; size 10 gives 10 / 14 = 0, raised to 1. With 3
            // pixels a wrap width of 200 becomes 206 for the outline, which grows on both sides;
            // without that its lines could break elsewhere than the fill's.
            e.label.outlinePx = std::max(1, pixelSize / 14);
            int ow = 0, oh = 0;
            if (TTF_Font* fo = font(bold, pixelSize, e.label.outlinePx))
                e.label.outline = render(fo, text, wrapWidth > 0 ? wrapWidth + 2 * e.label.outlinePx : 0, align, ow, oh);
        }
    }
    auto& stored = labels_[key] = e;
    return stored.label.fill ? &stored.label : nullptr;
}

int TextCache::fittedSize(const std::string& text, bool bold, int wantPx, int smallestPx, int boxW, int boxH) {
    if (text.empty() || wantPx <= 0) return wantPx;
    const FitKey key{text, bold, wantPx, smallestPx, boxW, boxH};
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    if (fits_.size() > 4096) fits_.clear();  // a countdown's every value would pile up
    const Fit fit = fitText([&](int px) { return font(bold, std::min(px, 1024), 0); }, text, boxW, boxH, wantPx,
                            smallestPx);
    return fits_[key] = fit.pixelSize;
}

void TextCache::endFrame(int keepFrames) {
    ++frame_;
    for (auto it = labels_.begin(); it != labels_.end();) {
        // With keepFrames 120, a label last used at frame 0 survives the 120th call and goes at
        // the 121st, when 121 > 120.
        if (!it->second.held && frame_ - it->second.lastUsed > keepFrames) {
            if (it->second.label.fill) SDL_DestroyTexture(it->second.label.fill);
            if (it->second.label.outline) SDL_DestroyTexture(it->second.label.outline);
            it = labels_.erase(it);
        } else {
            ++it;
        }
    }
}

const TextCache::Label* TextCache::hold(const std::string& text, int pixelSize, bool bold, bool outline,
                                        int wrapWidth, TextAlign align) {
    const Label* label = get(text, pixelSize, bold, outline, wrapWidth, align);
    // The key must repeat get's cap of 1024, or the lookup would add an empty entry and hold that
    // one instead.
    if (label)
        labels_[{text, std::min(pixelSize, 1024), bold, outline, wrapWidth, static_cast<int>(align)}].held = true;
    return label;
}

void TextCache::releaseHeld() {
    // Nothing is freed here; a released label that was not drawn lately goes at the next endFrame.
    for (auto& [key, e] : labels_) e.held = false;
}

}  // namespace dt::sdl
