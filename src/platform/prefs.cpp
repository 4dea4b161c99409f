#include "prefs.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "compat/threads.h"
#include "log.h"
#include "prefs_open.h"

namespace dt {

namespace {

// A key's new value, or its removal.
using Change = std::pair<std::string, std::optional<std::int32_t>>;

std::int32_t saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Binds a key as text; an empty view may carry no pointer, which SQLite would take for NULL.
int bindKey(sqlite3_stmt* s, int index, std::string_view key) {
    return sqlite3_bind_text(s, index, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

struct PrefStore::Impl {
    std::string path;
    Log& log;
    detail::StoredRows rows;                      // main thread only
    mutable std::set<std::string, std::less<>> reportedKeys;  // out-of-range keys already logged

    // The writer's own connection and statements; only the writer thread touches them
    // once it runs.
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    std::map<std::string, std::optional<std::int32_t>> unsaved;  // writer only: not on disk yet

    // Shared between the main thread and the writer.
    mutable std::mutex mutex;
    std::condition_variable wake;       // work queued, or stop
    mutable std::condition_variable tried;  // the writer finished an attempt
    std::vector<std::vector<Change>> queue;
    std::uint64_t queuedWrites = 0;     // writes handed to the writer
    std::uint64_t triedWrites = 0;      // writes the writer has attempted (committed or not)
    std::uint64_t committedWrites = 0;
    bool stopping = false;
    SaveStatus status;
    std::function<void(std::uint64_t)> listener;
    std::thread writer;

    Impl(std::string p, Log& l) : path(std::move(p)), log(l) {}

    ~Impl() {
        if (writer.joinable()) {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            wake.notify_one();
            writer.join();
        }
        for (sqlite3_stmt** s : {&put, &del, &begin, &commit, &rollback}) sqlite3_finalize(*s);
        if (db) sqlite3_close_v2(db);
    }

    void prepareStatements() {
        const std::pair<const char*, sqlite3_stmt**> statements[] = {
            {"INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
             &put},
            {"DELETE FROM prefs WHERE key = ?1", &del},
            {"BEGIN IMMEDIATE", &begin},
            {"COMMIT", &commit},
            {"ROLLBACK", &rollback},
        };
        for (auto [sql, out] : statements)
            if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) != SQLITE_OK)
                throw std::runtime_error("cannot prepare the preference store " + path + ": " + sqlite3_errmsg(db));
    }

    // Changes memory now and hands the same changes to the writer as one transaction.
    void write(std::vector<Change> changes) {
        for (const auto& [key, value] : changes) {
            if (value) rows[key] = {*value, true};
            else if (auto it = rows.find(key); it != rows.end()) rows.erase(it);
        }
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(changes));
            ++queuedWrites;
        }
        if constexpr (compat::kHasThreads) {
            wake.notify_one();
        } else {  // a build without threads commits at once, on the caller's thread
            std::unique_lock lock(mutex);
            commitQueued(lock);
        }
    }

