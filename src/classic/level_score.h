#pragma once
// The best result of a classic level, kept under "LevelScore" + the level's scene name.
// At game over the stored value v (-1 when absent) changes only for a better result:
//   failure      0, only if v < 0        (the level was reached)
//   one star     1, only if v <= 0
//   two stars    2, only if v <= 1
//   three stars  3, always; and the level after it, when never reached, becomes 0 (open)
#include <string_view>

namespace dt {
class Log;
class PrefStore;
}  // namespace dt

namespace game {

// `stars` is 0 for a failure, else 1 to 3. A level whose name is not a level number cannot
// name the level after it: a three-star result then logs one line and opens nothing.
void recordLevelScore(dt::PrefStore& prefs, dt::Log& log, std::string_view levelName, int stars);

// What a level button shows: the stored stars, 0 when absent.
int storedLevelScore(const dt::PrefStore& prefs, int level);

}  // namespace game
