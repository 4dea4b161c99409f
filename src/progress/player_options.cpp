/*
 * Turns stored preferences into engine settings at start-up and steps them on when the player asks
 * for the next one. The language steps from what the engine currently uses, not from the stored
 * value, and so does the size; each step writes the store and then updates the engine, so both
 * agree.
 */
#include "progress/player_options.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/prefs.h"

namespace game {

namespace {

// A percent outside the list counts as the first entry, so a stored 110 is applied as 100.
int sizeIndexOf(int percent) {
    for (int i = 0; i < 3; ++i)
        if (kUiSizes[i] == percent) return i;
    return 0;
}

}  // namespace

void applyPlayerOptions(dt::Engine& engine, const std::string& locale) {
    dt::PrefStore& prefs = engine.prefs();
    dt::Strings& strings = engine.strings();
    const int fromLocale = std::max(0, strings.indexOf(dt::languageForLocale(locale, strings.languages())));
    const int index = prefs.getInt(kLanguageKey, fromLocale);
    const bool listed = index >= 0 && index < static_cast<int>(strings.languages().size());
    engine.setLanguage(listed ? strings.languages()[static_cast<size_t>(index)].code : std::string(dt::Strings::kFallback));
    engine.setUiScale(kUiSizes[sizeIndexOf(prefs.getInt(kUiSizeKey, 100))] / 100.0f);
}

void applyPlayerOptions(dt::Engine& engine) { applyPlayerOptions(engine, dt::systemLocale()); }

void nextLanguage(dt::Engine& engine) {
    const auto& languages = engine.strings().languages();
    const int now = engine.strings().indexOf(engine.strings().language());
    // The remainder wraps the list: with 3 languages, index 2 goes to 0.
    const int next = (now + 1) % static_cast<int>(languages.size());
    engine.prefs().setInt(kLanguageKey, next);
    engine.setLanguage(languages[static_cast<size_t>(next)].code);
}

// Rounding instead of truncating keeps a float scale a hair below 1.25 at 125, which sizeIndexOf
// has to match exactly.
int uiSizePercent(const dt::Engine& engine) { return static_cast<int>(std::lround(engine.uiScale() * 100)); }

void nextUiSize(dt::Engine& engine) {
    const int next = kUiSizes[(sizeIndexOf(uiSizePercent(engine)) + 1) % 3];
    engine.prefs().setInt(kUiSizeKey, next);
    engine.setUiScale(next / 100.0f);
}

bool relaxedMode(dt::Engine& engine) { return engine.prefs().getInt(kRelaxedKey, 0) == 1; }

void setRelaxedMode(dt::Engine& engine, bool on) { engine.prefs().setInt(kRelaxedKey, on ? 1 : 0); }

}  // namespace game
