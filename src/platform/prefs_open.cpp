#include "prefs_open.h"


#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "log.h"
#include "os.h"
#include "prefs.h"

namespace fs = std::filesystem;

namespace dt {

namespace {

// What stopped a store from opening. Only what SQLite calls damage moves a store aside; a
// full disk, an I/O error, a read-only file or a lock says nothing about the store itself.
enum class Failure { None, Damaged, Unwritable };

Failure failureOf(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Failure::Damaged : Failure::Unwritable;
}

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

std::string parentFolder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// "20240131-235959" in local time, for the name of a store moved aside.
std::string timeStamp() {
    const std::tm local = os::localTime(std::time(nullptr));
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool anyExists(const std::string& base) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(base, ec)) || fs::exists(fs::symlink_status(base + "-wal", ec)) ||
           fs::exists(fs::symlink_status(base + "-shm", ec));
}

// Renames the store and its -wal/-shm files to `aside` (+ "-wal", "-shm"), so the moved
// copy still opens with every commit it held. Nothing is deleted.
void moveAside(const std::string& path, const std::string& aside) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::string from = path + suffix;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec)
            throw std::runtime_error("cannot move the damaged preference store " + from + " aside to " + aside +
                                     suffix + ": " + ec.message());
    }
    os::syncFolder(parentFolder(path));
}

void closeDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

std::string messageOf(sqlite3* db, int code) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(code); }

