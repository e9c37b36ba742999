#pragma once
// What the design tables of the sets share: grid regions on the 0.8 m × 0.72 m carton grid, the
// usual column sets and the slab of set 0 and the tutorials; and the design table of every set.
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/StageLayoutBuild.h"

namespace stagelayout {

using S = Style;

inline std::vector<float> rowsFrom(float base, int count) {
    std::vector<float> rows;
    for (int k = 0; k < count; ++k) rows.push_back(base + 0.72f * k);
    return rows;
}

inline Region grid(std::vector<float> cols, float base, int rows, float angle = 0) {
    Region r;
    r.cols = std::move(cols);
    r.rows = rowsFrom(base, rows);
    r.angle = angle;
    return r;
}

inline Region rowsAt(std::vector<float> cols, std::vector<float> rows) {
    Region r;
    r.cols = std::move(cols);
    r.rows = std::move(rows);
    return r;
}

inline const std::vector<float> kEven5 = {-1.6f, -0.8f, 0.0f, 0.8f, 1.6f};
inline const std::vector<float> kEven7 = {-2.4f, -1.6f, -0.8f, 0.0f, 0.8f, 1.6f, 2.4f};
inline const std::vector<float> kOdd6 = {-2.0f, -1.2f, -0.4f, 0.4f, 1.2f, 2.0f};
inline const std::vector<float> kOdd4 = {-1.2f, -0.4f, 0.4f, 1.2f};

// Set 0 and the tutorial slab.
inline Design slab(uint32_t sub, const char* kinds, bool odd, S style, int count, float tune = 0) {
    Design d{sub, kinds, {grid(odd ? kOdd6 : kEven5, 0, 9)}, {{0, style, count}}};
    d.tune = tune;
    return d;
}

std::vector<Design> set000();
std::vector<Design> set001();
std::vector<Design> set002();
std::vector<Design> set003();
std::vector<Design> set004();
std::vector<Design> set005();
std::vector<Design> set006();
std::vector<Design> set007();
std::vector<Design> set008();
std::vector<Design> set009();
std::vector<Design> set010();
std::vector<Design> set011();
std::vector<Design> set012();
std::vector<Design> set013();
std::vector<Design> set014();
std::vector<Design> set015();
std::vector<Design> set016();
std::vector<Design> set990();

}  // namespace stagelayout
