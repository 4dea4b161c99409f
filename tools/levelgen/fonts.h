#pragma once
// Copies the game's rounded font (Comfortaa, OFL) and its licence into <out>/fonts.
#include <string>

namespace levelgen {

void copyFonts(const std::string& out);

}  // namespace levelgen
