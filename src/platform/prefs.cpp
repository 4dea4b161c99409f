#include "prefs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "log.h"

namespace fs = std::filesystem;

namespace dt {

namespace {

// Why opening a store failed: a store in use by another process is not damaged and must not
// be moved aside; anything else that stops it from opening is.
enum class OpenFailure { None, Unusable, Busy };

// Binds a key as text; an empty view may carry no pointer, which SQLite would take for NULL.
int bindKey(sqlite3_stmt* s, int index, std::string_view key) {
    return sqlite3_bind_text(s, index, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool isBusy(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string parentFolder(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// "20240131-235959" in local time, for the name of a store moved aside.
std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

bool anyExists(const std::string& base) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(base, ec)) || fs::exists(fs::symlink_status(base + "-wal", ec)) ||
           fs::exists(fs::symlink_status(base + "-shm", ec));
}


void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
            throw std::runtime_error("cannot move the unusable preference store " + from + " aside to " + aside +
                                     suffix + ": " + ec.message());
    }
    syncFolder(parentFolder(path));
}

}  // namespace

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
    std::string probe = (fs::path(folder) / ".write-probe-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        int err = errno;
        throw std::runtime_error("cannot write to the data folder " + folder + ": " + std::strerror(err));
    }
    ::close(fd);
    ::unlink(probe.c_str());
}

struct PrefStore::Impl {
    std::string path;
    Log& log;
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* list = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    Impl(std::string p, Log& l) : path(std::move(p)), log(l) {}
    ~Impl() { close(); }

    void close() {
        for (sqlite3_stmt** s : {&get, &put, &del, &list, &begin, &commit, &rollback}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string dbError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    // Runs a statement that returns at most text rows; collects the first column of each.
    int exec(const char* sql, std::vector<std::string>* rows = nullptr) {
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

    int prepare(const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    }

    // One attempt to open the store as it is on disk. On failure the connection is closed
    // and `why` says what went wrong.
    OpenFailure tryOpen(std::string& why) {
        int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        auto fail = [&](int code, std::string what) {
            why = std::move(what);
            close();
            return isBusy(code) ? OpenFailure::Busy : OpenFailure::Unusable;
        };
        if (rc != SQLITE_OK) return fail(rc, dbError());
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        // Until the store has passed its check, closing must not checkpoint or remove its WAL:
        // a store that fails is moved aside with every byte it had.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        std::vector<std::string> check;
        if ((rc = exec("PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc, dbError());
        if (check.size() != 1 || check[0] != "ok")
            return fail(SQLITE_CORRUPT, "quick check: " + (check.empty() ? std::string("no answer") : check[0]));

        std::vector<std::string> mode;
        if ((rc = exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return fail(rc, dbError());
        if (mode.empty() || mode[0] != "wal") return fail(SQLITE_ERROR, "cannot switch it to WAL mode");
        if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, dbError());

        if ((rc = exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)")) !=
            SQLITE_OK)
            return fail(rc, dbError());
        const std::pair<const char*, sqlite3_stmt**> statements[] = {
            {"SELECT value FROM prefs WHERE key = ?1", &get},
            {"INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
             &put},
            {"DELETE FROM prefs WHERE key = ?1", &del},
            {"SELECT key, value FROM prefs ORDER BY key", &list},
            {"BEGIN IMMEDIATE", &begin},
            {"COMMIT", &commit},
            {"ROLLBACK", &rollback},
        };
        for (auto [sql, out] : statements)
            if ((rc = prepare(sql, out)) != SQLITE_OK) return fail(rc, dbError());
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenFailure::None;
    }

    void open() {
        ensureWritableFolder(parentFolder(path));
        std::string why;
        OpenFailure failure = tryOpen(why);
        if (failure == OpenFailure::None) return;
        if (failure == OpenFailure::Busy)
            throw std::runtime_error("the preference store " + path + " is in use by another process: " + why);

        std::string aside = detail::corruptAsideName(path, timeStamp());
        moveAside(path, aside);
        log.line("preference store " + path + " could not be opened (" + why + "); moved it aside to " + aside +
                 " and started a fresh store");
        if (tryOpen(why) != OpenFailure::None)
            throw std::runtime_error("cannot create the preference store " + path + ": " + why);
    }

    // Steps a write statement to completion; resets it either way.
    bool stepWrite(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    }

    bool bindPut(std::string_view key, std::int32_t value) {
        return bindKey(put, 1, key) == SQLITE_OK && sqlite3_bind_int(put, 2, value) == SQLITE_OK;
    }

    void reportFailure(const std::string& what) {
        log.line("preference store " + path + ": " + what + " failed: " + dbError());
    }
};

PrefStore::PrefStore(const std::string& path, Log& log) : impl_(std::make_unique<Impl>(path, log)) {
    impl_->open();
}

PrefStore::~PrefStore() = default;

const std::string& PrefStore::path() const { return impl_->path; }

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    sqlite3_stmt* s = impl_->get;
    bindKey(s, 1, key);
    int rc = sqlite3_step(s);
    std::int32_t value = defaultValue;
    if (rc == SQLITE_ROW)
        value = sqlite3_column_int(s, 0);
    else if (rc != SQLITE_DONE)
        impl_->reportFailure("reading \"" + std::string(key) + "\"");
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return value;
}

bool PrefStore::hasKey(std::string_view key) const {
    sqlite3_stmt* s = impl_->get;
    bindKey(s, 1, key);
    bool found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return found;
}

void PrefStore::setInt(std::string_view key, std::int32_t value) {
    // Autocommit: one transaction, synced before this returns (synchronous=FULL).
    if (!impl_->bindPut(key, value) || !impl_->stepWrite(impl_->put))
        impl_->reportFailure("writing \"" + std::string(key) + "\"");
}

void PrefStore::setMany(const std::map<std::string, std::int32_t>& values) {
    if (values.empty()) return;
    if (!impl_->stepWrite(impl_->begin)) {
        impl_->reportFailure("starting a save");
        return;
    }
    for (const auto& [key, value] : values) {
        if (!impl_->bindPut(key, value) || !impl_->stepWrite(impl_->put)) {
            impl_->reportFailure("saving \"" + key + "\"");
            impl_->stepWrite(impl_->rollback);
            return;
        }
    }
    if (!impl_->stepWrite(impl_->commit)) {
        impl_->reportFailure("committing a save");
        impl_->stepWrite(impl_->rollback);
    }
}

void PrefStore::deleteKey(std::string_view key) {
    sqlite3_stmt* s = impl_->del;
    if (bindKey(s, 1, key) != SQLITE_OK || !impl_->stepWrite(s))
        impl_->reportFailure("deleting \"" + std::string(key) + "\"");
}

std::map<std::string, std::int32_t> PrefStore::all() const {
    std::map<std::string, std::int32_t> out;
    sqlite3_stmt* s = impl_->list;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(s, 0);
        int n = sqlite3_column_bytes(s, 0);
        out.emplace(std::string(reinterpret_cast<const char*>(k), static_cast<std::size_t>(n)),
                    sqlite3_column_int(s, 1));
    }
    if (rc != SQLITE_DONE) impl_->reportFailure("listing the keys");
    sqlite3_reset(s);
    return out;
}

std::string defaultDataDir() {
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return (fs::path(xdg) / "doubletake").string();
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0]) home = h;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    if (home.empty())
        throw std::runtime_error("cannot find the user's data folder: neither XDG_DATA_HOME nor HOME is set "
                                 "(use --data-dir DIR)");
    return (fs::path(home) / ".local" / "share" / "doubletake").string();
}

}  // namespace dt
