#pragma once
// The app icon at the sizes desktops look for, as a hicolor icon theme tree:
// OUT/desktop/icons/hicolor/NxN/apps/NAME.png for N from 16 to 512.
#include <string>

#include "surface.h"

namespace levelgen {

inline constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
inline constexpr const char* kDesktopIconName = "org.doubletake.DoubleTake";

void writeDesktopIcons(const Surface& icon, const std::string& out);

}  // namespace levelgen
