/*
 * Turns each message into a single line and sends it to standard error, to an optional file and to
 * a bounded list in memory, all under one mutex. Both ways of opening a file end in adoptFile,
 * which swaps the new handle in only once the open has succeeded, so a failed open leaves the
 * earlier file in use.
 */
#include "log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <iostream>

#include "engine_internals.h"

namespace dt {

namespace {

// One message is one line: line breaks inside a message are written as "\n" so that a
// text from outside cannot forge extra log lines.
std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '\n') out += "\\n";
        else if (ch == '\r') out += "\\r";
        else out += ch;
    }
    return out;
}

}  // namespace

void Log::line(std::string_view text) {
    std::string l = oneLine(text);
    // The mutex is not recursive, so a method that reports through line() must do so before it
    // takes the lock, as adoptFile does.
    std::lock_guard lock(mutex_);
    if (echo_) std::cerr << l << '\n';
    if (file_) {
        auto* f = static_cast<std::FILE*>(file_);
        // The extra byte is the newline. With 10 bytes of room a 9-character line still fits and
        // leaves 0; the next line, even an empty one, needs 1 and closes the file.
        const long need = static_cast<long>(l.size()) + 1;
        if (fileRoom_ >= 0 && need > fileRoom_) {
            std::fputs("log: the file is full; later lines go to standard error only\n", f);
            std::fclose(f);
            file_ = nullptr;
        } else {
            std::fputs(l.c_str(), f);
            std::fputc('\n', f);
            std::fflush(f);
            if (fileRoom_ >= 0) fileRoom_ -= need;
        }
    }
    lines_.push_back(std::move(l));
    if (lines_.size() > kKeptLines) lines_.pop_front();
}

bool Log::contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::openFile(const std::string& path) { adoptFile(path, "a", -1); }

void Log::openRunFile(const std::string& path, long maxBytes) {
    std::error_code ec;
    // This has to come before adoptFile, whose mode "w" empties whatever is still at the path.
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::rename(path, path + ".1", ec);
        if (ec) line("log: cannot keep \"" + path + "\" as the previous run's log: " + ec.message());
    }
    // Room for the closing line that says the file is full.
    adoptFile(path, "w", std::max(0L, maxBytes - 80));
}

void Log::adoptFile(const std::string& path, const char* mode, long room) {
    std::FILE* f = std::fopen(path.c_str(), mode);
    if (!f) {
        line("log: cannot open \"" + path + "\": " + std::strerror(errno));
        return;
    }
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(static_cast<std::FILE*>(file_));
    file_ = f;
    fileRoom_ = room;
}

Log::~Log() {
    if (file_) std::fclose(static_cast<std::FILE*>(file_));
}

void logLine(std::string_view text) {
    if (EngineInternals::hasCurrent()) Engine::current().log().line(text);
    else std::cerr << oneLine(text) << '\n';
}

}  // namespace dt
