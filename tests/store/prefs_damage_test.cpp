// A damaged store has the rows that still read copied into a fresh store and is moved aside,
// kept whole and logged; a data folder that cannot be written is a clear error; stored
// values outside their range are read as the nearest valid value.
#include <sqlite3.h>
#include <unistd.h>

#include <regex>
#include <stdexcept>

#include "platform/prefs.h"
#include "store_fixture.h"

using namespace store_test;

namespace {

// A real store with enough rows to span several pages, closed cleanly.
void writeHealthyStore(const std::string& path, dt::Log& log) {
    // The store closes when this function returns, so callers can then read and change the file's
    // bytes without an open connection on it.
    dt::PrefStore store(path, log);
    std::map<std::string, std::int32_t> rows;
    // Each value repeats the number in its key, which lets isHealthyRow judge a salvaged row
    // without a second list.
    for (int i = 0; i < 2000; ++i) rows["level-key-number-" + std::to_string(i)] = i;
    store.setMany(rows);
}

// One way of spoiling the store at `path`. The makers capture nothing, so they fit a plain
// function pointer. A failed ASSERT inside one leaves only that maker, and the test has to check
// for it afterwards.
struct Damage {
    const char* name;
    void (*make)(const std::string& path, dt::Log& log);
};

const Damage kDamages[] = {
    {"garbage bytes", [](const std::string& path, dt::Log&) {
         // The bytes follow a fixed formula, so every run sees the same junk. It starts 7, 138,
         // 18, which is not how an SQLite file begins.
         std::string junk(8192, '\0');
         for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 131 + 7) % 251);
         writeBytes(path, junk);
     }},
    {"garbage bytes with a stale wal", [](const std::string& path, dt::Log&) {
         // Neither file is in SQLite's format. The second one checks that a companion file moves
         // along with the store.
         writeBytes(path, std::string(5000, 'x'));
         writeBytes(path + "-wal", std::string(3000, 'w'));
     }},
    {"damaged pages under a valid header", [](const std::string& path, dt::Log& log) {
         writeHealthyStore(path, log);
         std::string bytes = readBytes(path);
         // The file must be longer than four pages, so that the bytes overwritten next lie inside
         // it and do not make up the whole store.
         ASSERT_GT(bytes.size(), 4u * 4096);
         // Bytes 4096 to 16383 are pages 2 to 4. Page 1, with the header and the schema, stays
         // intact, so the damage shows only once those pages are read.
         for (std::size_t i = 4096; i < 4u * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
         writeBytes(path, bytes);
     }},
    {"damaged pages with committed saves still in the wal", [](const std::string& path, dt::Log& log) {
         writeHealthyStore(path, log);
         sqlite3* db = nullptr;  // a writer that ended before it checkpointed
         ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
         // Closing the last connection normally copies the wal into the main file and deletes it.
         // This setting leaves the wal in place, with the update found only there.
         sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
         // Raising every value by one tells the two states apart: key 12 holds 12 in the main file
         // and 13 in the wal.
         ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = value + 1", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(db);
         ASSERT_GT(fs::file_size(path + "-wal"), 0u);
         std::string bytes = readBytes(path);
         // Only the main file is damaged; the newer pages in the wal are left as they were.
         for (std::size_t i = 4096; i < 4u * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
         writeBytes(path, bytes);
     }},
    {"a folder where the store should be", [](const std::string& path, dt::Log&) {
         // A folder cannot be opened as a database; the file inside shows later whether the folder
         // was moved with its contents.
         fs::create_directory(path);
         writeBytes(fs::path(path) / "inside.txt", "kept");
     }},
};

// A key of writeHealthyStore's with its value (or the value + 1 a later save wrote).
bool isHealthyRow(const std::string& key, std::int32_t value) {
    // For "level-key-number-12" the values 12 and 13 pass. A key with another prefix, or any other
    // value, counts as made up.
    const std::string prefix = "level-key-number-";
    if (!key.starts_with(prefix)) return false;
    const int n = std::stoi(key.substr(prefix.size()));
    return value == n || value == n + 1;
}

TEST_F(StoreTest, UnusableStoreIsMovedAsideAndAFreshOneStarts) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        // Each case needs an empty folder, or a store moved aside by the case before would be
        // counted again below.
        fs::remove_all(dir);
        fs::create_directory(dir);
        dt::Log caseLog;
        caseLog.setEcho(false);
        d.make(storePath, caseLog);
        // A fatal failure inside the maker does not end this function by itself, so without this
        // check the test would go on with a half-made case.
        if (HasFatalFailure()) return;
        // The state on disk has to be recorded before the store opens, because opening is what
        // moves the damaged files away.
        const bool wasFolder = fs::is_directory(storePath);
        const std::string before = wasFolder ? "" : readBytes(storePath);
        const bool hadWal = fs::exists(storePath + "-wal");
        const std::string walBefore = hadWal ? readBytes(storePath + "-wal") : "";
        // A separate log keeps lines from making the damage out of the count checked at the end.
        dt::Log moveLog;
        moveLog.setEcho(false);
        dt::PrefStore store(storePath, moveLog);
        // No minimum number of rows is asked for, since a store of pure junk has none to give.
        // What is checked is that no row was invented.
        for (const auto& [key, value] : store.all())
            EXPECT_TRUE(isHealthyRow(key, value)) << "only rows that read are kept: " << key << "=" << value;
        // The key was never stored, so the default comes back; the write and read after it show
        // that the new store works.
        EXPECT_EQ(store.getInt("hintsAmount", 5), 5);
        store.setInt("hintsAmount", 2);
        EXPECT_EQ(store.getInt("hintsAmount", 5), 2);

        // Exactly one store was moved aside, under the documented name, with every byte.
        std::vector<fs::path> moved;
        // regex_match has to match the whole name, so companions ending in "-wal" are not counted
        // as further stores.
        for (const auto& e : fs::directory_iterator(dir))
            if (std::regex_match(e.path().filename().string(), std::regex(R"(prefs\.db\.corrupt-\d{8}-\d{6})")))
                moved.push_back(e.path());
        ASSERT_EQ(moved.size(), 1u);
        const std::string aside = moved[0].string();
        if (wasFolder) {
            EXPECT_EQ(readBytes(moved[0] / "inside.txt"), "kept");
        } else {
            // Copying the readable rows out must not have changed the damaged file, so its bytes
            // are compared with those read before opening.
            EXPECT_EQ(readBytes(aside), before);
        }
        if (hadWal) {
            // The wal takes the moved store's name plus "-wal", which keeps the two together as a
            // pair SQLite can open.
            EXPECT_EQ(readBytes(aside + "-wal"), walBefore);
        }

        // A single line must name both the old path and the new one, so that the kept file can be
        // found.
        ASSERT_EQ(moveLog.lines().size(), 1u);
        EXPECT_NE(moveLog.lines()[0].find(storePath), std::string::npos) << moveLog.lines()[0];
        EXPECT_NE(moveLog.lines()[0].find(aside), std::string::npos) << moveLog.lines()[0];
    }
}

