/*
 * Builds a complete PNG in memory and then writes it to disk in one go. writePng sends the pixels
 * through filteredScanlines, which turns each row into differences from its neighbours, and then
 * through deflateRle, and wraps the result in framed chunks. The target file is opened after
 * compression has succeeded, so a compression error leaves an existing file at that path as it
 * was.
 */
#include "png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "error.h"

namespace levelgen {
namespace {

// PNG stores its integers with the most significant byte first: 258 goes out as 0, 0, 1, 2.
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// The length counts the body alone, while the checksum covers type and body; start is therefore
// taken after the length is written. An empty body such as IEND's still gives 12 bytes.
void chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

// Picks the neighbour (left, above, upper left) closest to a + b - c. With 10, 20 and 12 the
// estimate is 18, the distances are 8, 2 and 6, and 20 wins. Ties go to a, then b; decoders use
// the same order, so it must not change.
unsigned char paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Unpacks Cairo's native pixels into PNG scanline bytes (straight alpha).
void unpackRow(const Surface& s, int y, bool alpha, unsigned char* row) {
    for (int x = 0; x < s.width(); ++x) {
        std::uint32_t v = s.pixel(x, y);
        unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
        if (alpha) {
            // Cairo stores colour multiplied by alpha, so a clear pixel has no colour to recover
            // and would divide by zero below.
            if (a == 0) r = g = b = 0;
            else if (a < 255) {
                // Undoes the multiplication, rounded to nearest: 64 at alpha 128 becomes (16320 +
                // 64) / 128 = 128.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            *row++ = static_cast<unsigned char>(r);
            *row++ = static_cast<unsigned char>(g);
            *row++ = static_cast<unsigned char>(b);
            *row++ = static_cast<unsigned char>(a);
        } else {
            *row++ = static_cast<unsigned char>(r);
            *row++ = static_cast<unsigned char>(g);
            *row++ = static_cast<unsigned char>(b);
        }
    }
}

// Paeth on every row: on flat vector art it is the best filter nearly always, and choosing
// per row cost more time than it saved bytes.
std::vector<unsigned char> filteredScanlines(const Surface& s, bool alpha) {
    const int bpp = alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(s.width()) * bpp;
    std::vector<unsigned char> prev(rowBytes, 0), cur(rowBytes);
    // The extra byte in each row holds its filter type.
    std::vector<unsigned char> out((rowBytes + 1) * static_cast<std::size_t>(s.height()));
    unsigned char* o = out.data();
    for (int y = 0; y < s.height(); ++y) {
        unpackRow(s, y, alpha, cur.data());
        *o++ = 4;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // The left neighbour is the same channel one pixel back, hence bpp bytes; the first
            // pixel of a row takes 0.
            int a = i >= static_cast<std::size_t>(bpp) ? cur[i - bpp] : 0;
            int b = prev[i];
            int c = i >= static_cast<std::size_t>(bpp) ? prev[i - bpp] : 0;
            *o++ = static_cast<unsigned char>(cur[i] - paeth(a, b, c));
        }
        // prev must hold the unfiltered row, since the next row is predicted from it.
        std::swap(prev, cur);
    }
    return out;
}

// Run-length deflate: as small as level 3 on these pictures and twice as fast.
std::vector<unsigned char> deflateRle(const std::vector<unsigned char>& raw, const std::string& path) {
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 15, 9, Z_RLE) != Z_OK) throw Error(path + ": cannot compress picture");
    // With the upper bound allocated, one deflate call can finish the stream, so a status other
    // than Z_STREAM_END counts as failure.
    std::vector<unsigned char> out(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = const_cast<unsigned char*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw Error(path + ": cannot compress picture");
    return out;
}

}  // namespace

void writePng(const Surface& picture, const std::string& path) {
    // Pending Cairo drawing must reach memory before the pixels are read.
    picture.flush();
    const bool alpha = picture.hasAlpha();
    std::vector<unsigned char> raw = filteredScanlines(picture, alpha);

    std::vector<unsigned char> packed = deflateRle(raw, path);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    put32(header, static_cast<std::uint32_t>(picture.width()));
    put32(header, static_cast<std::uint32_t>(picture.height()));
    header.insert(header.end(), {8, static_cast<unsigned char>(alpha ? 6 : 2), 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) throw Error(path + ": cannot write file");
}

}  // namespace levelgen
