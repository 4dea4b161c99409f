/*
 * Copies the scene's chapter name into the progress store.
 */
#include "menus/scene_chapter.h"

#include "platform/engine.h"
#include "progress/global_variables.h"

namespace game {

void SceneChapter::onCreated() {
    GlobalVariables* store = engine().findByType<GlobalVariables>();
    // An empty chapter leaves the store alone, and an equal one returns early, so the line is
    // logged only on a real change.
    if (!store || chapter.empty() || store->currentChapterName == chapter) return;
    engine().log().line("Current chapter set by its scene: " + chapter);
    store->currentChapterName = chapter;
}

void SceneChapter::reflect(dt::TypeBuilder<SceneChapter>& t) { t.field("chapter", &SceneChapter::chapter); }

}  // namespace game
