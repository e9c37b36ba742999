/*
 * Packs the boxes at each power-of-two page width and keeps the best page so far in layout.
 * Sorting works on a list of indices, so positions still follow the caller's box order. The
 * positions buffer is rewritten at each width and copied out when that width wins.
 */
#include "content/gen/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace contentgen {
namespace {

// Starts at 16, the least page side: 16 stays 16 and 17 becomes 32.
int powerOfTwoAtLeast(int n) {
    int p = 16;
    while (p < n) p *= 2;
    return p;
}

// Shelf packing at one page width; returns the height used, or -1 when a box is too wide.
int packAtWidth(const std::vector<PackBox>& boxes, const std::vector<size_t>& order, int padding, int width,
                std::vector<PackPoint>& positions) {
    positions.assign(boxes.size(), PackPoint());
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        const PackBox& b = boxes[i];
        if (b.width + 2 * padding > width) return -1;
        // With padding 2 and width 64, a 30 wide box at x = 2 moves x to 34; a second needs 34 +
        // 30 + 2 = 66, so it opens a new shelf.
        if (x + b.width + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        positions[i] = {x, y};
        x += b.width + padding;
        shelf = std::max(shelf, b.height);
    }
    return y + shelf + padding;
}

}  // namespace

bool packShelves(const std::vector<PackBox>& boxes, int padding, PackLayout& layout) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps equal heights in the given order, so the same boxes give the same page.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].height > boxes[b].height; });

    bool found = false;
    std::vector<PackPoint> positions;
    for (int width = 16; width <= kMaxPageSide; width *= 2) {
        const int used = packAtWidth(boxes, order, padding, width, positions);
        if (used < 0) continue;
        const int height = powerOfTwoAtLeast(used);
        if (height > kMaxPageSide) continue;
        // Smallest area first, then the squarer page.
        const long area = long(width) * height, bestArea = long(layout.width) * layout.height;
        // At equal area the shorter long side wins: 64 by 64 beats 32 by 128.
        const bool squarer = std::max(width, height) < std::max(layout.width, layout.height);
        // Until a page is found, layout holds the caller's values, which must not count as a
        // rival.
        if (found && (area > bestArea || (area == bestArea && !squarer))) continue;
        found = true;
        layout.width = width;
        layout.height = height;
        layout.positions = positions;
    }
    return found;
}

}  // namespace contentgen
