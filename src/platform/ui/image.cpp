/*
 * Turns scene data into image settings: the two codecs map words to enum values, and the
 * registration exposes the fields and the clamping setter by name.
 */
#include "image.h"

#include <algorithm>


namespace dt {

template <>
void FieldCodec<ImageType>::read(ImageType& out, const nlohmann::json& v, LoadContext& ctx) {
    // The list must keep the enum's order, since the position found is cast straight to it:
    // "Filled" is third, so 2.
    out = static_cast<ImageType>(codec::oneOf(v, ctx, {"Simple", "Sliced", "Filled"}));
}

template <>
void FieldCodec<FillMethod>::read(FillMethod& out, const nlohmann::json& v, LoadContext& ctx) {
    out = static_cast<FillMethod>(codec::oneOf(v, ctx, {"Horizontal", "Vertical", "Radial360"}));
}

// 1.4 becomes 1 and -0.2 becomes 0.
void Image::setFillAmount(float f) { fillAmount = std::clamp(f, 0.0f, 1.0f); }

void Image::reflect(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("imageType", &Image::type)  // "type" names the component in a scene file
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("raycastTarget", &Image::raycastTarget)
        .field("preserveAspect", &Image::preserveAspect)
        .op("setFillAmount", &Image::setFillAmount);
}

}  // namespace dt
