#include "png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "error.h"

namespace levelgen {
namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void chunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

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
            if (a == 0) r = g = b = 0;
            else if (a < 255) {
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

// Picks, per row, the filter with the smallest sum of absolute residuals (None, Sub, Up
// or Paeth; Average rarely wins on flat art).
std::vector<unsigned char> filteredScanlines(const Surface& s, bool alpha) {
    const int bpp = alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(s.width()) * bpp;
    std::vector<unsigned char> prev(rowBytes, 0), cur(rowBytes);
    constexpr int kFilters[] = {0, 1, 2, 4};
    std::array<std::vector<unsigned char>, 4> trial;
    for (auto& t : trial) t.resize(rowBytes);
    std::vector<unsigned char> out;
    out.reserve((rowBytes + 1) * static_cast<std::size_t>(s.height()));
    for (int y = 0; y < s.height(); ++y) {
        unpackRow(s, y, alpha, cur.data());
        for (std::size_t i = 0; i < rowBytes; ++i) {
            int a = i >= static_cast<std::size_t>(bpp) ? cur[i - bpp] : 0;
            int b = prev[i];
            int c = i >= static_cast<std::size_t>(bpp) ? prev[i - bpp] : 0;
            trial[0][i] = cur[i];
            trial[1][i] = static_cast<unsigned char>(cur[i] - a);
            trial[2][i] = static_cast<unsigned char>(cur[i] - b);
            trial[3][i] = static_cast<unsigned char>(cur[i] - paeth(a, b, c));
        }
        long best = -1;
        std::size_t bestIndex = 0;
        for (std::size_t f = 0; f < trial.size(); ++f) {
            long cost = 0;
            for (unsigned char v : trial[f]) cost += v < 128 ? v : 256 - v;
            if (best < 0 || cost < best) {
                best = cost;
                bestIndex = f;
            }
        }
        out.push_back(static_cast<unsigned char>(kFilters[bestIndex]));
        out.insert(out.end(), trial[bestIndex].begin(), trial[bestIndex].end());
        std::swap(prev, cur);
    }
    return out;
}

}  // namespace

void writePng(const Surface& picture, const std::string& path) {
    picture.flush();
    const bool alpha = picture.hasAlpha();
    std::vector<unsigned char> raw = filteredScanlines(picture, alpha);

    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 4) != Z_OK)
        throw Error(path + ": cannot compress picture");
    packed.resize(packedSize);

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
