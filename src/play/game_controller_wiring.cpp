// GameController: what a level scene does when it starts, the panel-group convention, the
// pause panel, the one-time tutorial and the buttons that leave the level.
#include "ads/ads_manager.h"
#include "audio/audio_manager.h"
#include "platform/debug_check.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text.h"
#include "play/game_controller.h"
#include "play/picture_zoom.h"
#include "progress/global_variables.h"
#include "progress/player_options.h"
#include "progress/pref_keys.h"

namespace game {

namespace {

using Part = GameController::ScenePart;
// The type string only feeds the log and the list of needed parts. The component looked for comes
// from the CompRef handed to lookUp, so the two must be kept in step by hand.
constexpr Part kFillBar{"Canvas/CanvasMain/FillBarHolder/FillBar", "Image"};
constexpr Part kCounterText{"Canvas/CanvasMain/FoundedCounterHolder/CounterText", "Text"};
constexpr Part kHintsText{"Canvas/CanvasMain/HintButton/HintCounterHolder/HintCounterText", "Text"};
constexpr Part kHitCanvas{"Main Camera/HitCanvas", "PanelGroup"};
constexpr Part kPauseCanvas{"Canvas/CanvasPause", "PanelGroup"};
constexpr Part kCompleteCanvas{"Canvas/CanvasComplete", "PanelGroup"};
constexpr Part kGetHintCanvas{"Canvas/CanvasGetHint", "PanelGroup"};
constexpr Part kChapterDoneCanvas{"Canvas/CanvasChapterDone", "PanelGroup"};
constexpr Part kTutorialCanvas{"Canvas/CanvasTutorial", "PanelGroup"};

// Looks a component up by scene path; a missing object or component is named in the log.
template <class T>
bool lookUp(dt::Engine& engine, const Part& part, dt::CompRef<T>& out) {
    dt::SceneObject* o = engine.find(part.path);
    T* c = o ? o->getComponent<T>() : nullptr;
    if (!c) engine.log().line(std::string("GameController: level scene \"") + engine.activeSceneName() + "\" has no " +
                              part.type + " at \"" + part.path + "\"");
    // Assigned on failure too, so the reference is then empty and does not keep a component from
    // before.
    out = dt::CompRef<T>(c);
    return c != nullptr;
}

}  // namespace

// The same nine parts that wire() looks up. A part added to one must be added to the other, or the
// check and the running level disagree about what a scene needs.
const std::vector<GameController::ScenePart>& GameController::neededParts() {
    static const std::vector<ScenePart> parts{kFillBar,     kCounterText,    kHintsText,
                                              kHitCanvas,   kPauseCanvas,    kCompleteCanvas,
                                              kGetHintCanvas, kChapterDoneCanvas, kTutorialCanvas};
    return parts;
}

// Only reached once the scene is wired, which found the store; a store that went away since
// is a fault of the program.
GlobalVariables& GameController::store() const {
    GlobalVariables* gv = globalVariables.get();
    DT_CHECK(gv, "GameController: the progress store went away during the level");
    return *gv;
}

// The audio manager is optional: wire() does not count it, and a level without one plays on in
// silence.
void GameController::playSound(void (AudioManager::*play)()) {
    if (AudioManager* a = audioManager.get()) (a->*play)();
}

void GameController::onSceneStart() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    wired_ = wire();
    if (!wired_) return;  // an incomplete level scene stays inert rather than half-working
    // GameOver builds its storage keys from the store's chapter and level, so both must be right
    // before the countdown can end.
    if (!sceneChapter.empty()) {
        store().currentChapterName = sceneChapter;
        store().currentLevelIndex = sceneLevel;
    }
    // Read once, so the whole round is judged by one mode. The loop below tells the children apart
    // by first letter: in a relaxed round "RelaxedLabel" gives true == true and is shown, "Notch3"
    // gives true == false and is hidden. A timed round swaps them.
    relaxed_ = relaxedMode(engine());
    // A relaxed level's bar says so in words instead of showing star borders and seconds.
    if (dt::SceneObject* bar = engine().find("Canvas/CanvasMain/FillBarHolder"))
        for (const char* child : {"Notch3", "Notch2", "Notch1", "TimeText", "RelaxedLabel"})
            if (dt::SceneObject* o = bar->childByName(child)) o->setActive(relaxed_ == (child[0] == 'R'));
    // Has to follow the assignment of wired_ above, because UpdateHintText returns early while
    // that is false.
    UpdateHintText();
    // With nothing stored the tutorial opens and the clock waits for TutorialButton. Once the flag
    // is stored, later levels start counting at once.
    if (engine().prefs().getInt(kTutorialGameDoneKey, 0) != 0)
        startCountdown();
    else
        OpenPanel(tutorialCanvas.get());
}

bool GameController::wire() {
    dt::Engine& e = engine();
    globalVariables = dt::CompRef<GlobalVariables>(e.findByType<GlobalVariables>());
    audioManager = dt::CompRef<AudioManager>(e.findByType<AudioManager>());
    // The &= below does not short-circuit, so every look-up runs and a single start logs all the
    // missing parts, not just the first.
    bool ok = static_cast<bool>(globalVariables);
    if (!ok) e.log().line("GameController: no GlobalVariables is loaded; the level cannot run");
    ok &= lookUp(e, kFillBar, fillBar);
    ok &= lookUp(e, kCounterText, foundedCounterText);
    ok &= lookUp(e, kHintsText, hintsAmountText);
    ok &= lookUp(e, kHitCanvas, hitCanvas);
    ok &= lookUp(e, kPauseCanvas, pauseCanvas);
    ok &= lookUp(e, kCompleteCanvas, completeCanvas);
    ok &= lookUp(e, kGetHintCanvas, getHintCanvas);
    ok &= lookUp(e, kChapterDoneCanvas, chapterDoneCanvas);
    ok &= lookUp(e, kTutorialCanvas, tutorialCanvas);
    // Optional, so it leaves ok alone. Without it taps are judged on press and placed through the
    // main camera.
    zoom_ = dt::CompRef<PictureZoom>(object().getComponent<PictureZoom>());
    // The dereferences need all parts found. Setting the time here gives the bar its 180 seconds
    // even while the tutorial holds back the first tick.
    if (ok) {
        feedback_.wire(*fillBar.get(), *foundedCounterText.get(), *hintsAmountText.get());
        float borders[3];
        starBorders(borders);
        feedback_.placeNotches(borders, kGameDuration);
        feedback_.showTime(gameDurationTime, borders);
    }
    return ok;
}

