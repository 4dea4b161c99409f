#include "ads/ads_manager.h"
#include "game/register_game.h"
#include "platform/ads/ad_kit_host.h"
#include "platform/registry.h"

namespace game {

// The ad kit's own components come along: the deployment settings file names the simulated
// network's settings component, and the house ads' buttons call the kit's host.
void registerAdsComponents() {
    dt::registry().add<AdsManager>("AdsManager");
    dt::registerAdKitComponents();
}

}  // namespace game
