#pragma once
// A translucent colour laid over a rectangle of 32-bit pixels in place, as SDL's blending
// of a translucent picture lays it (each channel d + (c - d) * a / 256 rounded down, within
// two levels of SDL's own rounding; the fourth byte kept), but many pixels at a time. Full-screen shades are the widest thing a
// frame blends, and SDL's blitter takes a few milliseconds for one at 1920x1080.
#include <SDL.h>

namespace dt::sdl {

// False (nothing done) where this machine or the surface's pixel format is not one it
// handles: 4-byte pixels with 8-bit red, green and blue.
bool blendColourInPlace(SDL_Surface* surface, const SDL_Rect& rect, SDL_Color colour);

}  // namespace dt::sdl