// The index of the keys is damaged, the table is not: every key is kept.
TEST_F(StoreTest, DamagedIndexKeepsEveryKey) {
    writeHealthyStore(storePath, log);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // The index's root page is asked of SQLite rather than assumed, so the test does not depend on
    // how the file is laid out.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE type = 'index'", -1, &s, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    const int indexRoot = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);  // the last connection checkpoints: every row is in the main file
    // With a wal left over, a good copy of the index page could hide the damage made to the main
    // file.
    ASSERT_FALSE(fs::exists(storePath + "-wal"));

    std::string bytes = readBytes(storePath);
    // SQLite counts pages from 1, so root page 3 would start at byte 8192.
    const std::size_t page = 4096 * static_cast<std::size_t>(indexRoot - 1);
    ASSERT_LT(page + 4096, bytes.size());
    // The first 8 bytes, which hold the page type and the cell count, are kept. The page still
    // passes for an index page while its entries are nonsense.
    for (std::size_t i = page + 8; i < page + 4096; ++i) bytes[i] = static_cast<char>(i * 7);
    writeBytes(storePath, bytes);

    dt::PrefStore store(storePath, log);
    const auto rows = store.all();
    EXPECT_EQ(rows.size(), 2000u);
    for (const auto& [key, value] : rows) EXPECT_TRUE(isHealthyRow(key, value)) << key;
    // A lookup by key, unlike reading all rows, shows that the fresh store can find a single key
    // again.
    EXPECT_EQ(store.getInt("level-key-number-1234"), 1234);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("copied the 2000 keys"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(".corrupt-"), std::string::npos) << log.lines()[0];
}

