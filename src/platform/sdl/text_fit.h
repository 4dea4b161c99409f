#pragma once
// How big a label may be drawn so that it stays inside its rectangle: lines are broken at
// spaces to the rectangle's width, as the label renderer breaks them, and the size steps
// down from the wanted one until the lines fit both ways (or the smallest allowed size is
// reached). Used by the painter and by the content check, so both judge the same way.
#include <SDL_ttf.h>

#include <functional>
#include <string>

namespace dt::sdl {

struct TextExtent {
    int width = 0;   // the widest line
    int height = 0;  // all lines
    int lines = 0;
};

// `text` broken at spaces and newlines into lines no wider than `wrapWidth` (a single word
// wider than that stays whole on its line and makes the extent wider).
TextExtent measureWrapped(TTF_Font* font, const std::string& text, int wrapWidth);

// The fonts of one weight by pixel size (null when the font cannot be used).
using FontAt = std::function<TTF_Font*(int pixelSize)>;

struct Fit {
    int pixelSize = 0;
    bool fits = true;  // false: even the smallest size leaves the rectangle
    TextExtent extent;  // at pixelSize
};
Fit fitText(const FontAt& fontAt, const std::string& text, int boxWidth, int boxHeight, int wantPx, int smallestPx);

}  // namespace dt::sdl
