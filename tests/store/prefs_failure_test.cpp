// A store that cannot be written right now (full disk, read-only file or mount) is not
// damage: it is left where it is, untouched; at start that is a clear error, during play
// the unsaved values wait in memory for the next save.
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/prefs.h"
#include "scratch_mount.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

// Every file in `folder`, name to bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file()) out[e.path().filename().string()] = readBytes(e.path());
    return out;
}

// Long keys, so a save needs fresh pages rather than space the store already holds.
std::map<std::string, std::int32_t> bigSave(int tag) {
    std::map<std::string, std::int32_t> save;
    for (int i = 0; i < 300; ++i) save["a-key-long-enough-to-fill-pages-quickly-" + std::to_string(i)] = tag;
    return save;
}

TEST_F(StoreTest, FullDiskKeepsSavesInMemoryAndSavesThemOnceThereIsRoom) {
    ScratchMount disk(dir / "disk", "256k");
    if (!disk.available()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.whyNot();
    const std::string path = (dir / "disk" / "prefs.db").string();
    {
        dt::PrefStore store(path, log);
        store.setInt("hintsAmount", 7);
        ASSERT_TRUE(store.flush());
        disk.fill();
        for (int save = 1; save <= 3; ++save) store.setMany(bigSave(save));
        EXPECT_FALSE(store.flush());
        const dt::SaveStatus failed = store.saveStatus();
        EXPECT_TRUE(failed.diskFull) << failed.error;
        EXPECT_EQ(failed.unsavedKeys, 300u);
        EXPECT_EQ(failed.failureSpells, 1u);
        EXPECT_EQ(log.lines().size(), 1u) << "one line when saving starts failing, not one per save";
        EXPECT_EQ(store.getInt("a-key-long-enough-to-fill-pages-quickly-0"), 3) << "memory holds the latest value";

        disk.freeSpace();
        store.setInt("isMusicOn", 0);  // the next save point takes the unsaved keys along
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.saveStatus().unsavedKeys, 0u);
    }
    dt::PrefStore reopened(path, log);
    EXPECT_EQ(reopened.getInt("hintsAmount"), 7);
    EXPECT_EQ(reopened.getInt("isMusicOn", 1), 0);
    EXPECT_EQ(reopened.getInt("a-key-long-enough-to-fill-pages-quickly-299"), 3);
    EXPECT_EQ(reopened.all().size(), 302u);
}

TEST_F(StoreTest, StoreThatCannotBeWrittenAtStartIsLeftAloneAndAnError) {
    ScratchMount disk(dir / "disk", "256k");
    if (!disk.available()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.whyNot();
    const fs::path folder = dir / "disk";
    const std::string path = (folder / "prefs.db").string();
    struct Case {
        const char* name;
        void (*make)(ScratchMount&, const std::string& path);
        void (*undo)(ScratchMount&, const std::string& path);
    };
    const Case cases[] = {
        {"full disk", [](ScratchMount& d, const std::string&) { d.fill(); },
         [](ScratchMount& d, const std::string&) { d.freeSpace(); }},
        {"read-only mount", [](ScratchMount& d, const std::string&) { ASSERT_TRUE(d.setReadOnly(true)); },
         [](ScratchMount& d, const std::string&) { ASSERT_TRUE(d.setReadOnly(false)); }},
    };
    {
        dt::PrefStore store(path, log);
        store.setMany(bigSave(1));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = readBytes(path);
        c.make(disk, path);
        if (HasFatalFailure()) return;
        try {
            dt::PrefStore store(path, log);
            ADD_FAILURE() << "opened a store that cannot be written";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
        }
        EXPECT_EQ(readBytes(path), before) << "the store is untouched";
        for (const auto& [name, bytes] : filesIn(folder))
            EXPECT_EQ(name.find("corrupt"), std::string::npos) << name << " was moved aside";
        c.undo(disk, path);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        dt::PrefStore store(path, log);
        EXPECT_EQ(store.all().size(), 300u) << "every key is still there once the disk can be written";
    }
}

// Without the right to mount, permissions stand in for a read-only disk (root writes
// through them, so these run only for other users).
TEST_F(StoreTest, ReadOnlyStoreFileIsAnErrorAndLeftAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through file permissions";
    {
        dt::PrefStore store(storePath, log);
        store.setInt("hintsAmount", 4);
    }
    ::chmod(storePath.c_str(), 0444);
    const std::string before = readBytes(storePath);
    EXPECT_THROW(dt::PrefStore(storePath, log), std::runtime_error);
    EXPECT_EQ(readBytes(storePath), before);
    ::chmod(storePath.c_str(), 0644);
    EXPECT_EQ(dt::PrefStore(storePath, log).getInt("hintsAmount"), 4);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
