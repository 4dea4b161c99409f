/*
 * Encodes Cairo surfaces to WebP files and decodes them back. Both public writers go through
 * writeWebp and differ in the lossless effort they pass and in the PNG clean-up; writeWebp
 * converts the pixels to straight alpha, hands them to libwebp and streams its output to the file
 * through writeChunk. readLevelPicture does the reverse, decoding into the surface's own memory
 * and premultiplying again. Failures surface as Error, and the encoder's picture is freed before
 * each throw that follows its import.
 */
#include "picture_writer.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "error.h"

namespace levelgen {

namespace {

// Cairo keeps premultiplied 0xAARRGGBB words; WebP wants straight BGRA bytes (the same
// word order on a little-endian machine, which is what the pipeline runs on).
std::vector<std::uint32_t> straightArgb(const Surface& picture) {
    picture.flush();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            std::uint32_t p = picture.pixel(x, y);
            const std::uint32_t a = p >> 24;
            // Alpha 0 would divide by zero, and at 255 straight and premultiplied values are
            // equal, so both pass unchanged.
            if (a != 0 && a != 255) {
                // Divides by alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) /
                // 128 = 128. The cap keeps a channel larger than its alpha from spilling into the
                // next one when the word is packed.
                auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                p = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
            }
            out[static_cast<std::size_t>(y) * picture.width() + x] = p;
        }
    return out;
}

// libwebp calls this for each piece of output; custom_ptr carries the stream that writeWebp
// opened. Returning 0 makes the encoder stop, so a full disk ends the encoding early.
int writeChunk(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    auto* file = static_cast<std::ofstream*>(picture->custom_ptr);
    file->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file->good() ? 1 : 0;
}

// `losslessPreset` is libwebp's effort for lossless pictures, 0 (fastest) to 9.
std::string writeWebp(const Surface& picture, const std::string& pathWithoutExtension, int lossyQuality,
                      int losslessPreset) {
    const std::string path = pathWithoutExtension + kLevelPictureExtension;
    if (lossyQuality < 0 || lossyQuality > 100) throw Error(path + ": WebP quality must be 0 (lossless) to 100");
    WebPConfig config;
    if (!WebPConfigInit(&config)) throw Error(path + ": WebP set-up failed");
    // Quality 0 is this tool's sign for lossless; the preset switches the config to lossless mode.
    // Without it the config stays lossy, as WebPConfigInit leaves it.
    if (lossyQuality == 0 && !WebPConfigLosslessPreset(&config, losslessPreset)) throw Error(path + ": WebP set-up failed");
    if (lossyQuality > 0) {
        config.quality = static_cast<float>(lossyQuality);
        config.method = 2;
    }
    config.thread_level = 0;
    WebPPicture pic;
    if (!WebPPictureInit(&pic)) throw Error(path + ": WebP set-up failed");
    // Must be set before the import: otherwise the pixels are converted to YUV with reduced colour
    // resolution, and a lossless picture would no longer match the drawing.
    pic.use_argb = 1;
    pic.width = picture.width();
    pic.height = picture.height();
    const std::vector<std::uint32_t> argb = straightArgb(picture);
    // Opaque pictures drop the alpha plane.
    const bool ok = picture.hasAlpha()
                        ? WebPPictureImportBGRA(&pic, reinterpret_cast<const std::uint8_t*>(argb.data()), 4 * pic.width)
                        : WebPPictureImportBGRX(&pic, reinterpret_cast<const std::uint8_t*>(argb.data()), 4 * pic.width);
    if (!ok) {
        WebPPictureFree(&pic);
        throw Error(path + ": out of memory for the WebP encoder");
    }
    // Opening truncates an existing file, so this waits until the settings and the import have
    // succeeded; an earlier error leaves the old picture in place.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        WebPPictureFree(&pic);
        throw Error(path + ": cannot write file");
    }
    pic.writer = writeChunk;
    pic.custom_ptr = &file;
    const bool encoded = WebPEncode(&config, &pic) != 0;
    const int why = pic.error_code;
    WebPPictureFree(&pic);
    // Closing flushes the last buffered bytes, so a write error may show only now; the stream is
    // therefore tested after it. In that case the message carries WebP error 0, as the encoding
    // itself succeeded.
    file.close();
    if (!encoded || !file) throw Error(path + ": cannot write file (WebP error " + std::to_string(why) + ")");
    return path;
}

}  // namespace

std::string writeLevelPicture(const Surface& picture, const std::string& pathWithoutExtension, int lossyQuality) {
    // The fastest efforts: a 2048 px picture takes about 0.4 s either way (PNG: 0.2 s), where
    // the next lossless effort would take 3 s for 15% less.
    return writeWebp(picture, pathWithoutExtension, lossyQuality, 0);
}

std::string writeUiPicture(const Surface& picture, const std::string& pathWithoutExtension, int lossyQuality) {
    // UI art is small: effort 2 costs 20 ms a button and gives half the bytes of effort 0,
    // which also decode twice as fast.
    const std::string path = writeWebp(picture, pathWithoutExtension, lossyQuality, 2);
    std::error_code ec;
    // Reached only once the WebP is written, since writeWebp throws otherwise. The error code is
    // ignored, so a missing PNG is no failure.
    std::filesystem::remove(pathWithoutExtension + ".png", ec);
    return path;
}

Surface readLevelPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error(path + ": no such file");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK) {
        // The contents decide, not the extension: data that is not WebP but starts with the PNG
        // signature goes to the PNG reader.
        if (bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG", 4) == 0) return Surface::readPng(path);
        throw Error(path + ": not a readable WebP or PNG picture");
    }
    Surface out(features.width, features.height, features.has_alpha != 0);
    out.flush();
    unsigned char* pixels = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    // Cairo may pad its rows, so the decoder gets the surface's stride, not 4 * width. On a
    // little-endian machine BGRA bytes are already Cairo's word order, and an opaque picture gets
    // alpha 255.
    if (!WebPDecodeBGRAInto(bytes.data(), bytes.size(), pixels, static_cast<std::size_t>(stride) * features.height,
                            stride))
        throw Error(path + ": not a readable WebP picture (damaged data)");
    if (features.has_alpha) {
        // Back to Cairo's premultiplied form.
        for (int y = 0; y < features.height; ++y)
            for (int x = 0; x < features.width; ++x) {
                const std::uint32_t p = out.pixel(x, y), a = p >> 24;
                // The counterpart of the division in straightArgb: 128 at alpha 128 gives (128 *
                // 128 + 127) / 255 = 64, the stored value that example began with. Alpha 0 clears
                // the colour.
                auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                out.setPixel(x, y, (a << 24) | (pre((p >> 16) & 255) << 16) | (pre((p >> 8) & 255) << 8) | pre(p & 255));
            }
    }
    out.markDirty();
    return out;
}

}  // namespace levelgen
