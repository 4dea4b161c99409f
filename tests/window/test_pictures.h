#pragma once
// Small pictures and sounds written at test time into a fresh temporary folder.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "soft_canvas.h"

// A scratch folder whose files are named as the SDL calls want them.
class TempFolder : public ScratchDir {
public:
    TempFolder() : ScratchDir("window") {}
    std::string file(const std::string& name) const { return (path() / name).string(); }
};

// Writes a PNG whose pixels come from `colour(x, y)`; with alpha false it is an RGB file.
template <class F>
inline void writePng(const std::string& file, int w, int h, bool alpha, F colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colour(x, y);
            auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
            reinterpret_cast<std::uint32_t*>(row)[x] =
                (std::uint32_t(alpha ? c.a : 255) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
        }
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// A mono 16-bit WAV of `ms` milliseconds of silence.
inline void writeWav(const std::string& file, int ms) {
    const std::uint32_t rate = 22050, samples = rate * ms / 1000, bytes = samples * 2;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    std::vector<char> zero(bytes, 0);
    std::fwrite(zero.data(), 1, zero.size(), f);
    std::fclose(f);
}
