/*
 * Writes small PNG, WebP and BMP pictures, reads them back through readPictureHeader and
 * decodePictureInto, and compares the pixels with the colour function that produced them. The
 * writers share one signature, so a table can pair each kind of file with its writer. Each case
 * goes from the header to a full-size decode, then a reduced one, and ends with the same file cut
 * in half. That step must stay last because it overwrites the picture.
 */
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <fstream>
#include <functional>

#include "platform/sdl/picture_file.h"
#include "test_pictures.h"

using dt::sdl::decodePictureInto;
using dt::sdl::PixelBuffer;
using dt::sdl::readPictureHeader;

namespace {

// A lossless WebP whose pixels come from `colour(x, y)`; with alpha false it is opaque.
void writeWebp(const std::string& file, int w, int h, bool alpha, const std::function<Rgba(int, int)>& colour) {
    const int channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> bytes(size_t(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colour(x, y);
            // Rows are packed without padding, so the strides given to the encoder below are
            // exactly w * 4 or w * 3 bytes.
            std::uint8_t* p = &bytes[(size_t(y) * w + x) * channels];
            p[0] = std::uint8_t(c.b), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.r);
            if (alpha) p[3] = std::uint8_t(c.a);
        }
    // The encoder allocates the output and returns its size; the buffer is ours until WebPFree.
    std::uint8_t* out = nullptr;
    const size_t n = alpha ? WebPEncodeLosslessBGRA(bytes.data(), w, h, w * 4, &out)
                           : WebPEncodeLosslessBGR(bytes.data(), w, h, w * 3, &out);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out), std::streamsize(n));
    WebPFree(out);
}

// The unnamed flag is the alpha choice, which is ignored because this writer makes 24-bit files
// only; it is there to match the other writers' signature.
void writeBmp(const std::string& file, int w, int h, bool, const std::function<Rgba(int, int)>& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = colour(x, y);
            // SDL may pad the rows of a 24-bit surface, so the row step is the surface's pitch and
            // not w * 3.
            std::uint8_t* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 3;
            p[0] = std::uint8_t(c.b), p[1] = std::uint8_t(c.g), p[2] = std::uint8_t(c.r);
        }
    SDL_SaveBMP(s, file.c_str());
    SDL_FreeSurface(s);
}

// Here w is the row length in words, padding included, so a padded buffer passes pitch / 4 and not
// the picture's width.
Rgba argbAt(const std::vector<Uint32>& px, int w, int x, int y) {
    const Uint32 p = px[size_t(y) * w + x];
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
}

}  // namespace

// Every kind of picture lands as ARGB words: pixel for pixel at its own size, smoothly
// reduced to fewer pixels, with its transparency told apart, and a damaged file is a clear
// failure rather than a picture.
TEST(PictureFile, EveryKindLandsAsArgbWordsAtItsOwnSizeAndReduced) {
    using Writer = std::function<void(const std::string&, int, int, bool, const std::function<Rgba(int, int)>&)>;
    // writePng is a template, so a lambda gives it the one fixed signature that Writer can hold.
    const Writer png = [](const std::string& f, int w, int h, bool a, const std::function<Rgba(int, int)>& c) {
        writePng(f, w, h, a, c);
    };
    struct Case {
        const char* name;
        Writer write;
        bool alpha;
        // False for BMP: its header is expected to come back as not known, yet the decode must
        // still work.
        bool headerKnown;
    } cases[] = {
        {"rgba.png", png, true, true},     {"rgb.png", png, false, true},   {"rgba.webp", writeWebp, true, true},
        {"rgb.webp", writeWebp, false, true}, {"rgb.bmp", writeBmp, false, false},
    };
    // Left half red, right half blue, green rising down the rows; alpha falls to the right.
    const int w = 64, h = 40;
    // Each channel stays within a byte over 64x40: green ends at 39 * 4 = 156 and alpha at 255 -
    // 63 * 2 = 129.
    auto colour = [](int x, int y) { return Rgba{x < 32 ? 220 : 10, y * 4, x < 32 ? 20 : 230, 255 - x * 2}; };
    TempFolder tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = tmp.file(c.name);
        c.write(file, w, h, c.alpha, colour);
        const dt::sdl::PictureHeader header = readPictureHeader(file);
        EXPECT_EQ(header.known(), c.headerKnown);
        if (c.headerKnown) {
            EXPECT_EQ(header.width, w);
            EXPECT_EQ(header.height, h);
        }

        std::vector<Uint32> whole(size_t(w) * h);
        const dt::sdl::PictureDecode same = decodePictureInto(file, {whole.data(), w * 4, w, h});
        ASSERT_TRUE(same.ok) << same.error;
        EXPECT_EQ(same.opaque, !c.alpha);
        // The two opposite corners, plus a point on each side of the seam between columns 31 and
        // 32.
        for (auto [x, y] : {std::pair{0, 0}, {31, 7}, {32, 20}, {63, 39}}) {
            Rgba want = colour(x, y);
            // The opaque writers drop the alpha, so the decoder has to fill in 255.
            if (!c.alpha) want.a = 255;
            EXPECT_EQ(argbAt(whole, w, x, y), want) << x << "," << y;
        }

        // Half the size, rows padded: the halves keep their colours away from the seam.
        const int rw = 32, rh = 20, pitch = 40 * 4;
        // Each row is 40 words long but only 32 are picture; the fill value marks the 8 words that
        // must stay untouched.
        std::vector<Uint32> half(size_t(pitch / 4) * rh, 0xdeadbeef);
        ASSERT_TRUE(decodePictureInto(file, {half.data(), pitch, rw, rh}).ok);
        // Columns 4 and 28 of 32 show about columns 8 and 56 of 64, well clear of the seam, where
        // smoothing mixes red and blue.
        const Rgba left = argbAt(half, pitch / 4, 4, 10), right = argbAt(half, pitch / 4, 28, 10);
        EXPECT_NEAR(left.r, 220, 8);
        EXPECT_NEAR(left.b, 20, 8);
        EXPECT_NEAR(right.r, 10, 8);
        EXPECT_NEAR(right.b, 230, 8);
        EXPECT_NEAR(left.g, 80, 10) << "row 10 of 20 shows row 20 of 40";
        // Word 235 is column 35 of row 5, inside the padding.
        EXPECT_EQ(half[size_t(pitch / 4) * 5 + 35], 0xdeadbeef) << "nothing is written past a row's width";

        // Cut short: the decoder says so.
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size() / 2));
        const dt::sdl::PictureDecode cut = decodePictureInto(file, {whole.data(), w * 4, w, h});
        EXPECT_FALSE(cut.ok);
        EXPECT_FALSE(cut.error.empty());
    }
    std::vector<Uint32> one(1);
    const dt::sdl::PictureDecode missing = decodePictureInto(tmp.file("none.png"), {one.data(), 4, 1, 1});
    EXPECT_FALSE(missing.ok);
    // The error has to name the file that could not be read.
    EXPECT_NE(missing.error.find("none.png"), std::string::npos);
}
