// The plain-patch measure: flat fills and gentle gradients count as one empty area, while
// texture breaks an area up and a sharp edge splits it in two.
#include <gtest/gtest.h>

#include <functional>

#include "pair_fixture.h"
#include "plain_patch.h"

namespace levelgen {
namespace {

using namespace levelgen::testing;

TEST(PlainPatch, FindsTheLargestPlainArea) {
    struct Case {
        const char* what;
        std::function<std::uint32_t(int x, int y)> colour;
        double share;
    };
    auto grey = [](int v) { return 0xFF000000u | static_cast<std::uint32_t>(v * 0x010101); };
    const std::vector<Case> cases = {
        {"one flat fill", [&](int, int) { return grey(128); }, 1.0},
        {"a gentle gradient", [&](int, int y) { return grey(60 + y / 4); }, 1.0},
        {"fine texture everywhere", [&](int x, int y) { return grey((x / 3 + y / 3) % 2 ? 90 : 150); }, 0.0},
        {"a sharp edge between two fills", [&](int x, int) { return grey(x < 320 ? 40 : 200); }, 0.5},
        {"texture over the right quarter", [&](int x, int y) { return x >= 480 && (x + y) % 2 ? grey(30) : grey(128); }, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Surface s(640, 640, false);
        s.flush();
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 640; ++x) s.setPixel(x, y, c.colour(x, y));
        s.markDirty();
        EXPECT_NEAR(largestPlainShare(s), c.share, 0.02);
    }
}

}  // namespace
}  // namespace levelgen
