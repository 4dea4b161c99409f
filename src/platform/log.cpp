#include "log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    std::lock_guard lock(mutex_);
    if (echo_) std::cerr << l << '\n';
    if (file_) {
        auto* f = static_cast<std::FILE*>(file_);
        std::fputs(l.c_str(), f);
        std::fputc('\n', f);
        std::fflush(f);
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

void Log::openFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        line("log: cannot open \"" + path + "\": " + std::strerror(errno));
        return;
    }
    if (file_) std::fclose(static_cast<std::FILE*>(file_));
    file_ = f;
}

Log::~Log() {
    if (file_) std::fclose(static_cast<std::FILE*>(file_));
}

void logLine(std::string_view text) {
    if (EngineInternals::hasCurrent()) Engine::current().log().line(text);
    else std::cerr << oneLine(text) << '\n';
}

}  // namespace dt
