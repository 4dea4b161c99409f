#pragma once
// The engine log: one line per message, no levels. Lines go to stderr and the log file
// (when one is open); the latest ones are kept in memory so tests and scripts can look at them
// (a long session does not grow with its log). Lines may
// come from any thread (the preference store's writer logs its failures).
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace dt {

class Log {
public:
    void line(std::string_view text);
    // The latest lines (at most kKeptLines; older ones stay in the file only).
    const std::deque<std::string>& lines() const { return lines_; }
    static constexpr std::size_t kKeptLines = 2000;
    bool contains(std::string_view fragment) const;
    void openFile(const std::string& path);  // appends; failure to open is logged, not fatal
    // A log of this run only: the previous run's file is kept as "<path>.1" (the one before
    // it is dropped) and the file stops growing at `maxBytes`, so the folder holds the last
    // two runs in bounded space. Failures are logged, not fatal.
    void openRunFile(const std::string& path, long maxBytes);
    void setEcho(bool toStderr) { echo_ = toStderr; }
    ~Log();
private:
    void adoptFile(const std::string& path, const char* mode, long room);
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    void* file_ = nullptr;  // FILE*
    long fileRoom_ = -1;    // bytes the file may still take; -1: no limit
    bool echo_ = true;
};

// The engine's log, for code that has no Engine at hand.
void logLine(std::string_view text);

}  // namespace dt
