#pragma once
// Picture files decoded straight into 32-bit ARGB pixels the caller owns (a software
// texture's own memory, say), reduced on the way when those pixels are fewer than the
// picture's. WebP pictures are decoded and reduced in one pass; PNG pictures through libpng
// where the build has it; anything else through SDL_image.
#include <SDL.h>

#include <string>
#include <vector>

namespace dt::sdl {

// Width and height from a PNG or WebP file's first bytes; zeros when it is neither, or its
// header cannot be read.
struct PictureHeader {
    int width = 0, height = 0;
    bool known() const { return width > 0 && height > 0; }
};
PictureHeader readPictureHeader(const std::string& file);

// ARGB8888 pixels: `width` x `height`, rows `pitch` bytes apart.
struct PixelBuffer {
    void* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

struct PictureDecode {
    bool ok = false;
    bool opaque = false;  // the file carries no transparency at all
    std::string error;    // why it failed
};
// Decodes `file` into `out`, scaled smoothly to out's size (the picture's own, or smaller).
// WebP pictures are reduced while they are decoded; others through a full-size copy, freed
// at once.
PictureDecode decodePictureInto(const std::string& file, const PixelBuffer& out);
// A picture of a kind whose size only decoding tells, at its own size as an ARGB8888
// surface the caller frees (null with `result.error` set when it cannot be read).
SDL_Surface* loadPictureSurface(const std::string& file, PictureDecode& result);
// `from` (ARGB8888) into `out`: copied when of the same size, else scaled smoothly.
bool placePixels(SDL_Surface* from, const PixelBuffer& out);

}  // namespace dt::sdl
