#pragma once
// A UI image: picture, colour (with alpha), fill amount. Filled images show only a part:
// horizontal from the left (or right), vertical from the bottom, or radial clockwise from
// the top. Sliced images stretch a nine-slice picture to their rectangle.
#include "../assets.h"
#include "../component.h"
#include "../math.h"
#include "../registry.h"

namespace dt {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public ComponentOf<Image> {
public:
    Sprite sprite;
    Color color{};
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;       // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top
    float fillAmount = 1;     // clamped to 0..1 when set through setFillAmount
    bool raycastTarget = true;
    bool preserveAspect = false;

    void setFillAmount(float f);  // clamps to 0..1
    static void reflect(TypeBuilder<Image>& t);
};

}  // namespace dt
