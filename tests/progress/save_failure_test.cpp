// Playing on a disk that fills up: the player is told once, the unsaved progress waits in
// memory and reaches the store with the next save once there is room again.
#include "../play/game_fixture.h"
#include "../store/scratch_mount.h"
#include "progress/pref_keys.h"

namespace play_test {
namespace {

using SaveFailure = GameFixture;

TEST_F(SaveFailure, FullDiskTellsThePlayerOnceAndSavesOnceThereIsRoom) {
    store_test::ScratchMount disk(dataDir, "512k");
    if (!disk.available()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.whyNot();
    startLevel("christmas", 2);
    ASSERT_TRUE(prefs().flush());
    disk.fill();
    findAllButLast();
    tapDifference(lastDifference());
    runUntil([&] { return isOpen("Canvas/CanvasComplete"); });
    for (int i = 0; i < 3; ++i) {  // more save points, all failing
        e().pauseApp();
        e().resumeApp();
        frames(2);
    }
    prefs().flush();
    frames(1);  // the notice shows with the frame after the writer's answer
    EXPECT_EQ(e().effects().notices, std::vector<std::string>{"Progress could not be saved: the disk is full"});
    std::string why;
    EXPECT_FALSE(e().finishSaves(why));
    EXPECT_NE(why.find("the disk is full"), std::string::npos) << why;
    EXPECT_EQ(prefs().getInt("christmasLevelStars2"), 3) << "the game goes on with the result in memory";

    disk.freeSpace();
    e().pauseApp();  // the next save point takes everything along
    EXPECT_TRUE(e().finishSaves(why)) << why;
    boot();  // a restart reads it back from the disk
    EXPECT_EQ(prefs().getInt("christmasLevelStars2"), 3);
    EXPECT_EQ(prefs().getInt("christmasTotalStars"), 3);
}

}  // namespace
}  // namespace play_test
