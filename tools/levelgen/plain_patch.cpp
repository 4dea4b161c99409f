/*
 * Finds the largest connected patch of nearly even colour and returns its share of the picture,
 * from 0 to 1. The picture is cut into square cells, each cell is judged plain or not, and a flood
 * fill then joins plain neighbours of similar colour.
 */
#include "plain_patch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace levelgen {
namespace {

constexpr int kCellsAcross = 64;
constexpr int kCellTolerance = 6;  // of 255, per channel, within a cell
constexpr int kStepTolerance = 4;  // of 255, per channel, between neighbouring cells

// The largest difference among the three colour channels; alpha is ignored.
int channelDistance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(static_cast<int>((a >> shift) & 255u) - static_cast<int>((b >> shift) & 255u)));
    return d;
}

}  // namespace

double largestPlainShare(const Surface& picture) {
    picture.flush();
    // A 1024x1027 picture gets cells of 16 pixels, 64 by 64 of them; the last 3 pixel rows fill no
    // cell and are not looked at. Below 128 pixels of width a cell is a single pixel.
    const int cell = std::max(1, picture.width() / kCellsAcross);
    const int cols = picture.width() / cell, rows = picture.height() / cell;
    if (cols == 0 || rows == 0) return 0;
    // Each cell's colour, or none when the cell holds more than one.
    std::vector<std::uint32_t> colour(static_cast<std::size_t>(cols * rows));
    std::vector<char> plain(colour.size(), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Pixels are compared with the cell's first one, so two others may differ from each
            // other by up to twice the tolerance.
            const std::uint32_t first = picture.pixel(c * cell, r * cell);
            bool flat = true;
            for (int y = r * cell; y < (r + 1) * cell && flat; ++y)
                for (int x = c * cell; x < (c + 1) * cell; ++x)
                    if (channelDistance(picture.pixel(x, y), first) > kCellTolerance) {
                        flat = false;
                        break;
                    }
            const std::size_t i = static_cast<std::size_t>(r * cols + c);
            colour[i] = picture.pixel(c * cell + cell / 2, r * cell + cell / 2);
            plain[i] = flat;
        }
    // Join neighbouring plain cells into patches.
    std::vector<char> seen(colour.size(), 0);
    std::vector<int> stack;
    long largest = 0;
    for (std::size_t start = 0; start < colour.size(); ++start) {
        if (!plain[start] || seen[start]) continue;
        long size = 0;
        stack.assign(1, static_cast<int>(start));
        seen[start] = 1;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++size;
            const int r = i / cols, c = i % cols;
            const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
            for (const auto& n : next) {
                if (n[0] < 0 || n[0] >= rows || n[1] < 0 || n[1] >= cols) continue;
                const std::size_t j = static_cast<std::size_t>(n[0] * cols + n[1]);
                // The comparison is with the adjoining cell, not the patch's first, so a smooth
                // gradient counts as one patch: 100, 104, 108 joins although its ends differ by 8.
                if (!plain[j] || seen[j] || channelDistance(colour[j], colour[static_cast<std::size_t>(i)]) > kStepTolerance) continue;
                // Marked when pushed, not when popped, so a cell reached from two sides is counted
                // once.
                seen[j] = 1;
                stack.push_back(static_cast<int>(j));
            }
        }
        largest = std::max(largest, size);
    }
    return static_cast<double>(largest) / static_cast<double>(cols * rows);
}

}  // namespace levelgen
