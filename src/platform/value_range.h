#pragma once
// The values a stored number may hold; a stored value outside is read as the nearest one
// inside. Plain data with no dependencies, so tools that share the game's key table can use it.
#include <cstdint>

namespace dt {

struct ValueRange {
    std::int32_t min;
    std::int32_t max;
};

}  // namespace dt
