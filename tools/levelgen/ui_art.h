#pragma once
// The UI art: buttons, toggles, panels (nine-slice, with their borders in ui/slices.json),
// stars, markers, bars, the HUD strip, level buttons, the logo, the app icon, house ads,
// chapter cards and menu backgrounds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace levelgen {

// The chapter ids in the game's order (the seven sets before "classic").
const std::vector<std::string>& chapterIds();

void addUiArtJobs(const std::string& out, std::uint64_t seed, std::vector<std::function<void()>>& jobs);

// Pictures made from the chapter themes (cards, backgrounds, house ads).
void addUiSceneJobs(const std::string& out, std::uint64_t seed, std::vector<std::function<void()>>& jobs);

}  // namespace levelgen
