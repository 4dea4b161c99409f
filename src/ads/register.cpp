#include "ads/ads_manager.h"
#include "game/register_game.h"
#include "platform/registry.h"

namespace game {

void registerAdsComponents() {
    dt::registry().add<AdsManager>("AdsManager");
}

}  // namespace game
