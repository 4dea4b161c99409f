#pragma once
// A scratch folder of the running test alone: ctest runs every test in its own process at
// the same time, and two builds may run the suite side by side.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path scratchDirForThisTest(const std::string& stem) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = stem + "_" + (info ? info->name() : "none") + "_" + std::to_string(::getpid());
    return std::filesystem::path(::testing::TempDir()) / name;
}
