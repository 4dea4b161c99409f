#pragma once
// Kill loops: a child process works and reports through a pipe until the test kills it with
// SIGKILL at a moment of its choosing; the test then reads what the child reported and looks
// at what the kill left on disk.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace kill_loop {

// How many rounds a loop runs: the environment variable when set, else fewer in sanitizer
// builds, which are several times slower.
inline int rounds(const char* envName, int normal, int sanitized) {
    if (const char* env = std::getenv(envName)) return std::max(1, std::atoi(env));
#if defined(__SANITIZE_ADDRESS__)
    (void)normal;
    return sanitized;
#else
    (void)sanitized;
    return normal;
#endif
}

// A forked child running work(reportFd); it dies with the test process, and leaves with exit
// status 0 should the work ever return.
class KilledChild {
public:
    template <class Work>
    explicit KilledChild(Work&& work) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("kill loop: no pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("kill loop: no fork");
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(fds[0]);
            work(fds[1]);
            ::_exit(0);
        }
        ::close(fds[1]);
        reports_ = fds[0];
    }
    ~KilledChild() {
        if (pid_ > 0) killAndReap();
        ::close(reports_);
    }
    KilledChild(const KilledChild&) = delete;
    KilledChild& operator=(const KilledChild&) = delete;

    // The pipe's read end: whole reports until the child is gone.
    int reports() const { return reports_; }

    // Kills the child and waits for it; true when the kill is what ended it (a child that
    // ended on its own before the kill failed or finished where it should not have).
    bool killAndReap() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        const bool reaped = ::waitpid(pid_, &status, 0) == pid_;
        pid_ = -1;
        return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};

// Copies a SQLite store and its write-ahead log as the kill left them, unrecovered, so the
// test can open the copy while the next child meets the original untouched.
inline void copyStoreAsLeft(const std::string& store, const std::string& copy) {
    namespace fs = std::filesystem;
    for (const char* suffix : {"", "-wal"}) {
        fs::remove(copy + suffix);
        if (fs::exists(store + suffix)) fs::copy_file(store + suffix, copy + suffix);
    }
}

}  // namespace kill_loop
