#include "game/register_game.h"

#include "menus/chapter_title.h"
#include "menus/game_level_select.h"
#include "menus/game_main_menu.h"
#include "menus/scene_chapter.h"
#include "platform/registry.h"

namespace game {

void registerMenuComponents() {
    dt::registry().add<GameMainMenu>("GameMainMenu");
    dt::registry().add<GameLevelSelect>("GameLevelSelect");
    dt::registry().add<ChapterTitle>("ChapterTitle");
    dt::registry().add<SceneChapter>("SceneChapter");
}

}  // namespace game
