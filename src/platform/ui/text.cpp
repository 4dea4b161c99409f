/*
 * Keeps the shown string in step with its source: a key and its arguments are looked up again in
 * the engine's string tables at each refresh, while literal text replaces both.
 */
#include "text.h"

#include "../engine.h"

namespace dt {

template <>
void FieldCodec<TextAlign>::read(TextAlign& out, const nlohmann::json& v, LoadContext& ctx) {
    out = static_cast<TextAlign>(codec::oneOf(v, ctx, {"Left", "Center", "Right"}));
}

void Text::setKey(std::string newKey, TextArgs newArgs) {
    key = std::move(newKey);
    args = std::move(newArgs);
    refresh();
}

void Text::setText(std::string newText) {
    // Without this, the next refresh would overwrite the literal text with the old key's.
    key.clear();
    args.clear();
    text = std::move(newText);
}

void Text::refresh() {
    // An empty key leaves the text as written.
    if (!key.empty()) text = engine().strings().text(key, args);
}

void Text::reflect(TypeBuilder<Text>& t) {
    t.field("text", &Text::text)
        .field("key", &Text::key)
        .field("args", &Text::args)
        .field("otherKeys", &Text::otherKeys)
        .field("fontSize", &Text::fontSize)
        .field("minFontSize", &Text::minFontSize)
        .field("color", &Text::color)
        .field("align", &Text::align)
        .field("bold", &Text::bold)
        .field("outline", &Text::outline)
        .field("raycastTarget", &Text::raycastTarget);
}

}  // namespace dt
