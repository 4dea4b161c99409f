/*
 * Reads picture files and delivers 32-bit ARGB pixels, choosing the decoder by the file's leading
 * bytes rather than its extension. WebP and, where libpng is built in, PNG have their own decoders
 * that write into the caller's buffer; other kinds become a converted SDL surface that is then
 * copied or stretched into it. The caller keeps ownership of the buffer throughout, and failures
 * come back as a result with an error text. A separate header reader gives the size without
 * decoding.
 */
#include "picture_file.h"

#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <cstring>

#if defined(DT_HAVE_LIBPNG)
#include <png.h>
#endif

namespace dt::sdl {

namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The length is tested first, so a short or empty file never has bytes read past its end.
bool isPng(const unsigned char* bytes, size_t n) { return n >= 8 && std::equal(kPngSignature, kPngSignature + 8, bytes); }
// Bytes 4 to 7 of a RIFF file hold its length and differ from file to file, so only the tags at 0
// and 8 are compared.
bool isWebp(const unsigned char* bytes, size_t n) {
    return n >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 && std::memcmp(bytes + 8, "WEBP", 4) == 0;
}

// Up to `limit` bytes of the file (all of it by default); empty when it cannot be read.
std::vector<unsigned char> readBytes(const std::string& file, size_t limit = SIZE_MAX) {
    std::vector<unsigned char> bytes;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return bytes;
    const Sint64 size = SDL_RWsize(rw);
    // An unknown size (negative) becomes 0, which gives the same empty result as a file that
    // cannot be opened.
    bytes.resize(size < 0 ? 0 : std::min<size_t>(size_t(size), limit));
    // The vector shrinks to what was really read, so a short read leaves no zero bytes that a
    // decoder would take for data.
    bytes.resize(SDL_RWread(rw, bytes.data(), 1, bytes.size()));
    SDL_RWclose(rw);
    return bytes;
}

// An SDL surface over pixels it does not own.
SDL_Surface* wrap(const PixelBuffer& b) {
    return SDL_CreateRGBSurfaceWithFormatFrom(b.pixels, b.width, b.height, 32, b.pitch, SDL_PIXELFORMAT_ARGB8888);
}

// Takes over `rw`: the 1 makes SDL_image close it whether or not loading succeeds. The caller owns
// the returned surface. Opacity is judged on the raw surface, because after conversion every
// picture has an alpha channel.
SDL_Surface* load(SDL_RWops* rw, PictureDecode& r) {
    SDL_Surface* raw = IMG_Load_RW(rw, 1);
    if (!raw) {
        r.error = IMG_GetError();
        return nullptr;
    }
    r.opaque = raw->format->Amask == 0 && raw->format->palette == nullptr && !SDL_HasColorKey(raw);
    if (raw->format->palette && raw->format->palette->ncolors > 0) {
        // A palette may carry transparency (tRNS); only call it opaque when every entry is.
        const SDL_Palette* p = raw->format->palette;
        r.opaque = std::all_of(p->colors, p->colors + p->ncolors, [](const SDL_Color& c) { return c.a == 255; }) &&
                   !SDL_HasColorKey(raw);
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) r.error = SDL_GetError();
    r.ok = argb != nullptr;
    return argb;
}
}  // namespace

// `from` must already be ARGB8888, since the equal-size path names that format outright and the
// linear stretch needs both sides in the same 32-bit format. Rows are addressed by pitch, so
// padding at the end of a row is allowed on either side.
bool placePixels(SDL_Surface* from, const PixelBuffer& out) {
    if (from->w == out.width && from->h == out.height)
        return SDL_ConvertPixels(from->w, from->h, SDL_PIXELFORMAT_ARGB8888, from->pixels, from->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, out.pixels, out.pitch) == 0;
    SDL_Surface* to = wrap(out);
    const bool ok = to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    // Frees only the surface header; the pixels belong to the caller. A null `to` is accepted.
    SDL_FreeSurface(to);
    return ok;
}

