// A composed picture keeps its things where they belong: few people and none a copy of
// another, one moon or sun at most, small things on shelves or at the foot of something
// bigger, hung things in one row, a focal group (around its table where the setting has
// one) in the middle, sizes that suit people.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "composition.h"
#include "level_maker.h"
#include "theme.h"

namespace levelgen {
namespace {

double halfWidth(const Item& it) { return it.height * it.kind->aspect / 2; }

bool onAShelf(const Item& it, const Scene& scene) {
    if (it.restX1 <= it.restX0) return false;
    return std::any_of(scene.items.begin(), scene.items.end(), [&](const Item& l) {
        if (!l.landmark && !l.centrepiece) return false;
        return std::any_of(l.kind->shelves.begin(), l.kind->shelves.end(),
                           [&](const Shelf& s) { return std::abs(l.y + s.y * l.height - it.y) < 0.5; });
    });
}

// Stands just in front of a landmark or of a bigger ground prop, within its width.
bool besideSomething(const Item& it, const Scene& scene) {
    return std::any_of(scene.items.begin(), scene.items.end(), [&](const Item& s) {
        if (&s == &it || (!s.landmark && !s.centrepiece && (s.kind->place != Place::Ground || isSmallProp(*s.kind)))) return false;
        return it.y >= s.y && it.y <= s.y + 20 && std::abs(it.x - s.x) <= halfWidth(s) + halfWidth(it);
    });
}

TEST(Composition, EveryPictureKeepsItsThingsInPlace) {
    for (const std::string& set : allSets()) {
        const Theme& theme = themeFor(set);
        for (int level = 1; level <= kLevelsPerSet; ++level) {
            SCOPED_TRACE(set + "/" + std::to_string(level));
            Rng rng = Rng::forLabel(1, set + "/" + std::to_string(level));
            const Scene scene = composeLevel(theme, level, rng);
            std::map<const PropKind*, int> count;
            int people = 0, centred = 0, centrepieces = 0;
            for (const Item& it : scene.items) {
                ++count[it.kind];
                centrepieces += it.centrepiece;
                if (it.landmark || it.centrepiece) continue;
                if (it.kind->person) {
                    ++people;
                    if (std::abs(it.x - scene.backdrop.width / 2.0) < scene.backdrop.width * 0.2) ++centred;
                }
                if (isSmallProp(*it.kind))
                    EXPECT_TRUE(onAShelf(it, scene) || besideSomething(it, scene))
                        << it.kind->name << " alone at " << it.x << "," << it.y;
                if (it.kind->place == Place::Wall) EXPECT_DOUBLE_EQ(it.y - it.height, scene.wallRail) << it.kind->name;
            }
            for (auto [kind, n] : count) {
                if (kind->person) EXPECT_LE(n, 2) << kind->name;
                if (kind->maxCount > 0) EXPECT_LE(n, kind->maxCount) << kind->name;
            }
            EXPECT_LE(people, 6);
            if (scene.setting->centrepiece.empty()) EXPECT_EQ(centrepieces, 0);
            else EXPECT_GE(centrepieces, 1) << scene.setting->name;
            EXPECT_GE(centred, std::min(people, 2)) << "no focal group in the middle";
        }
    }
}

TEST(Composition, SmallThingsAreSmallBesidePeople) {
    for (const std::string& set : allSets()) {
        const Theme& theme = themeFor(set);
        double grownUp = 0;
        for (const PropKind& k : theme.props)
            if (k.person) grownUp = std::max(grownUp, k.maxHeight);
        ASSERT_GT(grownUp, 0) << set;
        for (const PropKind& k : theme.props)
            if (isSmallProp(k)) EXPECT_LE(k.maxHeight, grownUp / 2) << set << ": " << k.name;
    }
}

}  // namespace
}  // namespace levelgen
