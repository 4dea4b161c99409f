/*
 * Turns a scene or button name into a level number by checking the characters first and the range
 * second.
 */
#include "classic/classic_keys.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

std::optional<int> classicLevelNumber(std::string_view name) {
    // Needed before from_chars, which would accept a minus sign. Leading zeros pass: "07" gives 7.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int n = 0;
    auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (err != std::errc() || end != name.data() + name.size()) return std::nullopt;  // out of range
    if (n == std::numeric_limits<int>::max()) return std::nullopt;                     // no level after it
    return n;
}

}  // namespace game
