#include "startup/start_menu.h"

#include "platform/engine.h"
#include "progress/global_variables.h"

namespace game {

void StartMenu::onSceneStart() {
    globalVariables = dt::CompRef<GlobalVariables>(engine().findByType<GlobalVariables>());
    startRoutine("LoadScene");
}

dt::Routine StartMenu::LoadScene() {
    co_await dt::waitSeconds(kDelay);
    GlobalVariables* gv = globalVariables.get();
    if (!gv) {
        engine().log().line("StartMenu: no GlobalVariables is loaded; cannot tell which chapter menu to open");
        co_return;
    }
    engine().loadScene(gv->currentChapterName + "_MainMenu");
}

void StartMenu::reflect(dt::TypeBuilder<StartMenu>& t) { t.routine("LoadScene", &StartMenu::LoadScene); }

}  // namespace game
