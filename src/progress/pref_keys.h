#pragma once
// Keys of the main game in the preference store. Composite keys are plain concatenations
// with no separator: chapter id, literal, level number in decimal ("christmasLevelStars7").
#include <array>
#include <string>
#include <string_view>

#include "../platform/value_range.h"

namespace game {

// The seven chapter ids, in the order every chapter lookup compares them.
inline constexpr std::array<std::string_view, 7> kChapterIds = {
    "magicKingdom", "adventureQuest", "horrorBasement", "casinoClash",
    "christmas", "spookyHelloween", "circusConquest"};

inline constexpr int kLevelsPerChapter = 24;
inline constexpr int kMaxChapterStars = 72;
inline constexpr int kStartingHints = 5;
inline constexpr int kMaxHints = 999;  // hint counts saturate here, far above any real play

// What each stored value may hold; a value outside is read as the nearest one inside.
inline constexpr dt::ValueRange kLevelStarsRange{0, 3};
inline constexpr dt::ValueRange kTotalStarsRange{0, kMaxChapterStars};
inline constexpr dt::ValueRange kHintsRange{0, kMaxHints};

// `value` + `gain`, kept inside `range` (never a signed overflow).
inline int addWithin(int value, int gain, dt::ValueRange range) {
    const long long sum = static_cast<long long>(value) + gain;
    return static_cast<int>(sum < range.min ? range.min : sum > range.max ? range.max : sum);
}

inline constexpr std::string_view kHintsAmountKey = "hintsAmount";
inline constexpr std::string_view kVibrationKey = "isVibrationOn";
inline constexpr std::string_view kMusicKey = "isMusicOn";
inline constexpr std::string_view kSoundKey = "isSoundOn";
inline constexpr std::string_view kTutorialGameDoneKey = "isTutorialGameDone";
inline constexpr std::string_view kTutorialMenuDoneKey = "isTutorialMenuDone";

// chapter id + "TotalStars"
inline std::string totalStarsKey(std::string_view chapterId) {
    return std::string(chapterId) + "TotalStars";
}

// chapter id + "LevelStars" + level number: the best star count (0..3) earned on a level.
inline std::string levelStarsKey(std::string_view chapterId, int level) {
    return std::string(chapterId) + "LevelStars" + std::to_string(level);
}

// chapter id + "LevelRelaxed" + level number: how many relaxed rounds (no countdown) of the
// level were finished. Kept apart from the stars: it never changes them nor opens a level.
inline std::string levelRelaxedKey(std::string_view chapterId, int level) {
    return std::string(chapterId) + "LevelRelaxed" + std::to_string(level);
}

}  // namespace game
