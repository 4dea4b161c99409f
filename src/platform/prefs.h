#pragma once
// The preference store: 32-bit integer values by text key, read with a default. Backed by
// SQLite in WAL mode with full synchronous commits.
//
// Reads are served from memory (every row is read once when the store opens), so they never
// wait for the disk. A write changes memory at once and queues one transaction for the
// store's writer thread, which commits the queued transactions in order; a batch of writes
// is one transaction. A save is finished when the writer has committed it: flush() waits for
// that, and a commit listener hears of it from the writer itself.
//
// A save that fails (full disk, I/O error, a file that became read-only) is kept in memory
// and tried again with the next save; saveStatus() says what is still unsaved and why.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "value_range.h"

namespace dt {

class Log;

// What the writer has not been able to save.
struct SaveStatus {
    std::size_t unsavedKeys = 0;        // keys whose latest value is not on disk yet
    std::uint64_t failedInARow = 0;     // save attempts failed since the last success
    std::uint64_t failureSpells = 0;    // times saving went from working to failing
    bool diskFull = false;              // the latest failure was a full disk
    std::string error;                  // SQLite's message for the latest failure
};

class PrefStore {
public:
    // Opens (creating) the store at `path` and reads every row.
    // - A store SQLite finds damaged (it fails its quick check, or is not a database) has
    //   every row that still reads copied into a fresh store; the damaged files are moved
    //   aside to "<path>.corrupt-<YYYYmmdd-HHMMSS>" (never deleted) and one log line says
    //   where and how many keys were kept.
    // - A store that cannot be written (read-only file or folder, full disk, I/O error, in
    //   use by another process) is left untouched and throws std::runtime_error naming it,
    //   as does a folder that cannot be created or written.
    PrefStore(const std::string& path, Log& log);
    // Waits for the writer to finish every queued save (one more try for unsaved ones).
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The stored value, saturated to 32 bits; the default when absent or not a number.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // The stored value checked against `range`: a number outside is read as the nearest
    // value inside, a value that is not a number as the default; each such key is logged
    // once.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue, ValueRange range) const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, std::int32_t value);  // one transaction
    void setMany(const std::map<std::string, std::int32_t>& values);  // one transaction
    void deleteKey(std::string_view key);
    // Every key holding a number (saturated to 32 bits), in key order.
    std::map<std::string, std::int32_t> all() const;
    const std::string& path() const;

    // Waits until the writer has tried every queued save. True when nothing is unsaved.
    bool flush();
    SaveStatus saveStatus() const;
    // Called on the writer thread after each commit with the number of writes (setInt,
    // setMany, deleteKey calls) committed so far. Set it before writing.
    void setCommitListener(std::function<void(std::uint64_t committedWrites)> listener);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// "$XDG_DATA_HOME/doubletake", else "$HOME/.local/share/doubletake". Throws
// std::runtime_error when neither variable (nor the password database) names a home.
std::string defaultDataDir();

// Creates `folder` (and its parents) when missing and checks that files can be created in
// it. Throws std::runtime_error naming the folder when it cannot be created or written.
void ensureWritableFolder(const std::string& folder);

namespace detail {
// The name a store at `path` is moved aside to at time `stamp` ("YYYYmmdd-HHMMSS"): the
// first of "<path>.corrupt-<stamp>", then "-2", "-3", ... that no file (nor its -wal/-shm)
// already uses.
std::string corruptAsideName(const std::string& path, const std::string& stamp);
}  // namespace detail

}  // namespace dt
