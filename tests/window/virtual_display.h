#pragma once
// A virtual X server (Xvfb) for the window's tests and benchmarks; display() is empty when
// Xvfb is missing or did not start.
#include <poll.h>

#include <memory>
#include <string>

#include "child_process.h"

// An Xvfb server big enough for the game's 1280x720 window.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& logFile) {
        const std::string xvfb = findProgram("Xvfb");
        if (xvfb.empty()) return;
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x960x24",
                                     "-nolisten", "tcp", "-noreset"},
            environmentWith({}), logFile, fds[1]);
        ::close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        pollfd p{fds[0], POLLIN, 0};
        std::string number;
        while (::poll(&p, 1, 15000) > 0) {
            char buf[16];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, buf + n);
            if (number.find('\n') != std::string::npos) break;
        }
        ::close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (!number.empty()) display_ = ":" + number;
    }
    const std::string& display() const { return display_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

