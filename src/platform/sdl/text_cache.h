#pragma once
// Texts as textures, rendered with SDL2_ttf at the exact pixel size they take on screen so
// they stay crisp at any window size. A label is rendered white once per (text, pixel size,
// weight, outline, wrap width, alignment) and tinted when drawn, so a colour fade costs
// nothing; labels not drawn for a while (a countdown's old values) are freed.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "../ui/text.h"

namespace dt::sdl {

class TextCache {
public:
    struct Label {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // the glyphs grown by outlinePx, drawn under the fill
        int width = 0, height = 0;       // of the fill
        int outlinePx = 0;
    };
    using Reporter = std::function<void(const std::string&)>;

    // Font files of the regular and bold weights; an empty or unreadable one is reported
    // once and its texts are not drawn.
    TextCache(SDL_Renderer* renderer, std::string regularFont, std::string boldFont, Reporter report);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Null for empty text or when the font cannot be used. `wrapWidth` (pixels, 0 = never)
    // breaks lines longer than it.
    const Label* get(const std::string& text, int pixelSize, bool bold, bool outline, int wrapWidth,
                     TextAlign align);
    // The pixel size, at most `wantPx` and at least `smallestPx`, at which `text` fits a
    // box of boxW x boxH pixels (see text_fit.h); remembered per question.
    int fittedSize(const std::string& text, bool bold, int wantPx, int smallestPx, int boxW, int boxH);
    // Frees labels not asked for during the last `keepFrames` calls of endFrame, except
    // held ones.
    void endFrame(int keepFrames = 120);
    // As get, and the label stays until releaseHeld (a closed panel's, made ahead).
    const Label* hold(const std::string& text, int pixelSize, bool bold, bool outline, int wrapWidth, TextAlign align);
    void releaseHeld();
    size_t size() const { return labels_.size(); }

private:
    using LabelKey = std::tuple<std::string, int, bool, bool, int, int>;
    using FontKey = std::tuple<bool, int, int>;  // bold, size, outline px
    struct Entry {
        Label label;
        long long lastUsed = 0;
        bool held = false;
    };
    TTF_Font* font(bool bold, int size, int outlinePx);
    SDL_Texture* render(TTF_Font* f, const std::string& text, int wrapWidth, TextAlign align, int& w, int& h);

    SDL_Renderer* renderer_;
    std::string files_[2];
    bool reported_[2] = {false, false};
    Reporter report_;
    std::map<FontKey, TTF_Font*> fonts_;
    std::map<LabelKey, Entry> labels_;
    using FitKey = std::tuple<std::string, bool, int, int, int, int>;
    std::map<FitKey, int> fits_;
    long long frame_ = 0;
};

}  // namespace dt::sdl
