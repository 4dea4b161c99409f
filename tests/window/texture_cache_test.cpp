/*
 * Runs a texture cache against real PNG files in a temporary folder and watches it through three
 * windows: how often a name was resolved, what was reported, and which textures it holds. Names
 * enter by a blocking preload, by a background queue that `uploadDecoded` drains, or by `get` when
 * nothing has brought them in yet. `retainOnly` and `setDecodeScale` then drop entries, and the
 * tests check what is decoded again and at which size.
 */
#include <gtest/gtest.h>

#include <map>
#include <thread>

#include "platform/sdl/texture_cache.h"
#include "test_pictures.h"

using dt::sdl::TextureCache;

namespace {
// The order of the fields matters: the cache is built last, because it takes the canvas's
// renderer, and destroyed first, so its callbacks never outlive the map and the list they write
// to. The callbacks hold `this` and the folder by reference, so a Cache must stay where it was
// built and the folder must be declared before it.
struct Cache {
    SoftCanvas canvas{8, 8};
    std::map<std::string, int> resolved;
    std::vector<std::string> reports;
    TextureCache textures;
    explicit Cache(const TempFolder& tmp)
        : textures(canvas.renderer,
                   [this, &tmp](const std::string& p) {
                       // Counting the lookups shows repeated work: a picture served from the cache
                       // leaves its count at 1. Names that begin with "missing" resolve to an
                       // empty path.
                       ++resolved[p];
                       return p.rfind("missing", 0) == 0 ? std::string() : tmp.file(p);
                   },
                   [this](const std::string& l) { reports.push_back(l); }) {}
};
}  // namespace

TEST(TextureCache, PreloadDecodesEachPictureOnceInParallel) {
    TempFolder tmp;
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back("pic" + std::to_string(i) + ".png");
        // Each picture gets its own size, so a mixed-up texture shows: number 3 is 13x23. Even
        // numbers are written with the flag set and must not come out opaque.
        writePng(tmp.file(names.back()), 10 + i, 20 + i, i % 2 == 0, [](int, int) { return Rgba{1, 2, 3, 255}; });
    }
    Cache c(tmp);
    std::vector<std::string> asked = names;
    asked.push_back(names[0]);  // a repeat is decoded once
    asked.push_back("");        // and an empty name not at all
    // Fourteen names go in, and twelve textures must come out.
    c.textures.preload(asked, 4);
    EXPECT_EQ(c.textures.size(), names.size());
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(names[i]);
        const TextureCache::Texture& t = c.textures.get(names[i]);
        ASSERT_NE(t.texture, nullptr);
        EXPECT_EQ(t.width, 10 + i);
        EXPECT_EQ(t.height, 20 + i);
        EXPECT_EQ(t.opaque, i % 2 == 1) << "RGB files may skip blending, RGBA files may not";
        EXPECT_EQ(c.resolved[names[i]], 1);
    }
    c.textures.preload(names);
    EXPECT_EQ(c.resolved[names[3]], 1) << "a second preload of the same scene decodes nothing";
    EXPECT_TRUE(c.reports.empty());
}

TEST(TextureCache, AMissingPictureIsReportedOnceUntilDropped) {
    TempFolder tmp;
    Cache c(tmp);
    c.textures.preload({"missing.png"});
    // The preload has already failed on this name. The failure is remembered, so neither `get`
    // adds a second report.
    EXPECT_EQ(c.textures.get("missing.png").texture, nullptr);
    EXPECT_EQ(c.textures.get("missing.png").texture, nullptr);
    ASSERT_EQ(c.reports.size(), 1u);
    EXPECT_NE(c.reports[0].find("missing.png"), std::string::npos);

    writePng(tmp.file("broken.png"), 1, 1, false, [](int, int) { return Rgba{0, 0, 0, 255}; });
    // Opening with "r+b" overwrites in place. The 16 characters replace the 8-byte PNG signature
    // and the length and type of the first chunk, so the file exists but cannot be recognised.
    std::FILE* f = std::fopen(tmp.file("broken.png").c_str(), "r+b");
    std::fputs("not a png at all", f);
    std::fclose(f);
    EXPECT_EQ(c.textures.get("broken.png").texture, nullptr);
    EXPECT_EQ(c.reports.size(), 2u);

    // A header that claims 100000 x 100000 pixels is refused before anything is allocated.
    writePng(tmp.file("huge.png"), 1, 1, false, [](int, int) { return Rgba{0, 0, 0, 255}; });
    f = std::fopen(tmp.file("huge.png").c_str(), "r+b");
    std::fseek(f, 16, SEEK_SET);  // the IHDR chunk's width and height
    // Two big-endian 32-bit numbers: 0x000186a0 is 65536 + 34464 = 100000. The chunk's checksum is
    // left as it was, yet the report must still name the claimed size.
    const unsigned char claim[8] = {0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0};
    std::fwrite(claim, 1, sizeof claim, f);
    std::fclose(f);
    EXPECT_EQ(c.textures.get("huge.png").texture, nullptr);
    ASSERT_EQ(c.reports.size(), 3u);
    EXPECT_NE(c.reports[2].find("100000x100000"), std::string::npos) << c.reports[2];

    // Keeping nothing also forgets the failures, so the next `get` tries again and makes the
    // fourth report.
    c.textures.retainOnly({});
    c.textures.get("missing.png");
    EXPECT_EQ(c.reports.size(), 4u) << "after a scene load the picture is tried again";
}

