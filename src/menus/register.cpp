/*
 * Registers the menu component types with the shared registry, each under a name spelled like its
 * class. SnapCarouselFocusRelay asks the same registry for a component's type before calling an
 * operation on it.
 */
#include "game/register_game.h"

#include "menus/chapter_title.h"
#include "menus/game_level_select.h"
#include "menus/game_main_menu.h"
#include "menus/main_menu.h"
#include "menus/moving_strip.h"
#include "menus/moving_strip_loop.h"
#include "menus/pack_cards.h"
#include "menus/player_option_button.h"
#include "menus/snap_carousel_controller.h"
#include "menus/snap_carousel_focus_relay.h"
#include "menus/scene_chapter.h"
#include "platform/registry.h"

namespace game {

// Each name is a plain string that the compiler does not tie to its type, so renaming a class
// leaves its registered name unchanged.
void registerMenuComponents() {
    dt::registry().add<GameMainMenu>("GameMainMenu");
    dt::registry().add<GameLevelSelect>("GameLevelSelect");
    dt::registry().add<ChapterTitle>("ChapterTitle");
    dt::registry().add<SceneChapter>("SceneChapter");
    dt::registry().add<MainMenu>("MainMenu");
    dt::registry().add<SnapCarouselController>("SnapCarouselController");
    dt::registry().add<SnapCarouselFocusRelay>("SnapCarouselFocusRelay");
    dt::registry().add<MovingStrip>("MovingStrip");
    dt::registry().add<MovingStripLoop>("MovingStripLoop");
    dt::registry().add<PlayerOptionButton>("PlayerOptionButton");
    dt::registry().add<PackCards>("PackCards");
}

}  // namespace game