// OpenPanel and ClosePanel ignore null, so callers can pass a reference's get() unchecked.
void GameController::OpenPanel(dt::PanelGroup* panel) {
    if (panel) panel->open();
}

void GameController::ClosePanel(dt::PanelGroup* panel) {
    if (panel) panel->close();
}

// Time scale 0 stops the countdown's one-second waits. onFrame still runs, which lets the back key
// resume.
void GameController::OpenPauseMenuButton() {
    if (!wired_) return;
    ClosePanel(hitCanvas.get());
    OpenPanel(pauseCanvas.get());
    engine().setTimeScale(0);
}

void GameController::ResumeButton() {
    if (!wired_) return;
    ClosePanel(pauseCanvas.get());
    OpenPanel(hitCanvas.get());
    engine().setTimeScale(1);
}

// The pause panel leaves the time scale at 0, so it goes back to 1 before the next scene, whose
// timed routines would otherwise stand still.
void GameController::leaveTo(const std::string& scene) {
    engine().setTimeScale(1);
    engine().loadScene(scene);
}

// The chapter's menu scene also holds its level select, so both buttons go there.
void GameController::HomeButton() {
    // A chapter named "Forest" leads to the scene "Forest_MainMenu". The wired_ test comes first
    // because store() needs the store that wire() found.
    if (wired_) leaveTo(store().currentChapterName + "_MainMenu");
}

void GameController::LevelSelectButton() { HomeButton(); }

// Uses neither the store nor a panel, so it needs no wired_ test and also works in an inert level.
void GameController::RetryLevelButton() {
    engine().setTimeScale(1);
    engine().loadScene(engine().activeSceneBuildIndex());
}

// A second press does no harm: the flag is stored as 1 again and startCountdown ignores repeated
// calls.
void GameController::TutorialButton() {
    if (!wired_) return;
    engine().prefs().setInt(kTutorialGameDoneKey, 1);
    ClosePanel(tutorialCanvas.get());
    startCountdown();
}

// The back key pauses a running level and resumes a paused one; other panels keep their
// own buttons.
void GameController::handleBackKey() {
    if (!engine().input().backPressed) return;
    // The else matters: after ResumeButton the level counts as running again, and a separate test
    // would pause it within the same key press.
    if (pauseCanvas->blocksInput) ResumeButton();
    else if (runningUncovered()) OpenPauseMenuButton();
}

bool GameController::runningUncovered() const {
    // wired_ is tested first because onAppPaused can arrive in an inert level, where the panel
    // references may be empty.
    if (!wired_ || !timerStarted_ || pauseCanvas->blocksInput) return false;
    // Tests blocksInput rather than interactable, since the complete panel is open but not
    // interactable until its stars have played.
    return !(completeCanvas->blocksInput || getHintCanvas->blocksInput || tutorialCanvas->blocksInput ||
             chapterDoneCanvas->blocksInput);
}

// A player who switched away comes back to a paused level, not a running clock.
void GameController::onAppPaused() {
    // The test keeps the pause panel from opening over another one. Over the get-hint panel, for
    // example, ResumeButton would set the time scale to 1 with that panel still open.
    if (runningUncovered()) OpenPauseMenuButton();
}

// startRoutine asks for "SetTimer" and "GameOver" by these strings, so a routine renamed here must
// be renamed at its start call too.
void GameController::reflect(dt::TypeBuilder<GameController>& t) {
    t.field("correctHit", &GameController::correctHit)
        .field("missedHit", &GameController::missedHit)
        .field("sceneChapter", &GameController::sceneChapter)
        .field("sceneLevel", &GameController::sceneLevel)
        .op("OpenPanel", &GameController::OpenPanel)
        .op("ClosePanel", &GameController::ClosePanel)
        .op("OpenPauseMenuButton", &GameController::OpenPauseMenuButton)
        .op("ResumeButton", &GameController::ResumeButton)
        .op("HomeButton", &GameController::HomeButton)
        .op("LevelSelectButton", &GameController::LevelSelectButton)
        .op("RetryLevelButton", &GameController::RetryLevelButton)
        .op("TutorialButton", &GameController::TutorialButton)
        .op("NextLevelButton", &GameController::NextLevelButton)
        .op("NextLockedButton", &GameController::NextLockedButton)
        .op("HintButton", &GameController::HintButton)
        .op("OpenGetHintMenuButton", &GameController::OpenGetHintMenuButton)
        .op("GetHintButton", &GameController::GetHintButton)
        .op("CloseGetHintMenuButton", &GameController::CloseGetHintMenuButton)
        .op("UpdateHintText", &GameController::UpdateHintText)
        .op("OpenCompleteMenu", &GameController::OpenCompleteMenu)
        .op("SetButtonInteractible", &GameController::SetButtonInteractible)
        .routine("SetTimer", &GameController::SetTimer)
        .routine("GameOver", &GameController::GameOver)
        .routine("NoAdsTitle", &GameController::NoAdsTitle);
}

}  // namespace game
