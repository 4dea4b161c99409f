/*
 * Fills and pages a chapter's level buttons from the progress store's current chapter and the
 * stored stars. onCreated finds the store first, because page counts, button filling and level
 * starts all read it; it then shows page 0 and fills the other pages too while they are hidden, so
 * stepping needs no refill. The step methods change currentSubChapter and leave the redraw to
 * showSubChapter. Without a store the buttons stay as authored and paging runs over all four
 * pages.
 */
#include "menus/game_level_select.h"

#include <algorithm>
#include <charconv>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/ui/image.h"
#include "progress/global_variables.h"
#include "progress/installed_packs.h"
#include "progress/pref_keys.h"

namespace game {

namespace {

constexpr int kStarSlots = 3;
constexpr int kThumbnailChild = 0;
constexpr int kLabelChild = 1;
constexpr int kStarHolderChild = 2;
constexpr int kFilledStarChild = 0;
constexpr const char* kLockName = "LockedOverlay";

// The level number a button's name holds; 0 when the name is not a plain decimal number.
int levelNumberOf(const std::string& name) {
    int n = 0;
    auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The end check rejects trailing text: "12a" parses as 12 but stops before the a, so it gives
    // 0, as do "", "-3" and a number too large for int.
    if (err != std::errc() || end != name.data() + name.size() || n <= 0) return 0;
    return n;
}

void setActive(dt::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void GameLevelSelect::onCreated() {
    globalVariables = engine().findByType<GlobalVariables>();
    currentSubChapter = 0;
    hideAllPages();
    showPage(0);
    SetSubChapterLevelButtons();
    // A pack on a single page has no other page to step to.
    if (pagesInUse() == 1)
        if (dt::Button* next = nextSubChapterButton.get()) next->object().setActive(false);
}

int GameLevelSelect::pagesInUse() const {
    const GlobalVariables* store = globalVariables.get();
    if (!store) return kPages;
    const int levels = levelsIn(store->currentChapterName);
    // Rounds up to whole pages: 7 levels give (7 + 5) / 6 = 2 and 24 give 29 / 6 = 4. The clamp
    // keeps one page even for a count of 0.
    return std::clamp((levels + kButtonsPerPage - 1) / kButtonsPerPage, 1, kPages);
}

void GameLevelSelect::hideAllPages() {
    for (const dt::ObjectRef& page : subChapters) setActive(page.get(), false);
}

void GameLevelSelect::showPage(int page) {
    if (page < 0 || page >= static_cast<int>(subChapters.size())) {
        engine().log().line(object().path() + ": GameLevelSelect has no page " + std::to_string(page) +
                            " (subChapters holds " + std::to_string(subChapters.size()) + ")");
        return;
    }
    setActive(subChapters[static_cast<std::size_t>(page)].get(), true);
}

void GameLevelSelect::SetSubChapterLevelButtons() {
    GlobalVariables* store = globalVariables.get();
    if (!store) {
        engine().log().line(object().path() + ": GameLevelSelect found no GlobalVariables; levels stay as authored");
        return;
    }
    const std::string chapter = store->currentChapterName;
    // The smaller of the two counts, so a scene with fewer page entries is not read past its end.
    const int pages = std::min<int>(kPages, static_cast<int>(subChapters.size()));
    for (int p = 0; p < pages; ++p) {
        dt::SceneObject* page = subChapters[static_cast<std::size_t>(p)].get();
        if (!page) continue;
        for (int i = 0; i < kButtonsPerPage; ++i)
            if (dt::SceneObject* button = page->child(i)) fillLevelButton(*button, chapter);
    }
}

void GameLevelSelect::fillLevelButton(dt::SceneObject& button, const std::string& chapter) {
    const std::string& name = button.name();
    const int n = levelNumberOf(name);
    // Must precede the thumbnail lookup, since the list's size sets the highest number accepted.
    // With 24 thumbnails, a button named "25" is logged and left as authored.
    if (n == 0 || n > static_cast<int>(levelSelectThumbnails.size())) {
        engine().log().line(button.path() + ": a level button must be named by a level number from 1 to " +
                            std::to_string(levelSelectThumbnails.size()) + ", found \"" + name + "\"");
        return;
    }
    if (n > levelsIn(chapter)) {  // past a pack's last level
        button.setActive(false);
        return;
    }

    if (dt::SceneObject* thumb = button.child(kThumbnailChild))
        if (auto* image = thumb->getComponent<dt::Image>())
            image->sprite = levelSelectThumbnails[static_cast<std::size_t>(n - 1)];

    // One-digit levels get a leading zero: "7" is shown as "07", "12" stays as it is.
    if (dt::SceneObject* label = button.child(kLabelChild))
        if (auto* text = label->getComponent<dt::Text>())
            text->setKey("menu.levels.level_button", {{"n", (n <= 9 ? "0" : "") + name}});

    dt::SceneObject* holder = button.child(kStarHolderChild);
    // Level n opens once level n - 1 has at least one star, so button 5 asks about level 4. Level
    // 1 has no level before it and is left out. Only the slots are switched on here; the filled
    // stars inside them follow below.
    if (name != "1" && storedStars(chapter, n - 1) >= 1) {
        setActive(button.childByName(kLockName), false);
        setActive(holder, true);
        if (holder)
            for (int s = 0; s < kStarSlots; ++s) setActive(holder->child(s), true);
    }

    // Capped at the number of slots: a best of 2 lights slots 0 and 1, and 0 lights none.
    const int stars = std::min(storedStars(chapter, n), kStarSlots);
    if (holder)
        for (int s = 0; s < stars; ++s)
            if (dt::SceneObject* slot = holder->child(s)) setActive(slot->child(kFilledStarChild), true);
}

int GameLevelSelect::storedStars(const std::string& chapter, int level) const {
    // A level with no stored result reads as 0 stars, which keeps the next level's lock closed.
    return engine().prefs().getInt(levelStarsKey(chapter, level), 0, kLevelStarsRange);
}

void GameLevelSelect::NextSubChapter() {
    // With two pages in use, 0 steps to 1 and 1 back to 0.
    currentSubChapter = currentSubChapter + 1 >= pagesInUse() ? 0 : currentSubChapter + 1;
    showSubChapter();
}

void GameLevelSelect::PreviousSubChapter() {
    // Page 0 steps back to the last page in use, which is 1 for a pack of 7 levels.
    currentSubChapter = currentSubChapter - 1 < 0 ? pagesInUse() - 1 : currentSubChapter - 1;
    showSubChapter();
}

// Hides all pages before showing one, so the page left behind does not stay visible. The title
// counts from 1: page index 2 reads "03". onCreated does not come through here, so the title and
// the previous button start as authored.
void GameLevelSelect::showSubChapter() {
    hideAllPages();
    if (dt::Text* title = subChapterTitle.get())
        title->setKey("menu.levels.chapter", {{"n", "0" + std::to_string(currentSubChapter + 1)}});
    showPage(currentSubChapter);
    if (dt::Button* next = nextSubChapterButton.get()) next->object().setActive(currentSubChapter != pagesInUse() - 1);
    if (dt::Button* prev = previousSubChapterButton.get()) prev->object().setActive(currentSubChapter != 0);
}

void GameLevelSelect::PlaySelectedLevel(int levelIndex) {
    GlobalVariables* store = globalVariables.get();
    if (!store) {
        engine().log().line(object().path() + ": GameLevelSelect found no GlobalVariables; no level to play");
        return;
    }
    const std::string scene = store->currentChapterName + "Level" + std::to_string(levelIndex);
    // The log line and the write to the store follow this call, so they rely on this component and
    // the store outliving it.
    engine().loadScene(scene);
    engine().log().line("Play Level: " + scene);
    store->currentLevelIndex = levelIndex;
}

dt::SceneObject* GameLevelSelect::levelButton(int levelIndex) const {
    // Levels count from 1: level 7 gives (7 - 1) / 6 = 1, the second page. Level 0 would also
    // divide to page 0, so the test for less than 1 is what turns it away.
    const int page = (levelIndex - 1) / kButtonsPerPage;
    if (levelIndex < 1 || page >= static_cast<int>(subChapters.size())) return nullptr;
    dt::SceneObject* p = subChapters[static_cast<std::size_t>(page)].get();
    return p ? p->childByName(std::to_string(levelIndex)) : nullptr;
}

void GameLevelSelect::LockedLevelPressed(int levelIndex) {
    // A missing button, lock or animator skips only the wiggle; the notice below is still sent.
    if (dt::SceneObject* button = levelButton(levelIndex))
        if (dt::SceneObject* lock = button->find(std::string(kLockName) + "/Lock"))
            if (auto* animator = lock->getComponent<dt::Animator>()) animator->play("Wiggle");
    // Level 1 has no earlier level to name. Pressing level 8 names level 7.
    if (levelIndex > 1)
        engine().notify(engine().strings().text("menu.levels.locked", {{"n", engine().strings().number(levelIndex - 1)}}));
}

void GameLevelSelect::reflect(dt::TypeBuilder<GameLevelSelect>& t) {
    t.field("subChapters", &GameLevelSelect::subChapters)
        .field("subChapterTitle", &GameLevelSelect::subChapterTitle)
        .field("nextSubChapterButton", &GameLevelSelect::nextSubChapterButton)
        .field("previousSubChapterButton", &GameLevelSelect::previousSubChapterButton)
        .field("levelSelectThumbnails", &GameLevelSelect::levelSelectThumbnails)
        .op("NextSubChapter", &GameLevelSelect::NextSubChapter)
        .op("PreviousSubChapter", &GameLevelSelect::PreviousSubChapter)
        .op("PlaySelectedLevel", &GameLevelSelect::PlaySelectedLevel)
        .op("LockedLevelPressed", &GameLevelSelect::LockedLevelPressed)
        .op("SetSubChapterLevelButtons", &GameLevelSelect::SetSubChapterLevelButtons);
}

}  // namespace game
