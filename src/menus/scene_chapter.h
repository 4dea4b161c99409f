#pragma once
// Makes the chapter a scene belongs to the progress store's current chapter when the scene
// is built. Through the menus the two already agree (the picker sets the chapter, then
// loads its menu scene); a chapter menu started directly would otherwise show the levels
// and totals of whatever chapter the store starts with under another chapter's art.
// Put it on the scene's first root so it runs before the level select fills its buttons.
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class SceneChapter : public dt::ComponentOf<SceneChapter> {
public:
    std::string chapter;

    void onCreated() override;
    static void reflect(dt::TypeBuilder<SceneChapter>& t);
};

}  // namespace game
