#pragma once
// The pictures the live scene objects name (images and world sprites), for preloading a
// scene and for freeing the textures no scene uses any more; and the game's font files.
#include <string>
#include <vector>

#include "texture_cache.h"

namespace dt {
class Engine;
}

namespace dt::sdl {

// Every picture path of an Image or SpriteRenderer on any object of the active scene and
// the long-lived ones, active or not (an inactive panel may open later), in hierarchy order,
// without repeats.
std::vector<std::string> scenePictures(const Engine& engine);

// The pictures of a frame's visible items (alpha above 0), in draw order, without repeats;
// with `sizes`, also the output size (at `outputScale` output pixels per logical pixel) of
// each world picture, the largest where one is drawn twice, times its magnification.
std::vector<std::string> drawnPictures(const Engine& engine, TextureCache::Sizes* sizes = nullptr,
                                       float outputScale = 1);

struct FontFiles {
    std::string regular, bold;
};
// The rounded font from the content folders ("fonts/Comfortaa-Regular.ttf", "...-Bold.ttf"),
// else from the system's font folder; empty names when neither has it.
FontFiles gameFonts(const Engine& engine);

}  // namespace dt::sdl
