// Where the game looks for its content: the --content folders first, then the installed
// content beside the program, and the build tree only when nothing is installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/content_roots.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway folder tree in the temp directory and checks the list of content folders that
// app::contentRoots returns for it. The tree holds two program folders that tests can fill with a
// catalogue and one, bare, that stays without. Tests pass the command-line folders, the program's
// folder and the build folders, then compare the result as exact strings, so order and trailing
// slashes count.
class ContentRootsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's trees.
        root = fs::path(::testing::TempDir()) / ("dt-roots-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prefix" / "bin");
        fs::create_directories(root / "portable");
        fs::create_directories(root / "bare" / "bin");
    }
    void TearDown() override { fs::remove_all(root); }
    void catalogueIn(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "catalogue.json") << "{}";
    }
    // Normalising the path keeps a trailing slash, so "portable/" still ends in one when compared.
    std::string at(const char* relative) const { return (root / relative).lexically_normal().string(); }
    fs::path root;
};

TEST_F(ContentRootsTest, InstalledContentComesAfterTheCommandLineAndHidesTheBuildTree) {
    catalogueIn(root / "prefix" / "share" / "doubletake");
    catalogueIn(root / "portable");
    const std::vector<std::string> build{"/src/content", "/build/generated"};
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        std::string program;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"an installed program finds share/doubletake beside its bin folder",
         {}, at("prefix/bin/"), {at("prefix/share/doubletake")}},
        {"--content folders go in front, in order",
         {"/a", "/b"}, at("prefix/bin/"), {"/a", "/b", at("prefix/share/doubletake")}},
        {"a program with its content in its own folder",
         {}, at("portable/"), {at("portable/")}},
        {"no installed content: the build tree",
         {"/a"}, at("bare/bin/"), {"/a", "/src/content", "/build/generated"}},
        {"no program folder known: the build tree",
         {}, "", {"/src/content", "/build/generated"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::contentRoots(c.extra, c.program, build), c.want);
    }
}

TEST_F(ContentRootsTest, AMissingContentFolderIsNamed) {
    const std::string missing = at("nowhere");
    try {
        app::contentRoots({missing});
        // FAIL records the failure and returns without throwing by default, so the catch below
        // cannot swallow it.
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "--content " + missing + ": no such folder");
    }
}

}  // namespace