// Values another program (or a bad disk) left in the store: each read gives a value inside
// the range asked for, and each bad key is logged once.
TEST_F(StoreTest, StoredValuesAreReadWithinTheirRange) {
    {
        // Opening and closing a store once creates the file and its prefs table, which the plain
        // SQLite connection below then fills.
        dt::PrefStore store(storePath, log);
    }
    struct Case {
        // The literal goes into the SQL as it stands, so its form picks the stored type: 2.5 is a
        // real, 'lots' a text and x'00ff' a blob.
        const char* stored;   // SQL literal
        std::int32_t plain;   // getInt(key, 5)
        std::int32_t ranged;  // getInt(key, 5, {0, 999})
    };
    const Case cases[] = {
        {"7", 7, 7},
        {"-3", -3, 0},
        {"2147483647", INT32_MAX, 999},
        {"4294967303", INT32_MAX, 999},  // 2^32 + 7 is not 7
        {"-9223372036854775808", INT32_MIN, 0},
        {"1e300", INT32_MAX, 999},
        {"-1e300", INT32_MIN, 0},
        {"2.5", 2, 2},
        {"'lots'", 5, 5},  // text where a number belongs: the default
        {"x'00ff'", 5, 5},
    };
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath.c_str(), &db), SQLITE_OK);
    for (const Case& c : cases) {
        // The key's number is the case's place in the array, as in "key 3". The loop must take
        // cases by reference, because a copy's address would give no such place.
        const std::string sql = std::string("INSERT INTO prefs VALUES ('key ") + std::to_string(&c - cases) + "', " +
                                c.stored + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);

    dt::PrefStore store(storePath, log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::string key = "key " + std::to_string(&c - cases);
        EXPECT_EQ(store.getInt(key, 5), c.plain);
        EXPECT_EQ(store.getInt(key, 5, {0, 999}), c.ranged);
        EXPECT_EQ(store.getInt(key, 5, {0, 999}), c.ranged) << "a second read is the same";
    }
    // Ten keys less the two good ones leave 8, though each key is read three times. The key
    // holding -3 is logged for the ranged read, as the plain one accepts it.
    EXPECT_EQ(log.lines().size(), 8u) << "one line per key outside the range, none for 7 and 2.5";
}

TEST_F(StoreTest, HealthyStoreIsNotMovedAside) {
    writeHealthyStore(storePath, log);
    dt::PrefStore store(storePath, log);
    EXPECT_EQ(store.getInt("level-key-number-1999"), 1999);
    EXPECT_TRUE(log.lines().empty());
    // The store is still open here, so its companions exist; a store moved aside would make a
    // fourth entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
        << "only the store and its -wal/-shm";
}

TEST_F(StoreTest, AsideNameNeverReusesAnExistingName) {
    // The time stamp is passed in, not taken from the clock, so the test can create the clashing
    // names beforehand.
    const std::string base = storePath + ".corrupt-20240102-030405";
    struct Case {
        std::vector<std::string> existing;
        std::string expected;
    };
    const Case cases[] = {
        {{}, base},
        {{base}, base + "-2"},
        {{base + "-wal"}, base + "-2"},  // a companion alone still claims the name
        {{base, base + "-2", base + "-3-shm"}, base + "-4"},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        for (const auto& f : c.existing) writeBytes(f, "old");
        EXPECT_EQ(dt::detail::corruptAsideName(storePath, "20240102-030405"), c.expected);
    }
}

TEST_F(StoreTest, DataFolderThatCannotBeWrittenIsAClearError) {
    writeBytes(dir / "plain-file", "keep me");
    struct Case {
        const char* name;
        fs::path folder;
        bool needsNonRoot;
    };
    const Case cases[] = {
        {"below a regular file", dir / "plain-file" / "doubletake", false},
        {"is a regular file", dir / "plain-file", false},
        {"read-only folder", dir / "locked", true},
    };
    fs::create_directory(dir / "locked");
    // This replaces the permissions: the folder can still be listed and entered, but no file can
    // be created in it.
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes through permissions
        try {
            dt::PrefStore store((c.folder / "prefs.db").string(), log);
            ADD_FAILURE() << "opened a store in " << c.folder;
        } catch (const std::runtime_error& e) {
            // The message must name the folder, so that the reader knows which place to put right.
            EXPECT_NE(std::string(e.what()).find(c.folder.string()), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(readBytes(dir / "plain-file"), "keep me");
    // A folder that refuses writes is not treated as a damaged store, so it must not lead to a
    // move or a log line.
    EXPECT_TRUE(log.lines().empty()) << "nothing was moved aside";
}

}  // namespace
