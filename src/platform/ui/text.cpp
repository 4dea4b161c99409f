#include "text.h"

namespace dt {

template <>
void FieldCodec<TextAlign>::read(TextAlign& out, const nlohmann::json& v, LoadContext& ctx) {
    out = static_cast<TextAlign>(codec::oneOf(v, ctx, {"Left", "Center", "Right"}));
}

void Text::reflect(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("bold", &Text::bold)
        .field("outline", &Text::outline)
        .field("raycastTarget", &Text::raycastTarget);
}

}  // namespace dt