// Runs `sql`; collects the first column of each row as text.
int exec(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW)
        if (rows) {
            const unsigned char* t = sqlite3_column_text(s, 0);
            rows->push_back(t ? reinterpret_cast<const char*>(t) : "");
        }
    sqlite3_finalize(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct Attempt {
    Failure failure = Failure::None;
    std::string why;
};

// One attempt to open the store as it is on disk, check it and write to it once. On
// success `db` is the open connection; on failure it is closed.
Attempt tryOpen(const std::string& path, sqlite3*& db) {
    auto fail = [&](Failure f, std::string why) {
        closeDb(db);
        return Attempt{f, std::move(why)};
    };
    auto failCode = [&](int rc) { return fail(failureOf(rc), messageOf(db, rc)); };
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return failCode(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Until the store has passed its checks, closing must not checkpoint or remove its WAL:
    // a store that fails is moved aside with every byte it had.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1) return fail(Failure::Unwritable, "the file is read-only");

    std::vector<std::string> check;
    if ((rc = exec(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return failCode(rc);
    if (check.size() != 1 || check[0] != "ok")
        return fail(Failure::Damaged, "quick check: " + (check.empty() ? std::string("no answer") : check[0]));

    std::vector<std::string> mode;
    if ((rc = exec(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failCode(rc);
    if (mode.empty() || mode[0] != "wal") return fail(Failure::Unwritable, "cannot switch it to WAL mode");
    if ((rc = exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failCode(rc);
    if ((rc = exec(db, kSchema)) != SQLITE_OK) return failCode(rc);

    // One real write (the header's user version, rewritten unchanged) proves that saves can
    // land: a read-only -wal, a full disk or a lock shows here rather than at the first save.
    std::vector<std::string> version;
    if ((rc = exec(db, "PRAGMA user_version", &version)) != SQLITE_OK) return failCode(rc);
    const std::string rewrite = "PRAGMA user_version = " + (version.empty() ? std::string("0") : version[0]);
    if ((rc = exec(db, "BEGIN IMMEDIATE")) != SQLITE_OK) return failCode(rc);
    if ((rc = exec(db, rewrite.c_str())) != SQLITE_OK || (rc = exec(db, "COMMIT")) != SQLITE_OK) {
        Attempt a{failureOf(rc), messageOf(db, rc)};
        exec(db, "ROLLBACK");
        closeDb(db);
        return a;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

// Copies every row of the damaged store at `path` that still reads into a new store at
// `into`: a scan in table order stops at the first damaged page, so a second scan from
// the other end picks up the rows behind it. The damaged files are only read (nothing is
// checkpointed into them). Returns the number of keys copied; throws when the new store
// cannot be written.
int salvageRows(const std::string& path, const std::string& into) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(into + suffix);
    sqlite3* out = nullptr;
    int rc = sqlite3_open_v2(into.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto outFailed = [&](int code) {
        std::string why = messageOf(out, code);
        closeDb(out);
        fs::remove(into);
        throw std::runtime_error("cannot write the preference store " + into + " while saving keys from " + path +
                                 ": " + why);
    };
    if (rc != SQLITE_OK) outFailed(rc);
    if ((rc = exec(out, "PRAGMA synchronous=FULL")) != SQLITE_OK || (rc = exec(out, kSchema)) != SQLITE_OK ||
        (rc = exec(out, "BEGIN IMMEDIATE")) != SQLITE_OK)
        outFailed(rc);
    sqlite3_stmt* insert = nullptr;
    if ((rc = sqlite3_prepare_v2(out, "INSERT OR IGNORE INTO prefs (key, value) VALUES (?1, ?2)", -1, &insert,
                                 nullptr)) != SQLITE_OK)
        outFailed(rc);

    int copied = 0;
    sqlite3* in = nullptr;
    if (sqlite3_open_v2(path.c_str(), &in, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_db_config(in, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        for (const char* scan : {"SELECT key, value FROM prefs NOT INDEXED ORDER BY rowid",
                                 "SELECT key, value FROM prefs NOT INDEXED ORDER BY rowid DESC"}) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(in, scan, -1, &s, nullptr) != SQLITE_OK) break;
            while (sqlite3_step(s) == SQLITE_ROW) {
                if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) == SQLITE_NULL) continue;
                sqlite3_bind_value(insert, 1, sqlite3_column_value(s, 0));
                sqlite3_bind_value(insert, 2, sqlite3_column_value(s, 1));
                rc = sqlite3_step(insert);
                sqlite3_reset(insert);
                if (rc != SQLITE_DONE) {
                    sqlite3_finalize(s);
                    sqlite3_finalize(insert);
                    closeDb(in);
                    outFailed(rc);
                }
                copied += sqlite3_changes(out);
            }
            sqlite3_finalize(s);
        }
    }
    closeDb(in);
    sqlite3_finalize(insert);
    if ((rc = exec(out, "COMMIT")) != SQLITE_OK) outFailed(rc);
    closeDb(out);
    return copied;
}

// Rows as they stand in an open, checked store.
detail::StoredRows readAllRows(sqlite3* db, const std::string& path) {
    detail::StoredRows rows;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &s, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(s, 0);
        const int n = sqlite3_column_bytes(s, 0);
        rows[std::string(k ? reinterpret_cast<const char*>(k) : "", static_cast<std::size_t>(n))] =
            detail::readStoredValue(s, 1);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE && rc != SQLITE_OK)
        throw std::runtime_error("cannot read the preference store " + path + ": " + sqlite3_errmsg(db));
    return rows;
}

}  // namespace

detail::StoredValue detail::readStoredValue(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: return {sqlite3_column_int64(s, column), true};
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, column);
        if (std::isnan(d)) return {0, false};
        // Far outside any 32-bit value either way; the reader clamps it to its range.
        constexpr double kLimit = 9.0e18;
        return {d >= kLimit ? std::int64_t{9'000'000'000'000'000'000} : d <= -kLimit
                                                                          ? std::int64_t{-9'000'000'000'000'000'000}
                                                                          : static_cast<std::int64_t>(d),
                true};
    }
    default: return {0, false};
    }
}

detail::OpenedStore detail::openStore(const std::string& path, Log& log) {
    ensureWritableFolder(parentFolder(path));
    OpenedStore opened;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    Attempt attempt;
    if (fs::exists(status) && !fs::is_regular_file(status))
        attempt = {Failure::Damaged, "it is not a file"};
    else
        attempt = tryOpen(path, opened.db);
    if (attempt.failure == Failure::Unwritable)
        throw std::runtime_error("cannot write the preference store " + path + ": " + attempt.why);

    if (attempt.failure == Failure::Damaged) {
        const std::string salvage = path + ".salvage";
        const int kept = fs::is_regular_file(status) ? salvageRows(path, salvage) : 0;
        const std::string aside = corruptAsideName(path, timeStamp());
        moveAside(path, aside);
        if (kept > 0) {
            fs::rename(salvage, path, ec);
            if (ec) throw std::runtime_error("cannot put the saved keys of " + path + " in place: " + ec.message());
            os::syncFolder(parentFolder(path));
            log.line("preference store " + path + " is damaged (" + attempt.why + "); copied the " +
                     std::to_string(kept) + " keys that still read into a fresh store and moved it aside to " + aside);
        } else {
            fs::remove(salvage, ec);
            log.line("preference store " + path + " could not be opened (" + attempt.why + "); no key could be read; moved it aside to " +
                     aside + " and started a fresh store");
        }
        attempt = tryOpen(path, opened.db);
        if (attempt.failure != Failure::None)
            throw std::runtime_error("cannot create the preference store " + path + ": " + attempt.why);
    }
    opened.rows = readAllRows(opened.db, path);
    return opened;
}

std::string detail::corruptAsideName(const std::string& path, const std::string& stamp) {
    std::string base = path + ".corrupt-" + stamp;
    if (!anyExists(base)) return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!anyExists(candidate)) return candidate;
    }
}

void ensureWritableFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("cannot create the data folder " + folder + ": " + ec.message());
    if (!fs::is_directory(folder, ec))
        throw std::runtime_error("the data folder " + folder + " is not a folder");
    // A probe file answers "can we write here" for read-only mounts, permissions and ACLs alike.
    if (std::string why; !os::canCreateFileIn(folder, why))
        throw std::runtime_error("cannot write to the data folder " + folder + ": " + why);
}

std::string defaultDataDir() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "doubletake").string();
    const std::string home = os::homeFolder();
    if (home.empty())
        throw std::runtime_error("cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set "
                                 "(use --data-dir DIR)");
    return (fs::path(home) / ".local" / "share" / "doubletake").string();
}

}  // namespace dt
