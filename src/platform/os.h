#pragma once
// The few calls the game needs from the operating system beyond the C++ library: each has
// a POSIX (or glibc) form and a portable fallback, so the rest of the code stays free of
// system headers.
#include <cstddef>
#include <ctime>
#include <string>

namespace dt::os {

// Flushes a folder's entries (a rename inside it) to the disk; a no-op where the system
// offers no such call.
void syncFolder(const std::string& folder);

// Whether a new file can be created in the folder (read-only mounts, permissions, ACLs).
// On failure `why` holds the system's reason.
bool canCreateFileIn(const std::string& folder, std::string& why);

// The user's home folder: $HOME, else the account database where there is one; empty when
// neither answers.
std::string homeFolder();

// The local time of `t`, safe to call from any thread.
std::tm localTime(std::time_t t);

// Whether a GPU renderer is worth trying: on Linux when this process can open a GPU's render
// node (/dev/dri/renderD*); in a web page no (the page draws with SDL's software renderer);
// elsewhere yes (a GPU renderer that turns out to rasterise in software is dropped later).
bool mayHaveGpu();

// Keeps big buffers (decoded pictures) mapped apart and handed back when freed, where the
// allocator allows it to be tuned.
void returnBigBuffersWhenFreed();

// malloc, calloc, realloc and free for pixel memory (textures, decoded pictures): the C
// library's, but a block of kHugePageBlock bytes or more from allocate() asks the system to
// back it with huge pages where it gives them on request (Linux's transparent huge pages), so
// filling a decoded picture's block costs a few page faults instead of one per 4 KB page.
// Only whole huge pages inside the block are asked for, and only for allocate(): pixels are
// written whole once their block is made, while a zeroed or grown block (a buffer grown by
// doubling) may stay partly untouched, where a huge page would take memory never used.
inline constexpr std::size_t kHugePageBlock = 2u << 20;
void* allocate(std::size_t bytes);
void* allocateZeroed(std::size_t count, std::size_t size);
void* reallocate(void* block, std::size_t bytes);
void release(void* block);

}  // namespace dt::os
