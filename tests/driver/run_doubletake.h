/*
 * Exchanges all data with the child through files in a scratch folder, so neither side can block
 * on a full pipe. The input is written before the fork, the child puts the files in place of its
 * standard streams and becomes the binary, and the parent reads the outputs after the child has
 * ended.
 */
#pragma once
// Runs the doubletake binary as a separate process: arguments, standard input, and what it
// printed and returned.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../scratch_dir.h"

struct RunResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out, err;
};

inline RunResult runDoubletake(const std::vector<std::string>& args, const std::string& input = "") {
    namespace fs = std::filesystem;
    const ScratchDir scratch("run");
    const fs::path in = scratch / "in", out = scratch / "out", err = scratch / "err";
    std::ofstream(in) << input;

    pid_t pid = ::fork();
    if (pid == 0) {
        int fds[3] = {::open(in.c_str(), O_RDONLY), ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                      ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
        // The order of fds is that of descriptors 0, 1 and 2.
        for (int i = 0; i < 3; ++i) ::dup2(fds[i], i);
        std::vector<char*> argv{const_cast<char*>(DT_DOUBLETAKE_BIN)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(DT_DOUBLETAKE_BIN, argv.data());
        ::_exit(127);
    }
    RunResult r;
    int status = 0;
    // A failed fork or a child ended by a signal leaves -1; a binary that cannot be started gives
    // 127.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    auto slurp = [](const fs::path& p) {
        std::ifstream f(p);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}
