#pragma once
// Keys of the classic timed mode in the preference store, apart from the main game's keys
// (progress/pref_keys.h): no key of one mode is a key of the other.
//   "LevelScore" + level  best stars of a classic level: absent (never reached), 0 (reached
//                         without stars), 1..3
//   "Mute"                1 while the classic mode's sound is off; 0 or absent while on
// Classic levels are scenes named by their level number in decimal ("1" to "24").
#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kMuteKey = "Mute";
inline constexpr std::string_view kLevelScorePrefix = "LevelScore";
inline constexpr int kClassicLevels = 24;
inline constexpr int kClassicBestScore = 3;  // a stored score is read within 0..3

// "LevelScore" followed by the level's scene name ("LevelScore7").
inline std::string levelScoreKey(std::string_view levelName) {
    return std::string(kLevelScorePrefix) + std::string(levelName);
}
inline std::string levelScoreKey(int level) { return levelScoreKey(std::to_string(level)); }

// The level number a classic scene or level button is named by: one or more decimal digits
// and nothing else (no sign, blanks or suffix), small enough that the level after it has a
// number too. Anything else is no level number.
std::optional<int> classicLevelNumber(std::string_view name);

}  // namespace game
