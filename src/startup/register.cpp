#include "game/register_game.h"

#include "platform/registry.h"

namespace game {

void registerStartupComponents() {}

}  // namespace game
