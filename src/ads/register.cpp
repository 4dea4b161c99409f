#include "game/register_game.h"

#include "platform/registry.h"

namespace game {

void registerAdsComponents() {}

}  // namespace game
