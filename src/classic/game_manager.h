#pragma once
// The level controller of the classic timed mode: one per classic level scene (scenes named
// "1" to "24"). Its code is split by concern:
//   game_manager_taps.cpp       per-frame tap handling, the tap verdict, markers
//   game_manager_countdown.cpp  the countdown, the digit counter, game over and its result
//   game_manager_scene.cpp      scene start, pause, sound and the buttons that leave
//
// A classic level shares only the difference objects (ObjectHit under "ObjFirst" and
// "ObjSecond") with the main game. It runs against a 180-second deadline in whole seconds of
// game time, shown as a fill bar that turns green, yellow and red; a miss inside the playing
// area moves the deadline 20 s closer; the differences still to find show as a digit picture
// counting down from 15. One second after the last find (or the end of the time) the
// game-over panel shows the stars of the whole seconds left, stores the level's best result
// ("LevelScore" + the scene name) and, for three stars only, offers and opens the next level.
//
// Every found difference counts once: the tap verdict calls SetScore right after ObjectHit's
// check, and only for a pair that was still to find.
//
// Scene objects found by name: "HitCanvas" (the marker layer, a root with a PanelGroup) and
// "Canvas" (the UI root whose size maps viewport points to UI positions). The game-over
// panel's buttons and the pause menu live under "Canvas"; the HUD buttons sit below the
// playing area, so a tap on them is never judged a miss.
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/level_geometry.h"

namespace game {

class GameManager : public dt::ComponentOf<GameManager> {
public:
    // Fixed rules of the mode.
    static constexpr int kGameDuration = 180;     // seconds; also the divisor of the bar
    static constexpr int kMissPenalty = 20;       // seconds taken from the deadline
    static constexpr int kThreeStarSeconds = 109; // least whole seconds left for three stars
    static constexpr int kTwoStarSeconds = 55;    // ... for two; 1 s left gives one
    static constexpr int kDifferences = 15;
    static constexpr float kGreenAbove = 0.61f;   // bar fill fractions, compared as floats
    static constexpr float kYellowAbove = 0.3f;
    static constexpr float kAreaHalfWidth = 9.5f; // playing area in world units, bounds in
    static constexpr double kAreaBottom = -4.13;
    static constexpr double kAreaTop = 5.3;
    static constexpr float kPanelDelay = 1;       // end of the level to the game-over panel

    // --- set in the scene ----------------------------------------------------------------
    dt::CompRef<dt::Image> timeBarFill;     // filled image: the fraction of time left
    dt::CompRef<dt::Image> numbersLeft;     // shows numberSprites[differences still to find]
    std::vector<dt::Sprite> numberSprites;  // 0..15
    dt::ObjectRef gameOverMenu;
    dt::CompRef<dt::Image> title;           // the art behind the panel's heading
    std::vector<dt::Sprite> titleSprite;    // [0] every result but three stars, [1] three stars
    dt::CompRef<dt::Text> titleText;        // the heading's words, from the string tables
    std::vector<std::string> titleKeys;     // indexed as titleSprite
    dt::ObjectRef crownImage;               // turned upside down on a failure
    dt::ObjectRef nextButton;               // shown for three stars only
    std::vector<dt::ObjectRef> stars;       // three holders; child 0 of each is the lit star
    dt::ObjectRef buttonsGameOver;
    dt::ObjectRef pauseMenu;                // while active, taps are ignored
    dt::ObjectRef correctHit;               // hit marker template: a centre-anchored UI object
    dt::ObjectRef missedHit;                // miss marker template: a world object with MissClick
    dt::ObjectRef soundButton;              // its Image shows soundOn or soundOff
    dt::Sprite soundOn;
    dt::Sprite soundOff;

    // --- operations ------------------------------------------------------------------------
    void SetScore();  // one found difference
    void EnableButtonsGameOver();
    void ObjectHitAnimationPlay(dt::Vec3 worldPosition);
    void SetObjectPositionToCanvasPosition(dt::SceneObject& obj, dt::Vec3 worldPosition);
    void OpenLevel(std::string levelName);
    void NextLevel();
    void RestartLevel();
    void PauseMenuOn();
    void SoundOnOff();

    // --- read-only views for tests and the driver -----------------------------------------
    int timeLeft() const { return time; }
    int differencesLeft() const { return score; }
    bool gameFinished() const { return isGameFinished; }
    // Stars of the shown result: -1 before game over, 0 for a failure, else 1..3.
    int result() const { return result_; }

    void onSceneStart() override;
    void onFrame() override;
    static void reflect(dt::TypeBuilder<GameManager>& t);

private:
    int score = 0;
    int time = 0;
    int gameDurationTime = 0;  // game time, in whole seconds, at which the countdown reaches 0
    RaycastHit2D hit;
    bool isGameFinished = false;
    int result_ = -1;

    // The verdict on this frame's tap at a screen position (z = 0).
    void Check(dt::Vec3 pos);
    void SetTime();        // one tick of the countdown; also the repeating delayed call
    void GameOver();       // shows the result; a delayed call
    void ShowInterstital();// run after the panel's buttons appear; nothing in this mode
    void finish();         // the level ends: the panel follows kPanelDelay later
    void handleTap();
    int wholeGameSeconds() const;
    void setActive(const dt::ObjectRef& obj, bool on) const;
    int judgeStars() const;
    void showTitle(std::size_t look);  // titleSprite[look] and titleKeys[look], where given
};

}  // namespace game