TEST(TextureCache, RetainOnlyFreesWhatNoSceneUses) {
    TempFolder tmp;
    for (const char* n : {"a.png", "b.png", "c.png"})
        writePng(tmp.file(n), 4, 4, false, [](int, int) { return Rgba{9, 9, 9, 255}; });
    Cache c(tmp);
    c.textures.preload({"a.png", "b.png", "c.png"});
    c.textures.retainOnly({"b.png"});
    EXPECT_FALSE(c.textures.has("a.png"));
    EXPECT_TRUE(c.textures.has("b.png"));
    EXPECT_FALSE(c.textures.has("c.png"));
    c.textures.get("b.png");
    EXPECT_EQ(c.resolved["b.png"], 1) << "a kept picture is not decoded again";
}

TEST(TextureCache, BackgroundDecodingFeedsUploadsAndWaitsWhenAPictureIsNeeded) {
    TempFolder tmp;
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
        names.push_back("bg" + std::to_string(i) + ".png");
        writePng(tmp.file(names.back()), 30 + i, 5, false, [](int, int) { return Rgba{7, 7, 7, 255}; });
    }
    Cache c(tmp);
    c.textures.preloadInBackground(names);
    c.textures.preloadInBackground(names);  // queued once
    // Needed before the background got to it: waited for (or decoded here), never twice.
    EXPECT_EQ(c.textures.get(names[7]).width, 37);
    while (c.textures.uploadDecoded(1.0) > 0) std::this_thread::yield();
    // The loop above runs until `uploadDecoded` returns 0, yielding between calls so the decoding
    // threads can get on. By then all eight pictures must be held.
    EXPECT_EQ(c.textures.size(), names.size());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c.textures.get(names[i]).width, 30 + i);
        // One lookup each, although every name was queued twice and the last was asked for early.
        EXPECT_EQ(c.resolved[names[i]], 1);
    }
    EXPECT_TRUE(c.reports.empty());
}

TEST(TextureCache, BackgroundWorkNoSceneWantsIsDropped) {
    TempFolder tmp;
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        names.push_back("p" + std::to_string(i) + ".png");
        writePng(tmp.file(names.back()), 64, 64, true, [](int, int) { return Rgba{1, 1, 1, 255}; });
    }
    Cache c(tmp);
    c.textures.preloadInBackground(names);
    // Called straight after queueing, so pictures may be waiting, in work or decoded at this
    // point. The result must be the same for each of these.
    c.textures.retainOnly({names[0]});
    while (c.textures.uploadDecoded(1.0) > 0) std::this_thread::yield();
    // Only an upper limit: the test leaves open whether the one wanted picture has arrived, but
    // none of the other five may.
    EXPECT_LE(c.textures.size(), 1u);
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(c.textures.has(names[i])) << names[i];
}

TEST(TextureCache, BigPicturesAreHeldAtTheSizeTheWindowShows) {
    TempFolder tmp;
    // 1400 x 800 is 1,120,000 pixels, above the megapixel limit, while the ribbon has 180,000 and
    // the icon 40,000. The mask keeps colours within a byte where x passes 255.
    writePng(tmp.file("art.png"), 1400, 800, false, [](int x, int y) { return Rgba{x & 255, y & 255, 9, 255}; });
    writePng(tmp.file("ribbon.png"), 900, 200, true, [](int x, int) { return Rgba{x & 255, 0, 0, 255}; });
    writePng(tmp.file("icon.png"), 200, 200, true, [](int x, int) { return Rgba{x, 0, 0, 255}; });
    Cache c(tmp);

    // Art of a megapixel or more is not held ahead of time in the background: it is decoded
    // when drawn. Smaller pictures, wide ones too, are.
    c.textures.preloadInBackground({"art.png", "ribbon.png", "icon.png"});
    while (c.textures.uploadDecoded(1.0) > 0) std::this_thread::yield();
    EXPECT_FALSE(c.textures.has("art.png"));
    EXPECT_TRUE(c.textures.has("ribbon.png"));
    EXPECT_TRUE(c.textures.has("icon.png"));

    c.textures.setDecodeScale(0.5f);
    // This reference points at the cache's entry, so it must not be read after the scale change
    // below that drops the picture.
    const TextureCache::Texture& half = c.textures.get("art.png");
    EXPECT_EQ(half.width, 700);
    EXPECT_EQ(half.height, 400);
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
    EXPECT_EQ(c.textures.get("icon.png").width, 200) << "small pictures keep every pixel";

    // 0.52 would make the art 728 wide instead of 700, too little to be worth decoding again.
    EXPECT_FALSE(c.textures.setDecodeScale(0.52f)) << "a few pixels more window decodes nothing again";
    // A real change returns true and drops the reduced picture. The next `get` decodes it at 1400
    // x 0.8 = 1120.
    EXPECT_TRUE(c.textures.setDecodeScale(0.8f));
    EXPECT_FALSE(c.textures.has("art.png"));
    EXPECT_EQ(c.textures.get("art.png").width, 1120);
    // 0.95 would give 1330 pixels, so the full 1400 are kept.
    EXPECT_TRUE(c.textures.setDecodeScale(0.95f));
    EXPECT_EQ(c.textures.get("art.png").width, 1400) << "a reduction that saves little holds the picture whole";

    // A world picture reduced to exactly the size it is drawn at.
    c.textures.retainOnly({});
    // The size given for a name wins over the decode scale, and the proportions are not kept: 300
    // wide at the art's own shape would be about 171 high.
    c.textures.preload({"art.png"}, 2, {{"art.png", {300, 200}}});
    EXPECT_EQ(c.textures.get("art.png").width, 300);
    EXPECT_EQ(c.textures.get("art.png").height, 200);
    EXPECT_TRUE(c.reports.empty());
}
