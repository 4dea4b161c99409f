#pragma once
// A tiny tmpfs of our own, in a mount namespace of this test process only, to meet a full or
// read-only disk for real. Needs the right to mount (root, as on CI); `available()` is false
// where mounting is refused, and the tests that need it skip.
#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace store_test {

class ScratchMount {
public:
    ScratchMount(const std::filesystem::path& at, const std::string& size) : at_(at) {
        std::filesystem::create_directories(at_);
        if (!privateNamespace(why_)) return;
        const std::string options = "size=" + size;
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~ScratchMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool available() const { return mounted_; }
    const std::string& whyNot() const { return why_; }

    // Writes a filler file until the disk is full.
    void fill() {
        std::ofstream out(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), block.size())) out.flush();
    }
    void freeSpace() { std::filesystem::remove(at_ / "filler"); }
    // Remounts read-only (or writable again).
    bool setReadOnly(bool readOnly) {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }

private:
    // A namespace of this process only (made once): its mounts disappear with it and nobody
    // else sees them.
    static bool privateNamespace(std::string& why) {
        static const std::string refused = [] {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return std::string(std::strerror(errno));
            return std::string();
        }();
        why = refused;
        return refused.empty();
    }
    std::filesystem::path at_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace store_test
