/*
 * Blends one colour over a clipped rectangle with SSE2, four pixels per step. The surface's
 * channel masks decide which byte of a pixel gets which factor, so one loop serves every channel
 * order it accepts. Formats it cannot handle are refused before any pixel is written.
 */
#include "colour_blend.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dt::sdl {

bool blendColourInPlace(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour) {
#if defined(__SSE2__)
    if (!surface || !surface->pixels || surface->format->BytesPerPixel != 4) return false;
    const SDL_PixelFormat& f = *surface->format;
    // Gives the byte a mask fills exactly: 0x00FF0000 gives 2. Any other mask, such as a 10-bit
    // channel's, gives -1 and the surface is refused.
    auto byteOf = [](Uint32 mask) {
        for (int b = 0; b < 4; ++b)
            if (mask == Uint32(0xFF) << (8 * b)) return b;
        return -1;
    };
    const int rb = byteOf(f.Rmask), gb = byteOf(f.Gmask), bb = byteOf(f.Bmask);
    if (rb < 0 || gb < 0 || bb < 0 || SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
    SDL_Rect r;
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    // No overlap counts as success, since there is nothing to paint.
    if (!SDL_IntersectRect(&rect, &whole, &r)) return true;
    // Per byte of a pixel: out = (d * (256 - a) + c * a) >> 8, which is d + (c - d) * a / 256
    // rounded down; the fourth byte is kept (d * 256 >> 8).
    const int a = colour.a;
    std::int16_t keep[4] = {256, 256, 256, 256}, add[4] = {0, 0, 0, 0};
    keep[rb] = keep[gb] = keep[bb] = static_cast<std::int16_t>(256 - a);
    // The product can reach 65025, past the signed range, but only its 16 bits matter: the lanes
    // are used as unsigned below.
    add[rb] = static_cast<std::int16_t>(colour.r * a);
    add[gb] = static_cast<std::int16_t>(colour.g * a);
    add[bb] = static_cast<std::int16_t>(colour.b * a);
    const __m128i k = _mm_setr_epi16(keep[0], keep[1], keep[2], keep[3], keep[0], keep[1], keep[2], keep[3]);
    const __m128i c = _mm_setr_epi16(add[0], add[1], add[2], add[3], add[0], add[1], add[2], add[3]);
    const __m128i zero = _mm_setzero_si128();
    auto blend = [&](__m128i v) {
        __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
        // The sum is at most 255 * 256 = 65280, so it fits 16 unsigned bits, and the shift must be
        // the logical one. With d = 100, c = 200 and a = 128: (12800 + 25600) >> 8 = 150.
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, k), c), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, k), c), 8);
        return _mm_packus_epi16(lo, hi);
    };
    for (int y = r.y; y < r.y + r.h; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(r.x) * 4;
        int x = 0;
        for (; x + 4 <= r.w; x += 4) {
            // The rectangle may start at any pixel, hence the unaligned load and store.
            auto* at = reinterpret_cast<__m128i*>(row + x * 4);
            _mm_storeu_si128(at, blend(_mm_loadu_si128(at)));
        }
        if (x < r.w) {  // the row's last one to three pixels
            // Working on a padded copy keeps a full 16-byte step from touching pixels right of the
            // rectangle or past the buffer.
            alignas(16) std::uint8_t tail[16] = {};
            std::memcpy(tail, row + x * 4, std::size_t(r.w - x) * 4);
            _mm_store_si128(reinterpret_cast<__m128i*>(tail), blend(_mm_load_si128(reinterpret_cast<__m128i*>(tail))));
            std::memcpy(row + x * 4, tail, std::size_t(r.w - x) * 4);
        }
    }
    return true;
#else
    (void)surface, (void)rect, (void)colour;
    return false;
#endif
}

}  // namespace dt::sdl
