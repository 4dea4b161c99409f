/*
 * Registers the progress store's component type under the name "GlobalVariables".
 */
#include "game/register_game.h"
#include "platform/registry.h"
#include "progress/global_variables.h"

namespace game {

void registerProgressComponents() {
    dt::registry().add<GlobalVariables>("GlobalVariables");
}

}  // namespace game
