#include "classic/level_score.h"

#include <algorithm>
#include <string>

#include "classic/classic_keys.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace game {

void recordLevelScore(dt::PrefStore& prefs, dt::Log& log, std::string_view levelName, int stars) {
    stars = std::clamp(stars, 0, 3);
    const std::string key = levelScoreKey(levelName);
    const int stored = prefs.getInt(key, -1, {0, kClassicBestScore});
    // A result replaces only a weaker stored one (a failure only "never reached"); three
    // stars are written whatever was there.
    if (stars == 3 || stored < stars) prefs.setInt(key, stars);
    if (stars < 3) return;

    const std::optional<int> n = classicLevelNumber(levelName);
    if (!n) {
        log.line("GameManager: classic level scene \"" + std::string(levelName) +
                 "\" is not named by a level number; no level after it is unlocked");
        return;
    }
    if (*n >= kClassicLevels) return;  // the last level opens nothing
    const std::string next = levelScoreKey(*n + 1);
    if (!prefs.hasKey(next)) prefs.setInt(next, 0);
}

int storedLevelScore(const dt::PrefStore& prefs, int level) {
    return prefs.getInt(levelScoreKey(level), 0, {0, kClassicBestScore});
}

}  // namespace game
