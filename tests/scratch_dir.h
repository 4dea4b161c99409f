#pragma once
// A scratch folder of a test's own. ctest runs every test in a process of its own at the
// same time, and two builds may run their suites side by side, so each folder gets a name
// no other run can have (mkdtemp under the test framework's temporary folder). It goes, with
// everything in it, when the object goes; parts a test made read-only are made writable first.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

class ScratchDir {
public:
    explicit ScratchDir(std::string_view stem = "dt") {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / ("dt-" + std::string(stem) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder from " + pattern);
        path_ = pattern;
    }
    ~ScratchDir() {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
