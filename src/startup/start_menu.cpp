/*
 * Bridges start-up and the chapter menu with a single timed routine. The progress store is looked
 * up before the wait but its chapter is read after it, so a change made meanwhile counts.
 */
#include "startup/start_menu.h"

#include "ads/ads_manager.h"
#include "platform/engine.h"
#include "progress/global_variables.h"

namespace game {

// In this order, within the scene's first frame: the store, the wait, the ads' set-up.
void StartMenu::onSceneStart() {
    globalVariables = dt::CompRef<GlobalVariables>(engine().findByType<GlobalVariables>());
    startRoutine("LoadScene");
    if (AdsManager* ads = AdsManager::Instance()) ads->Initialize();
    else engine().log().line("StartMenu: no AdsManager is loaded; the game runs without ads");
}

dt::Routine StartMenu::LoadScene() {
    co_await dt::waitSeconds(kDelay);
    GlobalVariables* gv = globalVariables.get();
    // Without a store there is no scene name to build, so the routine ends and "StartMenu" stays
    // up.
    if (!gv) {
        engine().log().line("StartMenu: no GlobalVariables is loaded; cannot tell which chapter menu to open");
        co_return;
    }
    // A current chapter of "magicKingdom" opens "magicKingdom_MainMenu".
    engine().loadScene(gv->currentChapterName + "_MainMenu");
}

void StartMenu::reflect(dt::TypeBuilder<StartMenu>& t) { t.routine("LoadScene", &StartMenu::LoadScene); }

}  // namespace game
