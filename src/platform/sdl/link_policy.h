#pragma once
// Which links the game may hand to the system's handler: absolute http and https links
// with a host, and nothing else (no file:, javascript:, custom schemes, relative paths or
// text with control characters that a handler might misread).
#include <string_view>

namespace dt::sdl {

bool isOpenableLink(std::string_view url);

}  // namespace dt::sdl
