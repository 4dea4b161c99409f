/*
 * Reads the links record from JSON by walking the keys present and handing each value to the codec
 * for its field's type. A value that is not an object, or a key outside the four, goes to
 * ctx.fail.
 */
#include "classic/links.h"

#include <nlohmann/json.hpp>

#include "platform/field_codec.h"

namespace dt {

template <>
void FieldCodec<game::Links>::read(game::Links& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_object()) ctx.fail("expected a record of links, found " + describeJson(v));
    // Starting from an empty record leaves omitted keys empty instead of keeping what out held
    // before.
    out = game::Links{};
    for (auto it = v.begin(); it != v.end(); ++it) {
        ctx.at(*it);
        const std::string& key = it.key();
        if (key == "moreAppsLink") FieldCodec<std::string>::read(out.moreAppsLink, *it, ctx);
        else if (key == "rateAppLink") FieldCodec<std::string>::read(out.rateAppLink, *it, ctx);
        else if (key == "appPromotionLink") FieldCodec<std::vector<std::string>>::read(out.appPromotionLink, *it, ctx);
        else if (key == "privacyPolicyLink") FieldCodec<std::string>::read(out.privacyPolicyLink, *it, ctx);
        else
            ctx.fail("unknown key \"" + key +
                     "\" in the links (expected moreAppsLink, rateAppLink, appPromotionLink, privacyPolicyLink)");
    }
}

}  // namespace dt
