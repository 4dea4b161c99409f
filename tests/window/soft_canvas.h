#pragma once
// A software renderer over a memory surface, for looking at drawn pixels without a display.
#include <SDL.h>

#include <cstdint>
#include <string>

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

inline std::string toString(Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class SoftCanvas {
public:
    SoftCanvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SoftCanvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SoftCanvas(const SoftCanvas&) = delete;
    SoftCanvas& operator=(const SoftCanvas&) = delete;

    Rgba at(int x, int y) {
        SDL_RenderFlush(renderer);
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
    }
    // Whether a pixel is within `tol` of an opaque colour on each channel.
    bool near(int x, int y, Rgba want, int tol = 3) {
        const Rgba c = at(x, y);
        return std::abs(c.r - want.r) <= tol && std::abs(c.g - want.g) <= tol && std::abs(c.b - want.b) <= tol;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
