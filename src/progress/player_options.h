#pragma once
// The player's choices that the whole game follows, kept in the preference store beside
// the switches: the language (an index into content/strings/languages.json, chosen from
// the system locale until the player picks one), the text and UI size in percent (100, 125, 150)
// and the relaxed mode (levels without the countdown and the miss penalty).
#include <string>
#include <string_view>

namespace dt {
class Engine;
}

namespace game {

inline constexpr std::string_view kLanguageKey = "language";
inline constexpr std::string_view kUiSizeKey = "uiSizePercent";
inline constexpr std::string_view kRelaxedKey = "isRelaxedOn";
inline constexpr int kUiSizes[] = {100, 125, 150};

// Applies the stored language and size; with no stored language (a first start, or a
// player who never picked one) the language of the system locale, which is not stored so
// the store stays as fresh as it was. A stored index out of range is English.
void applyPlayerOptions(dt::Engine& engine, const std::string& locale);
void applyPlayerOptions(dt::Engine& engine);  // with the system's locale

// The next language of the list (after the last: the first), applied and stored.
void nextLanguage(dt::Engine& engine);
// The next size of 100, 125, 150 (after 150: 100), applied and stored.
void nextUiSize(dt::Engine& engine);
int uiSizePercent(const dt::Engine& engine);

bool relaxedMode(dt::Engine& engine);
void setRelaxedMode(dt::Engine& engine, bool on);

}  // namespace game
