/*
 * Holds progress in memory between two passes over the preference store: a load at scene start
 * fills the fields, and a save gathers them into one batch for a single setMany. Built-in chapters
 * go through a table of member pointers parallel to kChapterIds, installed packs through a map
 * keyed by pack id, and TotalStarsOf hides the difference. The load has to come before the first
 * save, because a save writes whatever the fields hold, defaults included.
 */
#include "progress/global_variables.h"

#include "platform/engine.h"
#include "platform/prefs.h"
#include "progress/installed_packs.h"

namespace game {

namespace {

// The seven total fields in the order of kChapterIds.
constexpr int GlobalVariables::* kTotalFields[] = {
    &GlobalVariables::magicKingdomTotalStars,  &GlobalVariables::adventureQuestTotalStars,
    &GlobalVariables::horrorBasementTotalStars, &GlobalVariables::casinoClashTotalStars,
    &GlobalVariables::christmasTotalStars,     &GlobalVariables::spookyHelloweenTotalStars,
    &GlobalVariables::circusConquestTotalStars};
// Ties the table's length to the id list, so a chapter added without its field fails to compile.
// The order is not checked and has to be matched by hand.
static_assert(std::size(kTotalFields) == kChapterIds.size());

struct Switch {
    std::string_view key;
    bool GlobalVariables::* field;
};
constexpr Switch kSwitches[] = {{kVibrationKey, &GlobalVariables::isVibrationOn},
                                {kMusicKey, &GlobalVariables::isMusicOn},
                                {kSoundKey, &GlobalVariables::isSoundOn}};

dt::SceneObject& rootOf(dt::SceneObject& o) {
    dt::SceneObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

}  // namespace

// The pointer reaches into this object, so a write through it changes the total that the next save
// stores. A pointer to a pack's total is valid until LoadTotalStars clears the map.
int* GlobalVariables::TotalStarsOf(std::string_view chapterId) {
    for (std::size_t i = 0; i < kChapterIds.size(); ++i)
        if (kChapterIds[i] == chapterId) return &(this->*kTotalFields[i]);
    auto pack = packTotalStars_.find(chapterId);
    return pack == packTotalStars_.end() ? nullptr : &pack->second;
}

// The non-const overload only searches, so casting const away here changes nothing in the object.
const int* GlobalVariables::TotalStarsOf(std::string_view chapterId) const {
    return const_cast<GlobalVariables*>(this)->TotalStarsOf(chapterId);
}

void GlobalVariables::onSceneStart() {
    engine().keepAcrossLoads(&rootOf(object()));
    LoadGlobalVariables();
}

void GlobalVariables::MoveToLevelOnLoad(std::string scene, int level) {
    levelSceneOnLoad_ = std::move(scene);
    levelOnLoad_ = level;
}

void GlobalVariables::onSceneLoaded(const std::string& sceneName) {
    if (!levelSceneOnLoad_.empty() && sceneName == levelSceneOnLoad_) currentLevelIndex = levelOnLoad_;
    // Dropped after the next load whatever its name, so a stale request cannot fire later: asked
    // for scene "A", a load of "B" keeps the index and forgets the request.
    levelSceneOnLoad_.clear();
}

void GlobalVariables::onAppPaused() { SaveGlobalVariables(); }
void GlobalVariables::onAppQuit() { SaveGlobalVariables(); }

void GlobalVariables::LoadGlobalVariables() {
    LoadTotalStars();
    LoadAudioSettings();
    LoadHintAmount();
}

// A total is the sum of its levels' best stars; a stored total that says otherwise (left by
// an interrupted save, or edited) is repaired here, with one log line per chapter.
void GlobalVariables::LoadTotalStars() {
    dt::PrefStore& prefs = engine().prefs();
    for (std::size_t i = 0; i < kChapterIds.size(); ++i) {
        const std::string key = totalStarsKey(kChapterIds[i]);
        int sum = 0;
        for (int level = 1; level <= kLevelsPerChapter; ++level)
            sum += prefs.getInt(levelStarsKey(kChapterIds[i], level), 0, kLevelStarsRange);
        const int stored = prefs.getInt(key, 0);
        // A fresh store, with no key and a sum of 0, is left untouched. Levels holding 3 + 2
        // against a stored 4 rewrite the total as 5, and so does a missing key with the same
        // levels.
        if (stored != sum && (prefs.hasKey(key) || sum != 0)) {
            engine().log().line("GlobalVariables: " + key + " was " + std::to_string(stored) +
                                " but its levels hold " + std::to_string(sum) + " stars; repaired");
            prefs.setInt(key, sum);
        }
        this->*kTotalFields[i] = sum;
    }
    // Clearing first drops packs that are no longer installed. Pack totals are taken as stored,
    // without the recomputation from levels that chapters get.
    packTotalStars_.clear();
    for (const InstalledPack& pack : installedPacks()) packTotalStars_[pack.id] = prefs.getInt(totalStarsKey(pack.id), 0);
}

void GlobalVariables::LoadAudioSettings() {
    dt::PrefStore& prefs = engine().prefs();
    // Only a stored 1 means on; an absent key reads as 1.
    for (const Switch& s : kSwitches) this->*s.field = prefs.getInt(s.key, 1) == 1;
}

void GlobalVariables::LoadHintAmount() {
    hintsAmount = engine().prefs().getInt(kHintsAmountKey, kStartingHints, kHintsRange);
}

void GlobalVariables::SaveGlobalVariables() { SaveGlobalVariablesWith({}); }

// The three calls assign into the batch after the caller filled it, so a field wins over a
// caller's entry with the same key. A new total must therefore be in its field before this call.
void GlobalVariables::SaveGlobalVariablesWith(Batch batch) {
    SaveTotalStars(batch);
    SaveAudioSettings(batch);
    SaveHintAmount(batch);
    engine().prefs().setMany(batch);
}

void GlobalVariables::SaveTotalStars(Batch& out) const {
    for (std::size_t i = 0; i < kChapterIds.size(); ++i)
        out[totalStarsKey(kChapterIds[i])] = this->*kTotalFields[i];
    for (const auto& [id, total] : packTotalStars_) out[totalStarsKey(id)] = total;
}

void GlobalVariables::SaveAudioSettings(Batch& out) const {
    for (const Switch& s : kSwitches) out[std::string(s.key)] = this->*s.field ? 1 : 0;
}

void GlobalVariables::SaveHintAmount(Batch& out) const {
    out[std::string(kHintsAmountKey)] = hintsAmount;
}

void GlobalVariables::reflect(dt::TypeBuilder<GlobalVariables>& t) {
    t.field("currentChapterName", &GlobalVariables::currentChapterName)
        .field("currentLevelIndex", &GlobalVariables::currentLevelIndex)
        .field("magicKingdomTotalStars", &GlobalVariables::magicKingdomTotalStars)
        .field("adventureQuestTotalStars", &GlobalVariables::adventureQuestTotalStars)
        .field("horrorBasementTotalStars", &GlobalVariables::horrorBasementTotalStars)
        .field("casinoClashTotalStars", &GlobalVariables::casinoClashTotalStars)
        .field("christmasTotalStars", &GlobalVariables::christmasTotalStars)
        .field("spookyHelloweenTotalStars", &GlobalVariables::spookyHelloweenTotalStars)
        .field("circusConquestTotalStars", &GlobalVariables::circusConquestTotalStars)
        .field("hintsAmount", &GlobalVariables::hintsAmount)
        .field("isVibrationOn", &GlobalVariables::isVibrationOn)
        .field("isMusicOn", &GlobalVariables::isMusicOn)
        .field("isSoundOn", &GlobalVariables::isSoundOn)
        .op("SaveGlobalVariables", &GlobalVariables::SaveGlobalVariables);
}

}  // namespace game
