/*
 * Wraps a few system services: folder syncing, a write probe, the home folder, local time, GPU
 * detection and pixel memory. The preprocessor picks the POSIX, glibc, Linux or fallback form of
 * each at compile time.
 */
#include "os.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#define DT_POSIX 1
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dt::os {

void syncFolder(const std::string& folder) {
#if DT_POSIX
    // Syncing is best effort: a folder that cannot be opened is skipped and the caller is not
    // told.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)folder;
#endif
}

bool canCreateFileIn(const std::string& folder, std::string& why) {
#if DT_POSIX
    std::string probe = (std::filesystem::path(folder) / ".write-probe-XXXXXX").string();
    // mkstemp replaces the six X's in place, so probe must be a writable string; afterwards it
    // holds the real name that unlink needs.
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
#else
    std::random_device seed;
    const auto probe = std::filesystem::path(folder) / (".write-probe-" + std::to_string(seed()));
    {
        // The inner scope closes the stream before the remove below, since Windows does not delete
        // a file that is still open this way.
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out) {
            why = "cannot create a file there";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
#endif
}

std::string homeFolder() {
    // A HOME that is set but empty counts as unset.
    if (const char* h = std::getenv("HOME"); h && h[0]) return h;
#if DT_POSIX
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
#else
    if (const char* p = std::getenv("USERPROFILE"); p && p[0]) return p;
#endif
    return {};
}

std::tm localTime(std::time_t t) {
    std::tm local{};
#if DT_POSIX
    localtime_r(&t, &local);
#elif defined(_WIN32)
    localtime_s(&local, &t);
#else
    // std::localtime returns storage shared by its callers, so the result is copied out; on null
    // the zeroed value stays.
    if (const std::tm* shared = std::localtime(&t)) local = *shared;
#endif
    return local;
}

bool mayHaveGpu() {
#if defined(__linux__)
    std::error_code ec;
    // With the error code, a missing /dev/dri gives an empty iteration instead of an exception,
    // and the answer is no.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        // Opening the node, rather than just finding it, also tests this process's permissions.
        const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
#elif defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

void returnBigBuffersWhenFreed() {
#if defined(__GLIBC__)
    // Setting the threshold by hand also stops glibc from raising it as mapped blocks are freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

namespace {
// The pages wholly inside the block are advised; the kernel backs each aligned huge page
// among them with one page at its first touch.
void* onHugePages(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (block && bytes >= kHugePageBlock) {
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        // madvise wants a page-aligned start, so the start rounds up and the end rounds down. With
        // 4096-byte pages, a 2 MB block at 0x1010 is advised from 0x2000 to 0x201000. The result
        // is ignored because the block is usable without the advice.
        const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
        if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
#else
    (void)bytes;
#endif
    return block;
}
}  // namespace

void* allocate(std::size_t bytes) { return onHugePages(std::malloc(bytes), bytes); }
void* allocateZeroed(std::size_t count, std::size_t size) { return std::calloc(count, size); }
void* reallocate(void* block, std::size_t bytes) { return std::realloc(block, bytes); }
void release(void* block) { std::free(block); }

}  // namespace dt::os