namespace {

// libwebp writes ARGB8888 words as the bytes B, G, R, A on a little-endian machine.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
constexpr WEBP_CSP_MODE kWebpArgb = MODE_BGRA;
#else
constexpr WEBP_CSP_MODE kWebpArgb = MODE_ARGB;
#endif

PictureDecode decodeWebp(const std::vector<unsigned char>& bytes, const PixelBuffer& out) {
    PictureDecode r;
    WebPDecoderConfig config;
    // WebPGetFeatures fills config.input, which the alpha and size tests below depend on.
    if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(bytes.data(), bytes.size(), &config.input) != VP8_STATUS_OK) {
        r.error = "not a readable WebP picture";
        return r;
    }
    r.opaque = !config.input.has_alpha;
    if (out.width != config.input.width || out.height != config.input.height) {
        config.options.use_scaling = 1;
        config.options.scaled_width = out.width;
        config.options.scaled_height = out.height;
    }
    config.output.colorspace = kWebpArgb;
    // With external memory libwebp writes into `out` directly, and WebPFreeDecBuffer leaves that
    // memory alone.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = static_cast<uint8_t*>(out.pixels);
    config.output.u.RGBA.stride = out.pitch;
    // The size tells libwebp how far it may write: a pitch of 2560 and 360 rows give 921600 bytes.
    config.output.u.RGBA.size = size_t(out.pitch) * size_t(out.height);
    const VP8StatusCode status = WebPDecode(bytes.data(), bytes.size(), &config);
    WebPFreeDecBuffer(&config.output);
    r.ok = status == VP8_STATUS_OK;
    if (!r.ok) r.error = "damaged WebP picture (libwebp status " + std::to_string(int(status)) + ")";
    return r;
}

#if defined(DT_HAVE_LIBPNG)
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
constexpr png_uint_32 kPngArgb = PNG_FORMAT_BGRA;
#else
constexpr png_uint_32 kPngArgb = PNG_FORMAT_ARGB;
#endif

PictureDecode decodePng(const std::vector<unsigned char>& bytes, const PixelBuffer& out) {
    PictureDecode r;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        r.error = image.message;
        return r;
    }
    // Must be read before image.format is overwritten, because the requested format always has
    // alpha.
    r.opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = kPngArgb;
    const int w = int(image.width), h = int(image.height);
    // At its own size straight into `out`; smaller through a full-size copy.
    const bool same = w == out.width && h == out.height;
    // A reduced PNG briefly needs its full size in memory: 4000x3000 takes 48,000,000 bytes,
    // however small `out` is.
    std::vector<Uint32> scratch(same ? 0 : size_t(w) * size_t(h));
    void* into = same ? out.pixels : scratch.data();
    const int stride = same ? out.pitch : w * 4;  // components per row: one byte each
    if (!png_image_finish_read(&image, nullptr, into, stride, nullptr)) {
        r.error = image.message;
        png_image_free(&image);
        return r;
    }
    if (!same) {
        // `full` borrows scratch's memory, so the vector has to outlive it.
        SDL_Surface* full = wrap({scratch.data(), w * 4, w, h});
        r.ok = full && placePixels(full, out);
        SDL_FreeSurface(full);
        if (!r.ok) r.error = SDL_GetError();
        return r;
    }
    r.ok = true;
    return r;
}
#endif

}  // namespace

PictureHeader readPictureHeader(const std::string& file) {
    // 64 bytes cover the PNG size fields, which end at byte 24, and keep this cheap for large
    // files.
    const std::vector<unsigned char> head = readBytes(file, 64);
    PictureHeader h;
    if (isPng(head.data(), head.size()) && head.size() >= 24) {
        // PNG stores numbers with the highest byte first: 00 00 07 80 is 7 * 256 + 128 = 1920.
        // Width sits at 16, after the 8-byte signature and the first chunk's length and type;
        // height follows at 20.
        auto be32 = [&](int at) { return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 | int(head[at + 3]); };
        h = {be32(16), be32(20)};
    } else if (isWebp(head.data(), head.size()) && !WebPGetInfo(head.data(), head.size(), &h.width, &h.height)) {
        h = {};
    }
    if (!h.known()) h = {};
    return h;
}

SDL_Surface* loadPictureSurface(const std::string& file, PictureDecode& result) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        result.error = SDL_GetError();
        return nullptr;
    }
    return load(rw, result);
}

PictureDecode decodePictureInto(const std::string& file, const PixelBuffer& out) {
    const std::vector<unsigned char> bytes = readBytes(file);
    // An empty file ends here too, with the same message as an unreadable one.
    if (bytes.empty()) return {false, false, "cannot read " + file};
    if (isWebp(bytes.data(), bytes.size())) return decodeWebp(bytes, out);
#if defined(DT_HAVE_LIBPNG)
    if (isPng(bytes.data(), bytes.size())) return decodePng(bytes, out);
#endif
    // Any other kind SDL_image reads, through a converted copy.
    PictureDecode r;
    // The stream reads `bytes` in place, so the vector must stay alive until load() has closed it.
    SDL_Surface* argb = load(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), r);
    r.ok = argb && placePixels(argb, out);
    // When `argb` is null, load() has already stored the reason, which must not be replaced.
    if (argb && !r.ok) r.error = SDL_GetError();
    SDL_FreeSurface(argb);
    return r;
}

}  // namespace dt::sdl
