#pragma once
// The preference store: 32-bit integer values by text key, read with a default. Backed by
// SQLite in WAL mode with full synchronous commits: each write is durable when it returns,
// and a batch of writes is one transaction with one sync.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace dt {

class Log;

class PrefStore {
public:
    // Opens (creating) the store at `path`. A store that cannot be opened or fails its
    // quick check is moved aside to "<path>.corrupt-<YYYYmmdd-HHMMSS>" (never deleted), one
    // log line says where, and a fresh store starts. Throws std::runtime_error when the
    // folder cannot be created or written.
    PrefStore(const std::string& path, Log& log);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    bool hasKey(std::string_view key) const;
    void setInt(std::string_view key, std::int32_t value);  // durable on return
    // Writes every pair in one transaction (one sync).
    void setMany(const std::map<std::string, std::int32_t>& values);
    void deleteKey(std::string_view key);
    std::map<std::string, std::int32_t> all() const;
    const std::string& path() const;

private:
    struct Impl;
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
