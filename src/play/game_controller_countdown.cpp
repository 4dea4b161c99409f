// GameController: the countdown, the stars, the stored best result, the complete panel and
// the way on to the next level.
#include <limits>

#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/animation.h"
#include "platform/debug_check.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "play/game_controller.h"
#include "play/stars_holder.h"
#include "progress/global_variables.h"
#include "progress/installed_packs.h"
#include "progress/pref_keys.h"

namespace game {

namespace {
const dt::Color kBarGreen = dt::Color::rgba8(0, 255, 0, 255);
const dt::Color kBarOrange = dt::Color::rgba8(255, 139, 0, 255);
const dt::Color kBarRed = dt::Color::rgba8(255, 0, 0, 255);

dt::Text* childText(dt::PanelGroup& panel, const char* child) {
    dt::SceneObject* o = panel.object().childByName(child);
    return o ? o->getComponent<dt::Text>() : nullptr;
}
}  // namespace

void GameController::startCountdown() {
    if (timerStarted_) return;
    timerStarted_ = true;
    startRoutine("SetTimer");
}

// One tick per second of game time, so it stands still at time scale 0. The first pass runs
// at once without a subtraction: the bar starts full. A find or a miss between ticks is
// seen at the next tick, after that tick's second has been taken off. The tick that ends the
// level shows the time it judges, so the panel never opens over a clock still counting.
dt::Routine GameController::SetTimer() {
    while (true) {
        if (!(gameDurationTime > 0) || isLevelCompleted) {
            showTimeOnBar();
            startRoutine("GameOver");
            co_return;
        }
        showTimeOnBar();
        if (gameDurationTime == oneStarsTimeBorder) playSound(&AudioManager::PlayClockTickingSound);
        co_await dt::waitSeconds(1);
        if (!relaxed_) gameDurationTime -= 1;  // relaxed: the ticks only look for the last find
    }
}

void GameController::showTimeOnBar() {
    dt::Image* bar = fillBar.get();
    bar->setFillAmount(gameDurationTime / kGameDuration);
    const double fill = bar->fillAmount;
    bar->color = fill > 0.61 ? kBarGreen : fill > 0.31 ? kBarOrange : kBarRed;
    float borders[3];
    starBorders(borders);
    feedback_.showTime(gameDurationTime, borders);
}

void GameController::starBorders(float out[3]) const {
    out[0] = threeStarsTimeBorder;
    out[1] = twoStarsTimeBorder;
    out[2] = oneStarsTimeBorder;
}

int GameController::judgeStars() const {
    if (!isLevelCompleted || gameDurationTime <= oneStarsTimeBorder) return 0;
    if (gameDurationTime >= threeStarsTimeBorder) return 3;
    if (gameDurationTime >= twoStarsTimeBorder) return 2;
    return 1;
}

dt::Routine GameController::GameOver() {
    numberOfStarsAchieved = relaxed_ ? 0 : judgeStars();
    if (numberOfStarsAchieved > 0) recordResult(numberOfStarsAchieved);
    if (relaxed_) recordRelaxedResult();
    dt::PanelGroup* completePanel = completeCanvas.get();
    DT_CHECK(completePanel, "GameController: the complete panel went away before the level ended");
    if (!completePanel) co_return;
    dt::PanelGroup& complete = *completePanel;
    // The zero-star cover sits over Next: a lost level offers only Retry, Home and levels. A
    // relaxed round offers Next only when the timed stars have opened the next level.
    if (complete.object().childCount() > 0)
        complete.object().child(complete.object().childCount() - 1)->setActive(!nextLevelOpen());
    OpenCompleteMenu();
    co_return;
}

// Only a better result is stored, and only its gain reaches the chapter total, so the total
// stays the sum of the levels' best results. The level's key and the total are one save.
void GameController::recordResult(int stars) {
    GlobalVariables& gv = store();
    const std::string key = levelStarsKey(gv.currentChapterName, gv.currentLevelIndex);
    const int stored = engine().prefs().getInt(key, 0, kLevelStarsRange);
    if (stored >= stars) return;
    saveChapterGain(gv.currentChapterName, stars - stored, {{key, stars}});
}

bool GameController::nextLevelOpen() const {
    return relaxed_ ? storedTimedStars() > 0 : numberOfStarsAchieved > 0;
}

int GameController::storedTimedStars() const {
    const GlobalVariables& gv = store();
    return engine().prefs().getInt(levelStarsKey(gv.currentChapterName, gv.currentLevelIndex), 0, kLevelStarsRange);
}

void GameController::recordRelaxedResult() {
    const GlobalVariables& gv = store();
    const std::string key = levelRelaxedKey(gv.currentChapterName, gv.currentLevelIndex);
    dt::PrefStore& prefs = engine().prefs();
    constexpr dt::ValueRange kCount{0, std::numeric_limits<std::int32_t>::max()};
    prefs.setInt(key, addWithin(prefs.getInt(key, 0, kCount), 1, kCount));  // saturates, never wraps
}

void GameController::SetCurrentChapterTotalStars(std::string currentChapter, int stars) {
    saveChapterGain(currentChapter, stars, {});
}

void GameController::saveChapterGain(const std::string& chapter, int gain, std::map<std::string, int> result) {
    GlobalVariables& gv = store();
    if (int* total = gv.TotalStarsOf(chapter)) *total = addWithin(*total, gain, kTotalStarsRange);
    gv.SaveGlobalVariablesWith(std::move(result));
}

void GameController::OpenCompleteMenu() {
    dt::PanelGroup* completePanel = completeCanvas.get();
    DT_CHECK(completePanel, "GameController: no complete panel to open");
    if (!completePanel) return;
    dt::PanelGroup& complete = *completePanel;
    const int total = engine().prefs().getInt(totalStarsKey(store().currentChapterName), 0, kTotalStarsRange);
    if (dt::Text* t = childText(complete, "TotalStarsText"))
        t->setText(engine().strings().number(total) + "/" + engine().strings().number(maxStarsOf(store().currentChapterName)));
    SetCompleteTitleText();
    if (dt::Text* t = childText(complete, "TotalStarsLabel"))
        t->setKey(!relaxed_        ? "level.complete.chapter_stars"
                  : nextLevelOpen() ? "level.complete.relaxed_note"
                                    : "level.complete.relaxed_locked");
    ClosePanel(hitCanvas.get());
    OpenPanel(&complete);
    complete.interactable = false;  // shows and swallows taps; buttons wait for the stars
    if (StarsHolder* stars = engine().findByType<StarsHolder>())
        stars->PlayStarAnimation(numberOfStarsAchieved);
    else
        SetButtonInteractible();  // no animation to wait for
}

void GameController::SetCompleteTitleText() {
    // "excellent", "good", "not bad" or "try again" in English.
    dt::PanelGroup* complete = completeCanvas.get();
    if (dt::Text* t = complete ? childText(*complete, "CompleteText") : nullptr)
        t->setKey(relaxed_ ? std::string("level.complete.relaxed")
                           : "level.complete.title" + std::to_string(numberOfStarsAchieved));
}

void GameController::SetButtonInteractible() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAdMob();
    if (dt::PanelGroup* complete = completeCanvas.get()) complete->interactable = true;
}

void GameController::NextLevelButton() {
    if (!wired_) return;
    GlobalVariables& gv = store();
    if (nextLevelOpen() && gv.currentLevelIndex == levelsIn(gv.currentChapterName)) {
        OpenPanel(chapterDoneCanvas.get());
        return;
    }
    const std::string next = gv.currentChapterName + "Level" + std::to_string(gv.currentLevelIndex + 1);
    // The current level moves on only once the next level's scene has loaded: a level the
    // catalogue lacks (after a chapter's last level) or whose file fails to load is not
    // entered, and the current level stays the one on screen.
    gv.MoveToLevelOnLoad(next, gv.currentLevelIndex + 1);
    engine().loadScene(next);
}

void GameController::NextLockedButton() {
    dt::PanelGroup* complete = completeCanvas.get();
    if (!wired_ || !complete) return;
    playSound(&AudioManager::PlaySoundButton);
    const auto play = [&](const char* child, const char* state) {
        if (dt::SceneObject* o = complete->object().childByName(child))
            if (auto* a = o->getComponent<dt::Animator>()) a->play(state);
    };
    play("ZeroStarCover", "Wiggle");
    if (relaxed_) play("TotalStarsLabel", "Bump");
}

}  // namespace game
