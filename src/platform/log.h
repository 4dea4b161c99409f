#pragma once
// The engine log: one line per message, no levels. Lines go to stderr and the log file
// (when one is open) and are kept in memory so tests and scripts can look at them. Lines may
// come from any thread (the preference store's writer logs its failures).
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace dt {

class Log {
public:
    void line(std::string_view text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void openFile(const std::string& path);  // appends; failure to open is logged, not fatal
    void setEcho(bool toStderr) { echo_ = toStderr; }
    ~Log();
private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    void* file_ = nullptr;  // FILE*
    bool echo_ = true;
};

// The engine's log, for code that has no Engine at hand.
void logLine(std::string_view text);

}  // namespace dt
