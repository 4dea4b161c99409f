#pragma once
// The current frame drawn into a PNG without any display: SDL's software renderer over a
// memory surface, with the same drawing code as the window (letterboxed when the size is
// not 16:9). For the headless driver's `screenshot FILE`.
#include <string>

namespace dt {

class Engine;

// False with `error` filled when the size is not positive or the file cannot be written.
bool renderFrameToPng(Engine& engine, const std::string& path, int width = 1920, int height = 1080,
                      std::string* error = nullptr);

}  // namespace dt
