#include "menus/chapter_title.h"

#include "menus/chapter_names.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"

namespace game {

void ChapterTitle::onCreated() {
    if (auto* text = object().getComponent<dt::Text>()) text->setKey(chapterNameKey(chapter));
}

void ChapterTitle::reflect(dt::TypeBuilder<ChapterTitle>& t) { t.field("chapter", &ChapterTitle::chapter); }

}  // namespace game
