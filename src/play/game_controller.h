#pragma once
// The level controller: one per level scene. Its code is split by concern:
//   game_controller_taps.cpp       per-frame tap handling, the tap verdict, markers
//   game_controller_countdown.cpp  the 180-second countdown, stars, completion, Next
//   game_controller_hints.cpp      hints and the get-hint panel
//   game_controller_wiring.cpp     scene start, panels, pause, leaving the level, tutorial
//
// A level scene holds two pictures; "ObjFirst" (left) and "ObjSecond" (right) parent the 15
// difference pairs (ObjectHit + BoxCollider2D each). A pair is still to find while its
// colliders are enabled. Taps are judged every frame; the countdown is a timed routine that
// ticks once per second of game time and judges the result at the tick after the last find.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/registry.h"
#include "platform/routine.h"
#include "play/level_feedback.h"
#include "play/level_geometry.h"

namespace dt {
class Image;
class PanelGroup;
class SceneObject;
class Text;
}  // namespace dt

namespace game {

class AudioManager;
class GlobalVariables;
class PictureZoom;

class GameController : public dt::ComponentOf<GameController> {
public:
    // Fixed game rules.
    static constexpr float kGameDuration = 180;
    static constexpr float kMissPenalty = 15;
    static constexpr int kDifferences = 15;

    // What a level scene must hold for the controller to run: an object at each path with a
    // component of the registered type named. A scene that lacks one stays inert (the log
    // names what is missing), and the content check reports it.
    struct ScenePart {
        const char* path;
        const char* type;
    };
    static const std::vector<ScenePart>& neededParts();

    // Marker templates, set in the scene file; centre-anchored UI objects, not raycast
    // targets. The miss template carries MissClick.
    dt::ObjectRef correctHit;
    dt::ObjectRef missedHit;
    // The chapter and level this scene is (from the scene's parameters). At scene start they
    // become the store's current chapter and level, as the level select would have made them,
    // so a level started directly behaves as one entered from the menus. Empty: untouched.
    std::string sceneChapter;
    int sceneLevel = 0;

    // --- taps and markers ------------------------------------------------------------------
    void Check(dt::Vec3 screenPosition);             // the verdict on this frame's tap
    void ObjectHitAnimationPlay(dt::Vec3 world);      // one hit marker over a world point
    void ObjectMissedHitAnimationPlay(dt::Vec3 world);
    void SetObjectPositionToCanvasPosition(dt::SceneObject& marker, dt::Vec3 world);

    // --- countdown and completion ----------------------------------------------------------
    dt::Routine SetTimer();
    dt::Routine GameOver();
    void SetCurrentChapterTotalStars(std::string currentChapter, int stars);
    void OpenCompleteMenu();
    void SetCompleteTitleText();
    void SetButtonInteractible();
    void NextLevelButton();
    // The lock over Next: it wiggles, and in a relaxed round the note saying how the next
    // level opens pulses.
    void NextLockedButton();

    // --- hints -----------------------------------------------------------------------------
    void HintButton();
    void OpenGetHintMenuButton();
    void GetHintButton();
    void CloseGetHintMenuButton();
    void UpdateHintText();
    dt::Routine NoAdsTitle();

    // --- panels and buttons ----------------------------------------------------------------
    void OpenPanel(dt::PanelGroup* panel);   // alpha 1, interactable, blocks input
    void ClosePanel(dt::PanelGroup* panel);  // alpha 0, not interactable, lets input through
    void OpenPauseMenuButton();
    void ResumeButton();
    void HomeButton();
    void LevelSelectButton();
    void RetryLevelButton();
    void TutorialButton();

    // --- read-only views for tests, the driver and benchmarks ------------------------------
    float timeLeft() const { return gameDurationTime; }
    int objectsLeft() const { return objectsLeftCounter; }
    int starsAchieved() const { return numberOfStarsAchieved; }
    bool levelCompleted() const { return isLevelCompleted; }
    bool countdownStarted() const { return timerStarted_; }
    bool relaxed() const { return relaxed_; }

    void onSceneStart() override;
    void onFrame() override;
    void onAppPaused() override;  // a running level opens its pause panel
    static void reflect(dt::TypeBuilder<GameController>& t);

private:
    dt::CompRef<GlobalVariables> globalVariables;
    dt::CompRef<AudioManager> audioManager;
    float gameDurationTime = kGameDuration;
    float threeStarsTimeBorder = 109;
    float twoStarsTimeBorder = 55;
    float oneStarsTimeBorder = 10;
    int objectsLeftCounter = kDifferences;
    int numberOfStarsAchieved = 0;
    dt::ObjectRef colliderHit;
    RaycastHit2D hit;
    bool isLevelCompleted = false;
    dt::CompRef<dt::Image> fillBar;
    dt::CompRef<dt::Text> foundedCounterText;
    dt::CompRef<dt::Text> hintsAmountText;
    dt::CompRef<dt::PanelGroup> hitCanvas;
    dt::CompRef<dt::PanelGroup> pauseCanvas;
    dt::CompRef<dt::PanelGroup> completeCanvas;
    dt::CompRef<dt::PanelGroup> getHintCanvas;
    dt::CompRef<dt::PanelGroup> chapterDoneCanvas;
    dt::CompRef<dt::PanelGroup> tutorialCanvas;

    bool wired_ = false;         // every scene object the level needs was found
    bool timerStarted_ = false;  // the countdown runs at most once per scene load
    LevelFeedback feedback_;     // animations and the bar's notches and seconds
    // Relaxed mode, as the player's setting stood when the level started: the clock stands
    // still, a miss costs nothing, and the result is kept apart from the stars.
    bool relaxed_ = false;
    dt::CompRef<PictureZoom> zoom_;  // the pictures' zoom and pan, when the level has one

    // Taps.
    void handleTap();
    void judgeTap(dt::Vec2 screen);
    dt::Vec2 tapWorld(dt::Vec2 screen) const;  // the world point a tap there means
    void markFound();  // sound, counter, completion
    dt::SceneObject* placeMarker(const dt::ObjectRef& templ, dt::Vec3 world);
    std::array<dt::SceneObject*, 2> markDifference(const dt::BoxCollider2D& box);  // both rings
    dt::Rect pictureUnder(dt::Vec2 world) const;  // the picture holding a world point, or empty
    float canvasPerWorldUnit() const;
    // Countdown.
    void startCountdown();
    void showTimeOnBar();
    void starBorders(float out[3]) const;
    int judgeStars() const;
    void recordResult(int stars);
    void recordRelaxedResult();
    int storedTimedStars() const;  // the current level's best timed result
    // Whether this result lets the player on: timed stars now, or, in a relaxed round, the
    // timed stars of before.
    bool nextLevelOpen() const;
    void saveChapterGain(const std::string& chapter, int gain, std::map<std::string, int> result);
    // Wiring.
    bool wire();
    void handleBackKey();
    // The countdown runs and no panel (pause, complete, hint, tutorial) covers the level.
    bool runningUncovered() const;
    void playSound(void (AudioManager::*play)());
    void leaveTo(const std::string& scene);
    GlobalVariables& store() const;
};

}  // namespace game
