/*
 * Adds the classic mode's four component types to the registry. The names are separate strings, so
 * renaming a class does not change the name it is registered under.
 */
#include "classic/game_manager.h"
#include "classic/ui_level_select_manager.h"
#include "classic/ui_main_manager.h"
#include "classic/ui_open_level_manager.h"
#include "game/register_game.h"
#include "platform/registry.h"

namespace game {

void registerClassicComponents() {
    dt::registry().add<GameManager>("GameManager");
    dt::registry().add<UiMainManager>("UiMainManager");
    dt::registry().add<UiLevelSelectManager>("UiLevelSelectManager");
    dt::registry().add<UiOpenLevelManager>("UiOpenLevelManager");
}

}  // namespace game
