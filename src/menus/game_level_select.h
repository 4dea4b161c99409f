#pragma once
// The level select of a chapter's menu scene: the chapter's 24 levels on four pages of six
// buttons, with page stepping that wraps, and the start of a chosen level.
//
// Scene structure it addresses (child indices unless named):
//   page (an entry of subChapters): children 0..5 are its level buttons
//   level button: named by its level number "1".."24" (the only place the number lives);
//     child 0 thumbnail image, child 1 label text, child 2 star holder (children 0..2 are
//     the star slots, child 0 of a slot is its filled star), child "LockedOverlay" the lock.
// As authored every button but level 1 is locked with its star holder hidden and every
// filled star is hidden; filling only ever opens locks and shows stars.
//
// A pack (installed_packs.h) of N levels uses the first ceil(N / 6) pages: buttons past
// its last level are hidden and the page steps wrap over the pages in use.
//
// The buttons are filled once, when the component is created, from the stored best stars
// of the current chapter; coming back from a level reloads the scene and so refills them.
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class GlobalVariables;

class GameLevelSelect : public dt::ComponentOf<GameLevelSelect> {
public:
    static constexpr int kPages = 4;
    static constexpr int kButtonsPerPage = 6;

    dt::CompRef<GlobalVariables> globalVariables;  // looked up at creation
    int currentSubChapter = 0;                     // page on show, 0..3
    std::vector<dt::ObjectRef> subChapters;        // the pages, in order
    dt::CompRef<dt::Text> subChapterTitle;
    dt::CompRef<dt::Button> nextSubChapterButton;
    dt::CompRef<dt::Button> previousSubChapterButton;
    std::vector<dt::Sprite> levelSelectThumbnails;  // indexed by level number - 1

    void NextSubChapter();      // wraps from the fourth page to the first
    void PreviousSubChapter();  // wraps from the first page to the fourth
    // Loads chapter id + "Level" + levelIndex and records the level as current. The lock is
    // not tested here: the lock overlay covers a locked button so it cannot be pressed.
    void PlaySelectedLevel(int levelIndex);
    void SetSubChapterLevelButtons();  // fills all 24 buttons from the stored stars
    // A press on a locked level's lock: the lock wiggles and a notice says which level
    // opens it ("finish level 4 first").
    void LockedLevelPressed(int levelIndex);

    void onCreated() override;
    static void reflect(dt::TypeBuilder<GameLevelSelect>& t);

private:
    void showSubChapter();  // title, page and page buttons for currentSubChapter
    void showPage(int page);
    void hideAllPages();
    void fillLevelButton(dt::SceneObject& button, const std::string& chapter);
    int storedStars(const std::string& chapter, int level) const;
    dt::SceneObject* levelButton(int levelIndex) const;  // null past the pages
    int pagesInUse() const;  // 4 for a chapter; fewer for a small pack
};

}  // namespace game
