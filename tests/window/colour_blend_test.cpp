#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/colour_blend.h"

using dt::sdl::blendColourInPlace;

namespace {
SDL_Surface* gradient(Uint32 format, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                SDL_MapRGBA(s->format, Uint8(x * 37 + y), Uint8(y * 53 + 255 - x), Uint8(x * y), 255);
    return s;
}
}  // namespace

// A shade laid in place looks as SDL's blending of the same translucent colour does (within
// two levels: SDL's blitter rounds a little differently, by up to two itself), inside its
// rectangle only, at any width (the last pixels of a row too) and in any byte order.
TEST(ColourBlend, LaysAColourAsSdlBlendsItInsideItsRectangleOnly) {
    const SDL_Color colours[] = {{0, 0, 0, 176}, {255, 255, 255, 77}, {200, 30, 90, 128}, {10, 240, 60, 1}, {90, 90, 90, 254}};
    const SDL_Rect rects[] = {{3, 2, 37, 11}, {0, 0, 41, 17}, {40, 16, 9, 9}, {5, 5, 2, 3}};
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888})
        for (const SDL_Color& c : colours)
            for (const SDL_Rect& r : rects) {
                SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " alpha " << int(c.a) << " rect "
                                                << r.x << "," << r.y << " " << r.w << "x" << r.h);
                SDL_Surface* ours = gradient(format, 41, 17);
                SDL_Surface* sdls = gradient(format, 41, 17);
                SDL_Surface* shade = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
                SDL_FillRect(shade, nullptr, SDL_MapRGBA(shade->format, c.r, c.g, c.b, c.a));
                SDL_SetSurfaceBlendMode(shade, SDL_BLENDMODE_BLEND);
                SDL_Rect at = r;
                SDL_BlitSurface(shade, nullptr, sdls, &at);
                ASSERT_TRUE(blendColourInPlace(ours, r, c));
                int worst = 0;
                for (int y = 0; y < 17; ++y)
                    for (int x = 0; x < 41; ++x) {
                        Uint8 r1, g1, b1, r2, g2, b2;
                        SDL_GetRGB(static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x], ours->format, &r1, &g1, &b1);
                        SDL_GetRGB(static_cast<Uint32*>(sdls->pixels)[y * sdls->pitch / 4 + x], sdls->format, &r2, &g2, &b2);
                        worst = std::max({worst, std::abs(r1 - r2), std::abs(g1 - g2), std::abs(b1 - b2)});
                    }
                EXPECT_LE(worst, 2);
                SDL_FreeSurface(shade);
                SDL_FreeSurface(sdls);
                SDL_FreeSurface(ours);
            }
}
