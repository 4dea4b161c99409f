#include "text_fit.h"

#include <algorithm>
#include <cmath>

namespace dt::sdl {

namespace {

int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

}  // namespace

TextExtent measureWrapped(TTF_Font* font, const std::string& text, int wrapWidth) {
    TextExtent e;
    if (!font || text.empty()) return e;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t nl = std::min(text.find('\n', start), text.size());
        const std::string para = text.substr(start, nl - start);
        // Greedy breaking at spaces within one paragraph.
        std::string line;
        size_t i = 0;
        auto flush = [&] {
            e.width = std::max(e.width, widthOf(font, line));
            ++e.lines;
            line.clear();
        };
        while (i <= para.size()) {
            const size_t sp = std::min(para.find(' ', i), para.size());
            const std::string word = para.substr(i, sp - i);
            const std::string tried = line.empty() ? word : line + " " + word;
            if (!line.empty() && wrapWidth > 0 && widthOf(font, tried) > wrapWidth) {
                flush();
                line = word;
            } else {
                line = tried;
            }
            i = sp + 1;
        }
        flush();
        start = nl + 1;
    }
    e.height = e.lines == 1 ? TTF_FontHeight(font) : (e.lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
    return e;
}

Fit fitText(const FontAt& fontAt, const std::string& text, int boxWidth, int boxHeight, int wantPx, int smallestPx) {
    smallestPx = std::max(1, std::min(smallestPx, wantPx));
    Fit fit;
    for (int px = wantPx;; px = std::max(smallestPx, static_cast<int>(std::floor(px * 0.92f)))) {
        TTF_Font* f = fontAt(px);
        fit.pixelSize = px;
        fit.extent = f ? measureWrapped(f, text, boxWidth) : TextExtent{};
        // One line may use the font's room above and below its glyphs beyond the rectangle
        // (labels sit in rectangles as tall as their letters); more lines must stay inside,
        // or they run into the labels above and below.
        fit.fits = fit.extent.width <= boxWidth && (fit.extent.lines <= 1 || fit.extent.height <= boxHeight);
        if (fit.fits || px == smallestPx) return fit;
    }
}

}  // namespace dt::sdl
