#pragma once
// The progress store: the one long-lived record of the chapter and level being played, the
// seven chapter star totals, the hint count and the vibration, music and sound switches.
// It lives on the scene object "GlobalVariables" (a long-lived root of the first scene).
//
// When its scene starts it marks its object to survive scene loads and loads the stored
// totals, switches and hints. It writes them back (one transaction) when the app is paused
// or quits and whenever SaveGlobalVariables is called; the current chapter and level are
// never stored, so a restart begins with the values the scene file gives them.
// Per-level stars and the two tutorial flags are written straight to the preference store
// by the code that changes them (keys in pref_keys.h).
//
// Stored values are read within their ranges (pref_keys.h). A chapter total is derived
// from its levels' stars: the load recomputes it and repairs a stored total that disagrees.
#include <map>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/registry.h"
#include "progress/pref_keys.h"

namespace game {

class GlobalVariables : public dt::ComponentOf<GlobalVariables> {
public:
    std::string currentChapterName = "magicKingdom";
    int currentLevelIndex = 1;
    int magicKingdomTotalStars = 0;
    int adventureQuestTotalStars = 0;
    int horrorBasementTotalStars = 0;
    int casinoClashTotalStars = 0;
    int christmasTotalStars = 0;
    int spookyHelloweenTotalStars = 0;
    int circusConquestTotalStars = 0;
    int hintsAmount = kStartingHints;
    bool isVibrationOn = true;
    bool isMusicOn = true;
    bool isSoundOn = true;

    using Batch = std::map<std::string, int>;

    // Writes the chapter totals, then the three switches (1 on, 0 off), then the hint count,
    // as one transaction.
    void SaveGlobalVariables();
    // The same save with `extra` keys in the same transaction (a level's new best goes with
    // the chapter total it changed, so no kill can part them).
    void SaveGlobalVariablesWith(Batch extra);

    // The total field of a chapter id (compared with the seven ids in their fixed order),
    // else the total of an installed pack (installed_packs.h); null when the id names neither.
    int* TotalStarsOf(std::string_view chapterId);
    const int* TotalStarsOf(std::string_view chapterId) const;

    // `currentLevelIndex` becomes `level` once the scene `scene` has loaded; any other load
    // (or none) leaves it as it is.
    void MoveToLevelOnLoad(std::string scene, int level);

    void onSceneStart() override;  // survive loads, then load
    void onSceneLoaded(const std::string& sceneName) override;
    void onAppPaused() override;   // save (resuming writes nothing)
    void onAppQuit() override;     // save
    static void reflect(dt::TypeBuilder<GlobalVariables>& t);

private:
    // Installed packs' totals, loaded and saved with the chapters' under id + "TotalStars".
    std::map<std::string, int, std::less<>> packTotalStars_;
    void LoadGlobalVariables();
    void LoadTotalStars();
    void LoadAudioSettings();
    void LoadHintAmount();
    void SaveTotalStars(Batch& out) const;
    void SaveAudioSettings(Batch& out) const;
    void SaveHintAmount(Batch& out) const;

    std::string levelSceneOnLoad_;  // the scene whose load moves the current level on
    int levelOnLoad_ = 0;
};

}  // namespace game
