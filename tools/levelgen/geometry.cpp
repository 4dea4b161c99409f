#include "geometry.h"

#include <cmath>

namespace levelgen {

int WorldMapping::minTapWidth() const {
    return static_cast<int>(std::ceil(kMinTap * pictureWidth / kWidth - 1e-9));
}

int WorldMapping::minTapHeight() const {
    return static_cast<int>(std::ceil(kMinTap * pictureHeight / kHeight - 1e-9));
}

}  // namespace levelgen
