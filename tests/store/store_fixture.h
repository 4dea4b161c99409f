#pragma once
// Shared set-up of the store tests: a fresh folder per test, a quiet log, and helpers to
// read and write files byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../scratch_dir.h"
#include "platform/log.h"

namespace store_test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The eleven keys a progress save writes together.
inline const char* const kSaveKeys[11] = {
    "magicKingdomTotalStars", "adventureQuestTotalStars", "horrorBasementTotalStars", "casinoClashTotalStars",
    "christmasTotalStars",    "spookyHelloweenTotalStars", "circusConquestTotalStars", "isVibrationOn",
    "isMusicOn",              "isSoundOn",                 "hintsAmount"};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        storePath = (dir / "prefs.db").string();
        log.setEcho(false);
    }
    ScratchDir scratch_{"store"};
    const fs::path dir = scratch_.path();
    std::string storePath;
    dt::Log log;
};

}  // namespace store_test