    // Runs a write statement to completion; the SQLite result.
    static int stepWrite(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Commits every unsaved change in one transaction; SQLITE_OK or the failing result.
    int commitUnsaved() {
        int rc = stepWrite(begin);
        if (rc != SQLITE_OK) return rc;
        for (const auto& [key, value] : unsaved) {
            sqlite3_stmt* s = value ? put : del;
            bindKey(s, 1, key);
            if (value) sqlite3_bind_int(s, 2, *value);
            if ((rc = stepWrite(s)) != SQLITE_OK) break;
        }
        if (rc == SQLITE_OK) rc = stepWrite(commit);
        if (rc != SQLITE_OK) stepWrite(rollback);
        return rc;
    }

    // The writer: takes what is queued, merges it over what is still unsaved (later values
    // win, so the order of saves holds) and commits it all at once. A failed attempt keeps
    // everything for the next one, which comes with the next save (or the close).
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !queue.empty(); });
            if (queue.empty() && (unsaved.empty() || status.failedInARow == 0)) break;  // stopping, all done
            const bool lastTry = queue.empty();  // stopping with unsaved changes: one more try
            commitQueued(lock);
            if (lastTry) break;
        }
    }

    // One attempt at everything queued and unsaved; called with the lock held.
    void commitQueued(std::unique_lock<std::mutex>& lock) {
        std::vector<std::vector<Change>> batches = std::exchange(queue, {});
        const std::uint64_t upTo = queuedWrites;
        lock.unlock();
        for (auto& batch : batches)
            for (auto& [key, value] : batch) unsaved[std::move(key)] = value;
        const int rc = commitUnsaved();
        const char* why = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
        if (rc == SQLITE_OK) unsaved.clear();
        lock.lock();
        triedWrites = upTo;
        noteResult(rc, why);
        tried.notify_all();
        if (rc == SQLITE_OK && listener) {
            auto call = listener;
            lock.unlock();
            call(upTo);
            lock.lock();
        }
    }

    // Under the lock: the status and its log lines, one when saving starts failing and one
    // when it works again, never one per save.
    void noteResult(int rc, const char* why) {
        if (rc == SQLITE_OK) {
            if (status.failedInARow > 0)
                log.line("preference store " + path + ": saved again after " + std::to_string(status.failedInARow) +
                         " failed attempts");
            committedWrites = triedWrites;
            status.failedInARow = 0;
            status.unsavedKeys = 0;
            status.diskFull = false;
            status.error.clear();
            return;
        }
        if (status.failedInARow++ == 0) {
            ++status.failureSpells;
            log.line("preference store " + path + ": saving failed (" + why + "); " + std::to_string(unsaved.size()) +
                     " keys are kept in memory and saved with the next save");
        }
        status.unsavedKeys = unsaved.size();
        status.diskFull = (rc & 0xff) == SQLITE_FULL;
        status.error = why;
    }

    std::optional<detail::StoredValue> find(std::string_view key) const {
        auto it = rows.find(key);
        if (it == rows.end()) return std::nullopt;
        return it->second;
    }

    void reportOnce(std::string_view key, const std::string& what) const {
        if (reportedKeys.emplace(key).second)
            log.line("preference store " + path + ": \"" + std::string(key) + "\" " + what);
    }
};

PrefStore::PrefStore(const std::string& path, Log& log) : impl_(std::make_unique<Impl>(path, log)) {
    detail::OpenedStore opened = detail::openStore(path, log);
    impl_->db = opened.db;
    impl_->rows = std::move(opened.rows);
    impl_->prepareStatements();
    if constexpr (compat::kHasThreads) impl_->writer = std::thread([impl = impl_.get()] { impl->run(); });
}

PrefStore::~PrefStore() = default;

const std::string& PrefStore::path() const { return impl_->path; }

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    auto v = impl_->find(key);
    return v && v->numeric ? saturate(v->number) : defaultValue;
}

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t defaultValue, ValueRange range) const {
    auto v = impl_->find(key);
    if (!v) return defaultValue;
    if (!v->numeric) {
        impl_->reportOnce(key, "holds no number; read as " + std::to_string(defaultValue));
        return defaultValue;
    }
    const std::int64_t clamped = std::clamp<std::int64_t>(v->number, range.min, range.max);
    if (clamped != v->number)
        impl_->reportOnce(key, "holds " + std::to_string(v->number) + ", outside " + std::to_string(range.min) +
                                   " to " + std::to_string(range.max) + "; read as " + std::to_string(clamped));
    return static_cast<std::int32_t>(clamped);
}

bool PrefStore::hasKey(std::string_view key) const { return impl_->find(key).has_value(); }

void PrefStore::setInt(std::string_view key, std::int32_t value) { impl_->write({{std::string(key), value}}); }

void PrefStore::setMany(const std::map<std::string, std::int32_t>& values) {
    if (values.empty()) return;
    std::vector<Change> changes;
    changes.reserve(values.size());
    for (const auto& [key, value] : values) changes.emplace_back(key, value);
    impl_->write(std::move(changes));
}

void PrefStore::deleteKey(std::string_view key) { impl_->write({{std::string(key), std::nullopt}}); }

std::map<std::string, std::int32_t> PrefStore::all() const {
    std::map<std::string, std::int32_t> out;
    for (const auto& [key, value] : impl_->rows)
        if (value.numeric) out.emplace(key, saturate(value.number));
    return out;
}

bool PrefStore::flush() {
    std::unique_lock lock(impl_->mutex);
    const std::uint64_t target = impl_->queuedWrites;
    impl_->tried.wait(lock, [&] { return impl_->triedWrites >= target; });
    return impl_->status.failedInARow == 0;
}

SaveStatus PrefStore::saveStatus() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->status;
}

void PrefStore::setCommitListener(std::function<void(std::uint64_t)> listener) {
    std::lock_guard lock(impl_->mutex);
    impl_->listener = std::move(listener);
}

}  // namespace dt
