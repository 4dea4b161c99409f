// Pixel memory: allocated blocks of kHugePageBlock bytes or more ask for huge pages (the
// kernel marks their mapping), smaller ones do not, and every block behaves as the C
// library's.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os.h"

namespace {

// Whether the mapping that holds `at` is marked for huge pages ("hg" among its VmFlags).
bool markedForHugePages(const void* at) {
    std::ifstream smaps("/proc/self/smaps");
    const auto address = reinterpret_cast<std::uintptr_t>(at);
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> start >> dash >> end && dash == '-') {
            inside = address >= start && address < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return (line + " ").find(" hg ") != std::string::npos;
        }
    }
    return false;
}

}  // namespace

TEST(HugePageBlocks, BigAllocatedBlocksAskForHugePagesAndAllBehaveAsTheCLibrarysBlocks) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no transparent huge pages";
    dt::os::returnBigBuffersWhenFreed();  // as the window does: big blocks are mappings of their own
    const struct {
        std::size_t bytes;
        bool huge;
    } cases[] = {{64u << 10, false}, {dt::os::kHugePageBlock - 4096, false}, {dt::os::kHugePageBlock + (1u << 20), true}, {9u << 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto* block = static_cast<unsigned char*>(dt::os::allocate(c.bytes));
        ASSERT_NE(block, nullptr);
        std::memset(block, 0xab, c.bytes);
        EXPECT_EQ(markedForHugePages(block + c.bytes / 2), c.huge);
        dt::os::release(block);
    }

    auto* zeroed = static_cast<unsigned char*>(dt::os::allocateZeroed(3, 2u << 20));
    ASSERT_NE(zeroed, nullptr);
    for (std::size_t i = 0; i < (6u << 20); i += 4093) ASSERT_EQ(zeroed[i], 0) << i;

    // Grown, a block keeps what it held.
    constexpr std::size_t kHeld = 1u << 20;
    for (std::size_t i = 0; i < kHeld; ++i) zeroed[i] = static_cast<unsigned char>(i * 7);
    auto* grown = static_cast<unsigned char*>(dt::os::reallocate(zeroed, 14u << 20));
    ASSERT_NE(grown, nullptr);
    for (std::size_t i = 0; i < kHeld; ++i) ASSERT_EQ(grown[i], static_cast<unsigned char>(i * 7)) << i;
    dt::os::release(grown);
}
