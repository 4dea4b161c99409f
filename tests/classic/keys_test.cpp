// The classic mode and the main game keep to their own keys: playing one never changes a
// stored key of the other.
#include <map>

#include "classic_fixture.h"

namespace classic_test {
namespace {

using Keys = std::map<std::string, std::int32_t>;

// Splits the store by key name, so a test can compare the half that should stay put with an exact
// expected or earlier state.
class ClassicKeys : public ClassicFixture {
protected:
    // rfind with position 0 is a prefix test: "LevelScore2" matches, "magicKingdomLevelStars2"
    // does not. Whatever matches neither rule counts as the main game's.
    static bool isClassicKey(const std::string& key) { return key == "Mute" || key.rfind("LevelScore", 0) == 0; }
    Keys keys(bool classic) {
        Keys out;
        for (const auto& [k, v] : prefs().all())
            if (isClassicKey(k) == classic) out[k] = v;
        return out;
    }
    void findAll() {
        for (const std::string& d : differenceNames()) tapDifference("ObjFirst/" + d);
    }
};

TEST_F(ClassicKeys, AClassicLevelWritesOnlyClassicKeys) {
    boot();
    for (auto [k, v] : Keys{{"magicKingdomLevelStars2", 2}, {"magicKingdomTotalStars", 2}, {"hintsAmount", 7},
                            {"isSoundOn", 0}, {"isTutorialGameDone", 1}})
        prefs().setInt(k, v);
    // Taken after boot and seeding, so the later comparison sees only what the classic level
    // changes.
    const Keys mainBefore = keys(false);
    startClassic(2);
    press(kLevelSound);
    findAll();
    runUntilGameOver();
    // Comparing whole maps also catches an extra key, not just a wrong value.
    EXPECT_EQ(keys(true), (Keys{{"LevelScore2", 3}, {"LevelScore3", 0}, {"Mute", 1}}));
    EXPECT_EQ(keys(false), mainBefore);
}

TEST_F(ClassicKeys, AMainLevelLeavesTheClassicKeysAlone) {
    boot();
    // LevelScore2 starts at 1, so three stars on main level 2 would show if they leaked into it.
    for (auto [k, v] : Keys{{"LevelScore2", 1}, {"LevelScore3", 0}, {"Mute", 1}}) prefs().setInt(k, v);
    startLevel("magicKingdom", 2);
    findAll();
    runUntil([&] { return isOpen("Canvas/CanvasComplete"); });
    EXPECT_EQ(prefs().getInt("magicKingdomLevelStars2", -1), 3) << "the main game stored its own result";
    EXPECT_EQ(keys(true), (Keys{{"LevelScore2", 1}, {"LevelScore3", 0}, {"Mute", 1}}));
}

}  // namespace
}  // namespace classic_test
