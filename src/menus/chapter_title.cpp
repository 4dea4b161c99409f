#include "menus/chapter_title.h"

#include "menus/chapter_names.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "progress/installed_packs.h"

namespace game {

void ChapterTitle::onCreated() {
    auto* text = object().getComponent<dt::Text>();
    if (!text) return;
    // A level pack's title is its maker's own words, shown as written in every language.
    if (const InstalledPack* pack = findInstalledPack(chapter)) text->setText(pack->title);
    else text->setKey(chapterNameKey(chapter));
}

void ChapterTitle::reflect(dt::TypeBuilder<ChapterTitle>& t) { t.field("chapter", &ChapterTitle::chapter); }

}  // namespace game
