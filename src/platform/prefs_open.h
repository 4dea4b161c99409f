#pragma once
// Opening the preference store: telling damage (moved aside after its rows are copied out)
// from a store that merely cannot be written now (left alone, an error), and reading every
// row. Private to the store.
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>

namespace dt {
class Log;
}

namespace dt::detail {

// A stored value as SQLite holds it: numbers keep their full width (they are checked where
// they are read); text or blobs where a number belongs are not numbers.
struct StoredValue {
    std::int64_t number = 0;
    bool numeric = true;
};
using StoredRows = std::map<std::string, StoredValue, std::less<>>;

// The value in column `column` of the row `s` stands on.
StoredValue readStoredValue(sqlite3_stmt* s, int column);

// An open connection that has passed its checks and been written once, and every row.
struct OpenedStore {
    sqlite3* db = nullptr;
    StoredRows rows;
};

// Throws std::runtime_error (naming the store) when it cannot be opened for writing
// without being damaged; damaged stores are salvaged and moved aside (see PrefStore).
OpenedStore openStore(const std::string& path, Log& log);

}  // namespace dt::detail
