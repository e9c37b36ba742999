#pragma once
#include <vector>

namespace contentgen {

struct PackBox {
    int width = 0;
    int height = 0;
};

struct PackPoint {
    int x = 0;
    int y = 0;
};

struct PackLayout {
    int width = 0;  // page size, powers of two
    int height = 0;
    std::vector<PackPoint> positions;  // top-left corner of each box, in the order given
};

constexpr int kMaxPageSide = 4096;

// Places the boxes on shelves, tallest first, with `padding` pixels around and between them, on the
// smallest power-of-two page (sides up to kMaxPageSide) that holds them all. Boxes are neither
// trimmed (the atlas painter hands frames over already trimmed) nor rotated. False when no page is
// large enough.
bool packShelves(const std::vector<PackBox>& boxes, int padding, PackLayout& layout);

}  // namespace contentgen
