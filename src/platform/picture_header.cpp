/*
 * Finds the format and pixel size of a PNG, JPEG or WebP picture from its raw bytes without
 * decoding pixels, and reports truncated or damaged files as a problem text. readPictureHeader
 * picks a reader by the leading bytes, and the reader walks the chunks or segments of its format.
 * The byte helpers do no bounds checks, so each reader makes sure the bytes are there before it
 * calls them. Limits on the size are a separate step, pictureSizeProblem.
 */
#include "picture_header.h"

#include <array>
#include <cstdint>

namespace dt {

namespace {

using Bytes = std::string_view;

// The cast matters where char is signed: 0xFF would otherwise widen to 0xFFFFFFFF and spoil the
// values built from it.
std::uint32_t byteAt(Bytes b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
std::uint32_t big16(Bytes b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
std::uint32_t big32(Bytes b, std::size_t i) { return big16(b, i) << 16 | big16(b, i + 2); }
// For the bytes 34 12 this gives 0x1234, while big16 gives 0x3412.
std::uint32_t little16(Bytes b, std::size_t i) { return byteAt(b, i) | byteAt(b, i + 1) << 8; }
std::uint32_t little24(Bytes b, std::size_t i) { return little16(b, i) | byteAt(b, i + 2) << 16; }
std::uint32_t little32(Bytes b, std::size_t i) { return little24(b, i) | byteAt(b, i + 3) << 24; }

PictureHeader failed(PictureFormat format, std::string problem) {
    PictureHeader h;
    h.format = format;
    h.problem = std::move(problem);
    return h;
}

PictureHeader sized(PictureFormat format, long long width, long long height) {
    PictureHeader h;
    h.format = format;
    h.width = width;
    h.height = height;
    return h;
}

// PNG's checksum (ISO 3309 CRC-32, as in zlib), over a chunk's type and data.
std::uint32_t crc32(Bytes data) {
    // Built once, on the first call; entry n is the result of running the byte n through eight
    // single-bit steps, so the loop below can take a whole byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

constexpr Bytes kPngSignature{"\x89PNG\r\n\x1a\n", 8};

PictureHeader readPng(Bytes b) {
    constexpr auto kPng = PictureFormat::Png;
    // Starts as a failure, which is what a file without one complete chunk returns. Once IHDR has
    // been read, a later cut replaces only the problem, so the format and size survive.
    PictureHeader header = failed(kPng, "is cut short (no IHDR chunk)");
    std::size_t at = kPngSignature.size();
    bool first = true;
    while (true) {
        // A chunk takes 12 bytes besides its data: 4 of length, 4 of type and 4 of checksum. The
        // subtraction cannot wrap, because at moves on only after the whole chunk was found to
        // fit.
        if (b.size() - at < 12) {
            if (!first) header.problem = "is cut short (it ends before its IEND chunk)";
            return header;
        }
        const std::uint32_t length = big32(b, at);
        const std::string type(b.substr(at + 4, 4));
        // PNG limits a length to 31 bits. The check also keeps the 32-bit sums below from
        // wrapping: 0xFFFFFFFF + 12 would come out as 11.
        if (length > 0x7FFFFFFFu) return failed(kPng, "is damaged (chunk " + type + " claims " + std::to_string(length) + " bytes)");
        if (b.size() - at - 12 < length)
            return failed(kPng, "is cut short (its " + type + " chunk needs " + std::to_string(length) + " bytes, " +
                                    std::to_string(b.size() - at - 12) + " are left)");
        // The checksum covers type and data but not the length. For the IHDR at byte 8 that is the
        // 17 bytes from 12 to 28, with the stored checksum at 29.
        if (crc32(b.substr(at + 4, 4 + length)) != big32(b, at + 8 + length))
            return failed(kPng, "has a bad checksum in its " + type + " chunk");
        if (first) {
            if (type != "IHDR" || length != 13) return failed(kPng, "is damaged (its first chunk is not a 13-byte IHDR)");
            // The chunk's data starts at at + 8: four bytes of width, four of height, then one
            // each for bit depth and colour type.
            header = sized(kPng, big32(b, at + 8), big32(b, at + 12));
            const std::uint32_t depth = byteAt(b, at + 16), colour = byteAt(b, at + 17);
            // Depth and colour type are valid only as a pair: depth 4 is fine for colour type 0
            // but not for type 2, which needs 8 or 16.
            const bool known = (colour == 0 && (depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16)) ||
                               (colour == 3 && depth <= 8 && (depth & (depth - 1)) == 0) ||
                               ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16));
            if (!known)
                return failed(kPng, "has an unknown PNG pixel format (bit depth " + std::to_string(depth) +
                                        ", colour type " + std::to_string(colour) + ")");
            first = false;
        }
        at += 12 + length;
        // By now the IEND chunk has passed its own length and checksum tests. Bytes after it are
        // not looked at.
        if (type == "IEND") return header;
    }
}

// C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding
// conditions), which must not be read as sizes.
bool isFrameMarker(std::uint32_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

PictureHeader readJpeg(Bytes b) {
    constexpr auto kJpeg = PictureFormat::Jpeg;
    // Skips the FF D8 start marker that readPictureHeader has already matched.
    std::size_t at = 2;
    PictureHeader header = failed(kJpeg, "");
    bool haveFrame = false;
    while (true) {
        const std::size_t markerAt = at;
        while (at < b.size() && byteAt(b, at) == 0xFF) ++at;  // a marker, after any fill bytes
        if (at >= b.size()) return failed(kJpeg, "is cut short (it ends before its picture data)");
        // No FF was passed, so the previous segment's length did not lead to a marker.
        if (at == markerAt) return failed(kJpeg, "is damaged (a marker was expected at byte " + std::to_string(at) + ")");
        const std::uint32_t marker = byteAt(b, at++);
        // D0 to D7 and 01 stand alone, so reading a length after them would take the next marker's
        // bytes for one.
        if (marker == 0xD9 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            if (marker == 0xD9) return failed(kJpeg, "is damaged (it ends before its picture data)");
            continue;  // markers without a length
        }
        if (b.size() - at < 2) return failed(kJpeg, "is cut short (in a marker's length)");
        const std::uint32_t length = big16(b, at);
        // The length counts its own two bytes, so 2 is the smallest possible and at += length
        // lands on the next marker. A length of 16 means 14 bytes of content.
        if (length < 2) return failed(kJpeg, "is damaged (a segment of length " + std::to_string(length) + ")");
        if (b.size() - at < length) return failed(kJpeg, "is cut short (in a segment before its picture data)");
        if (isFrameMarker(marker)) {
            // Seven bytes reach just past the width: 2 of length, 1 of precision, 2 of height and
            // 2 of width. Height comes first, hence at + 3 for it and at + 5 for the width.
            if (length < 7) return failed(kJpeg, "is damaged (its frame header is too short)");
            if (marker == 0xC3 || marker == 0xC7 || marker == 0xCB || marker == 0xCF)
                return failed(kJpeg, "is a lossless JPEG, which is not read; only baseline and progressive JPEG are");
            header = sized(kJpeg, big16(b, at + 5), big16(b, at + 3));
            haveFrame = true;
        }
        if (marker == 0xDA) break;  // the scan data follows
        at += length;
    }
    if (!haveFrame) return failed(kJpeg, "is damaged (its picture data comes before its frame header)");
    // Scan data cannot hold FF D9 (a data FF is followed by 00), so the end marker is the
    // first FF D9 after the scan starts; trailing bytes after it are allowed.
    if (b.find("\xFF\xD9", at) == Bytes::npos) return failed(kJpeg, "is cut short (no end marker after its picture data)");
    return header;
}

PictureHeader readWebP(Bytes b) {
    constexpr auto kWebP = PictureFormat::WebP;
    // The RIFF size leaves out the first 8 bytes, hence the + 8, done in 64 bits so that a size
    // near 4 GB does not wrap.
    const std::uint64_t riffEnd = std::uint64_t{little32(b, 4)} + 8;
    if (riffEnd > b.size())
        return failed(kWebP, "is cut short (its header claims " + std::to_string(riffEnd) + " bytes, the file has " +
                                 std::to_string(b.size()) + ")");
    // The 12-byte RIFF header and the 8-byte chunk header make 20. The check also keeps riffEnd -
    // 20 below from wrapping.
    if (b.size() < 20 || riffEnd < 20) return failed(kWebP, "is cut short (no picture chunk)");
    const std::string type(b.substr(12, 4));
    const std::uint32_t length = little32(b, 16);
    if (riffEnd - 20 < length) return failed(kWebP, "is cut short (its " + type + " chunk runs past the file's end)");
    const Bytes chunk = b.substr(20, length);
    if (type == "VP8 ") {
        if (chunk.size() < 10 || chunk.substr(3, 3) != Bytes("\x9d\x01\x2a", 3))
            return failed(kWebP, "is damaged (its VP8 frame header is missing)");
        // Only the low 14 bits are the size; the top two are a scaling hint. The bytes 80 42 read
        // as 0x4280 and give 640.
        return sized(kWebP, little16(chunk, 6) & 0x3FFF, little16(chunk, 8) & 0x3FFF);
    }
    if (type == "VP8L") {
        if (chunk.size() < 5 || byteAt(chunk, 0) != 0x2F) return failed(kWebP, "is damaged (its VP8L header is missing)");
        const std::uint32_t bits = little32(chunk, 1);
        // Both sides are stored less one in 14 bits each, width lowest, so a stored 639 means 640.
        return sized(kWebP, (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (type == "VP8X") {
        if (chunk.size() < 10) return failed(kWebP, "is damaged (its VP8X header is too short)");
        // The 24-bit canvas sides, also stored less one, follow four bytes of flags and reserved
        // space.
        return sized(kWebP, std::int64_t{little24(chunk, 4)} + 1, std::int64_t{little24(chunk, 7)} + 1);
    }
    return failed(kWebP, "is damaged (its first chunk is \"" + type + "\", not VP8, VP8L or VP8X)");
}

// Formats that are pictures but not ones the game or the importer reads.
const char* otherFormat(Bytes b) {
    // The offset is there for the formats whose first four bytes are a box size, with the readable
    // sign only after it.
    struct Sign { Bytes bytes; std::size_t at; const char* name; };
    // Signs that contain a zero byte carry their length, since a view made from a plain literal
    // would end at the first zero.
    static const Sign kSigns[] = {
        {"GIF8", 0, "GIF"},           {{"II*\0", 4}, 0, "TIFF"}, {{"MM\0*", 4}, 0, "TIFF"},
        {"BM", 0, "BMP"},             {"8BPS", 0, "Photoshop"},  {{"\0\0\1\0", 4}, 0, "icon"},
        {"ftypheic", 4, "HEIC"},      {"ftypavif", 4, "AVIF"},   {"ftypmif1", 4, "HEIF"},
        {{"\xFF\x0A", 2}, 0, "JPEG XL"}, {"<svg", 0, "SVG"},     {"qoif", 0, "QOI"},
    };
    for (const Sign& s : kSigns)
        if (b.size() >= s.at + s.bytes.size() && b.substr(s.at, s.bytes.size()) == s.bytes) return s.name;
    return nullptr;
}

}  // namespace

PictureHeader readPictureHeader(std::string_view bytes) {
    // Must come first: an empty view is a prefix of every signature and would be reported as cut
    // short below.
    if (bytes.empty()) return failed(PictureFormat::Png, "is empty, not a picture");
    if (bytes.size() >= 8 && bytes.substr(0, 8) == kPngSignature) return readPng(bytes);
    if (bytes.size() >= 3 && bytes.substr(0, 3) == Bytes("\xFF\xD8\xFF", 3)) return readJpeg(bytes);
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP") return readWebP(bytes);
    // Whole signatures have matched above, so this is true only for a file shorter than one, such
    // as the three bytes 89 50 4E.
    if (kPngSignature.starts_with(bytes.substr(0, 8)) || Bytes("\xFF\xD8\xFF", 3).starts_with(bytes.substr(0, 3)))
        return failed(PictureFormat::Png, "is cut short (it ends within its signature)");
    if (const char* other = otherFormat(bytes))
        return failed(PictureFormat::Png, std::string("is a ") + other + " picture; only PNG, JPEG and WebP are read");
    return failed(PictureFormat::Png, "is not a picture (not PNG, JPEG or WebP)");
}

// Returns an empty string when the size is acceptable, otherwise the end of a sentence that the
// caller starts.
std::string pictureSizeProblem(const PictureHeader& h) {
    const std::string size = std::to_string(h.width) + "x" + std::to_string(h.height) + " pixels";
    if (h.width <= 0 || h.height <= 0) return "is " + size + ", an empty picture";
    if (h.width > kMaxPictureSide || h.height > kMaxPictureSide)
        return "is " + size + ", wider or taller than the " + std::to_string(kMaxPictureSide) + " pixels a picture may be";
    // The side limits were checked first, so this product is of two bounded numbers.
    if (h.width * h.height > kMaxPicturePixels)
        return "is " + size + ", more than the " + std::to_string(kMaxPicturePixels / (1024 * 1024)) +
               " million pixels a picture may have";
    return "";
}

const char* pictureFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png: return "PNG";
    case PictureFormat::Jpeg: return "JPEG";
    case PictureFormat::WebP: return "WebP";
    }
    // Reached only by a value that is none of the cases above.
    return "?";
}

}  // namespace dt
