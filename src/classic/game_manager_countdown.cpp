// GameManager: the countdown in whole seconds, the digit counter, the end of the level and
// the game-over panel with its stars and stored result.
#include <cmath>

#include "classic/classic_keys.h"
#include "classic/game_manager.h"
#include "classic/level_score.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/level_feedback.h"

namespace game {

namespace {
const dt::Color kBarGreen{0, 1, 0, 1};
const dt::Color kBarYellow{1, 1, 0, 1};
const dt::Color kBarRed{1, 0, 0, 1};
constexpr float kButtonDelays[4] = {0, 1.5f, 2.5f, 3.5f};  // by stars; a failure shows them at once
}  // namespace

int GameManager::wholeGameSeconds() const { return static_cast<int>(std::floor(engine().clock().gameTime)); }

void GameManager::setActive(const dt::ObjectRef& obj, bool on) const {
    if (dt::SceneObject* o = obj.get()) o->setActive(on);
}

// Game time stands still at time scale 0, so the countdown stops while paused.
void GameManager::SetTime() {
    if (isGameFinished) return;
    const int left = gameDurationTime - wholeGameSeconds();
    time = left > 0 ? left : 0;
    if (dt::Image* bar = timeBarFill.get()) {
        bar->setFillAmount(static_cast<float>(time) / static_cast<float>(kGameDuration));
        const float fill = bar->fillAmount;
        // Green from 110 s left, yellow from 109 s, red from 54 s.
        bar->color = fill > kGreenAbove ? kBarGreen : fill > kYellowAbove ? kBarYellow : kBarRed;
        // The seconds left as m:ss beside the bar, when the bar's holder has a "TimeText".
        if (dt::SceneObject* holder = bar->object().parent())
            if (dt::SceneObject* label = holder->childByName("TimeText"))
                if (auto* text = label->getComponent<dt::Text>()) text->text = LevelFeedback::clockText(static_cast<float>(time));
    }
    if (time == 0) finish();
}

void GameManager::SetScore() {
    if (isGameFinished || score <= 0) return;  // the level has ended: nothing more to count
    --score;
    if (score < static_cast<int>(numberSprites.size())) {
        if (dt::Image* digits = numbersLeft.get()) digits->sprite = numberSprites[static_cast<std::size_t>(score)];
    } else {
        engine().log().line("GameManager: level scene \"" + engine().activeSceneName() + "\" has no digit picture for " +
                            std::to_string(score) + " (numberSprites holds " + std::to_string(numberSprites.size()) +
                            ")");
    }
    if (score == 0) finish();
}

void GameManager::finish() {
    if (isGameFinished) return;
    isGameFinished = true;
    invoke("GameOver", kPanelDelay);
}

// Judged from the whole seconds last shown, not the time of the last find.
int GameManager::judgeStars() const {
    if (time <= 0) return 0;
    if (time >= kThreeStarSeconds) return 3;
    if (time >= kTwoStarSeconds) return 2;
    return 1;
}

void GameManager::GameOver() {
    if (result_ >= 0) return;  // the panel shows one result per level
    result_ = judgeStars();

    setActive(engine().find("HitCanvas"), false);
    setActive(buttonsGameOver, false);
    showTitle(0);
    setActive(gameOverMenu, true);

    const std::string& level = engine().activeSceneName();
    recordLevelScore(engine().prefs(), engine().log(), level, result_);
    const std::optional<int> number = classicLevelNumber(level);
    setActive(nextButton, result_ == 3 && !(number && *number >= kClassicLevels));  // the last level has no next
    if (result_ == 0) {
        if (dt::SceneObject* crown = crownImage.get()) crown->setLocalRotation(crown->localRotation() + 180);
        setActive(buttonsGameOver, true);
        return;
    }
    if (result_ == 3) showTitle(1);
    for (int i = 0; i < result_ && i < static_cast<int>(stars.size()); ++i)
        if (dt::SceneObject* holder = stars[static_cast<std::size_t>(i)].get())
            if (dt::SceneObject* lit = holder->child(0)) lit->setActive(true);
    invoke("EnableButtonsGameOver", kButtonDelays[result_]);
    invoke("ShowInterstital", kButtonDelays[result_]);
}

void GameManager::showTitle(std::size_t look) {
    if (dt::Image* art = title.get(); art && look < titleSprite.size()) art->sprite = titleSprite[look];
    if (dt::Text* words = titleText.get(); words && look < titleKeys.size()) words->setKey(titleKeys[look]);
}

void GameManager::EnableButtonsGameOver() { setActive(buttonsGameOver, true); }

// The classic mode shows no interstitial; the hook stays so the panel's timing is kept.
void GameManager::ShowInterstital() {}

}  // namespace game
