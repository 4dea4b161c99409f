#pragma once
// The classic main menu's external links, a plain record edited in the scene as part of the
// menu: { "moreAppsLink": ..., "rateAppLink": ..., "appPromotionLink": [...],
// "privacyPolicyLink": ... }. Every key may be left out (an empty link opens nothing); any
// other key is an error naming it.
#include <string>
#include <vector>

#include "platform/registry.h"

namespace game {

struct Links {
    std::string moreAppsLink;
    std::string rateAppLink;
    std::vector<std::string> appPromotionLink;  // indexed from 0
    std::string privacyPolicyLink;
};

}  // namespace game

namespace dt {
template <> void FieldCodec<game::Links>::read(game::Links&, const nlohmann::json&, LoadContext&);
}  // namespace dt
