// The validator must catch each way a level can be unfit to play, and name the level and
// the region at fault.
#include <gtest/gtest.h>

#include <functional>

#include "pair_fixture.h"
#include "validator.h"

namespace levelgen {
namespace {

using namespace levelgen::testing;

std::string joined(const LevelCheck& c) {
    std::string all;
    for (const std::string& f : c.failures) all += f + "\n";
    return all;
}

TEST(Validator, AcceptsAWellMadePair) {
    Pair p = validPair();
    LevelCheck c = checkLevel(p.level, p.left, p.right, "test/1");
    EXPECT_TRUE(c.ok()) << joined(c);
    EXPECT_EQ(c.changedOutside, 0);
    ASSERT_EQ(c.regions.size(), 15u);
    EXPECT_EQ(c.regions[0].stats.changed, 36 * 36);
    EXPECT_EQ(c.regions[0].visible.pixels, 36 * 36);
    EXPECT_EQ(c.regions[0].visible.lightPixels, 36 * 36);
    EXPECT_EQ(c.regions[0].stats.bounds, changeIn(0));
}

struct Fault {
    const char* what;
    std::function<void(Pair&)> spoil;
    std::vector<std::string> expected;  // each must appear in one failure line
};

TEST(Validator, CatchesEachFaultAndNamesLevelAndRegion) {
    const std::vector<Fault> faults = {
        {"overlap",
         [](Pair& p) { p.level.regions[1].rect.x -= 20; },
         {"test/1: Diff01: overlaps Diff02"}},
        {"too small a tap area",
         [](Pair& p) {
             // A small change in a small region: 30 px is about 0.56 world units here.
             fill(p.right, changeIn(2), kGrey);
             fill(p.right, {changeIn(2).x, changeIn(2).y, 20, 20}, kDark);
             p.level.regions[2].rect = {changeIn(2).x - 5, changeIn(2).y - 5, 30, 30};
         },
         {"test/1: Diff03: tap area 0.56 x 0.94 world units"}},
        {"too few changed pixels to see",
         [](Pair& p) {
             // 10 x 5 px of a 500 px wide picture count as 210 at 1024 px.
             fill(p.right, changeIn(3), kGrey);
             fill(p.right, {changeIn(3).x, changeIn(3).y, 10, 5}, kDark);
         },
         {"test/1: Diff04: only 210 visibly changed pixels (dE > 15, at 1024 px width), needs 1000 in the first levels"}},
        {"a change too faint to see, however large",
         [](Pair& p) {
             // Grey 128 to 140: every pixel changes, by dE 4.6.
             fill(p.right, changeIn(3), 0xFF8C8C8Cu);
         },
         {"test/1: Diff04: only 0 visibly changed pixels"}},
        {"a change of hue alone",
         [](Pair& p) {
             // Grey to a pink of about the same lightness (L* 54.7 against 53.6): dE 29.
             fill(p.right, changeIn(4), 0xFFB07088u);
         },
         {"test/1: Diff05: lightness changes in only 0 pixels (a hue-only change?), needs 150"}},
        {"a change at the edge of its region, next to another's tap area",
         [](Pair& p) {
             // 4 px from Diff10's region: a tap on it may give Diff10.
             fill(p.right, changeIn(8), kGrey);
             fill(p.right, {cell(8).right() - 30, cell(8).y + 30, 30, 36}, kDark);
         },
         {"test/1: Diff09: its change comes within 12 px (at 1024 px width) of Diff10's tap area"}},
        {"changed pixels outside every region",
         [](Pair& p) { fill(p.right, {kCell - 2, 10, 4, 40}, kDark); },
         {"test/1: 671 visibly changed pixels outside every region (at 1024 px width), within (98,10 4x40)"}},
        {"wrong count",
         [](Pair& p) {
             p.level.regions.pop_back();
             fill(p.right, changeIn(14), kGrey);
         },
         {"test/1: has 14 regions, needs 15"}},
        {"a region reaching out of the picture",
         [](Pair& p) { p.level.regions[5].rect.x = -10; },
         {"test/1: Diff06: (-10,102 96x96) reaches outside the picture"}},
        {"a name used twice",
         [](Pair& p) { p.level.regions[7].name = "Diff07"; },
         {"test/1: Diff07: the name is used twice"}},
        {"pictures of another size than level.json",
         [](Pair& p) { p.level.width = 600; },
         {"test/1: level.json says 600x300 but the pictures are 500x300"}},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        Pair p = validPair();
        f.spoil(p);
        LevelCheck c = checkLevel(p.level, p.left, p.right, "test/1");
        EXPECT_FALSE(c.ok());
        std::string all = joined(c);
        for (const std::string& e : f.expected) EXPECT_NE(all.find(e), std::string::npos) << "missing \"" << e << "\" in\n" << all;
    }
}

TEST(Validator, AsksTheFirstLevelsForPlainerChanges) {
    // 18 x 18 px at 500 px width count as 1359 at 1024: enough for any level. 12 x 12 px
    // count as 604: enough from level 5 on only.
    struct Case {
        int level;
        int side;
        bool ok;
    };
    for (Case k : {Case{1, 18, true}, Case{4, 12, false}, Case{5, 12, true}, Case{24, 12, true}}) {
        SCOPED_TRACE("level " + std::to_string(k.level) + ", side " + std::to_string(k.side));
        Pair p = validPair();
        p.level.level = k.level;
        fill(p.right, changeIn(6), kGrey);
        fill(p.right, {changeIn(6).x, changeIn(6).y, k.side, k.side}, kDark);
        LevelCheck c = checkLevel(p.level, p.left, p.right, "test/" + std::to_string(k.level));
        EXPECT_EQ(c.ok(), k.ok) << joined(c);
        if (!k.ok) {
            EXPECT_NE(joined(c).find("Diff07: only 604 visibly changed pixels (dE > 15, at 1024 px width), needs 1000 "
                                     "in the first levels"),
                      std::string::npos)
                << joined(c);
        }
    }
}

TEST(Validator, ToleratesFaintNoiseOutsideTheRegionsAsLossyPicturesHaveIt) {
    // The gutter between two columns of cells, 14 levels brighter: changed, but by dE 5.
    Pair p = validPair();
    fill(p.right, {kCell - 2, 0, 4, kGridHeight}, 0xFF8E8E8Eu);
    LevelCheck c = checkLevel(p.level, p.left, p.right, "test/1");
    EXPECT_TRUE(c.ok()) << joined(c);
    EXPECT_EQ(c.changedOutside, 4 * kGridHeight);
    EXPECT_EQ(c.visibleOutside, 0);
}

TEST(Validator, RefusesPicturesOfDifferentSizes) {
    Pair p = validPair();
    Surface smaller(kGridWidth, kGridHeight - 1, false);
    LevelCheck c = checkLevel(p.level, p.left, smaller, "test/1");
    ASSERT_EQ(c.failures.size(), 1u);
    EXPECT_EQ(c.failures[0], "test/1: the pictures differ in size (500x300 and 500x299)");
}

}  // namespace
}  // namespace levelgen
