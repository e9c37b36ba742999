#pragma once
// What the design tables of the sets share: grid regions on the 0.8 m × 0.72 m carton grid, the
// usual column sets and the slab of set 0 and the tutorials; and the design table of every set.
#include <algorithm>
#include <cstdint>
#include <string>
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

// A heap drawn cell by cell, in layers: each layer holds one line per grid row, top row first, lines
// parted by '/'; each character is a half column (0.4 m) from the layer's `x0`, a class id digit for
// a carton or '.' for none, and line k from the bottom lies at rel y `base` + 0.72 k. So rows may be
// laid like bricks, half a carton off the row below, and a second surface (a cab roof, a lid) is a
// layer of its own. Each line becomes one region; the class ids become the design's pattern.
// `note` is the design note for the list's comment.
struct Layer {
    float x0;
    float base;
    const char* rows;
};

inline Design drawn(uint32_t sub, const char* kinds, std::vector<Layer> layers, const char* note = nullptr) {
    struct Drawn {
        float x, y;
        char classId;
    };
    Design d{sub, kinds, {}, {}};
    std::vector<Drawn> cells;
    for (const Layer& layer : layers) {
        std::vector<std::string> lines(1);
        for (const char* p = layer.rows; *p; ++p) {
            if (*p == '/') lines.emplace_back();
            else lines.back() += *p;
        }
        for (size_t j = 0; j < lines.size(); ++j) {
            const float y = layer.base + 0.72f * (lines.size() - 1 - j);
            std::vector<float> cols;
            for (size_t i = 0; i < lines[j].size(); ++i) {
                if (lines[j][i] < '1' || lines[j][i] > '8') continue;
                cols.push_back(layer.x0 + 0.4f * i);
                cells.push_back({cols.back(), y, lines[j][i]});
            }
            if (cols.empty()) continue;
            const int count = static_cast<int>(cols.size());
            d.regions.push_back(rowsAt(std::move(cols), {y}));
            d.parts.push_back({static_cast<int>(d.regions.size()) - 1, Style::Block, count});
        }
    }
    // The builder reads a pattern top row first, left to right.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Drawn& a, const Drawn& b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
    for (const Drawn& c : cells) d.pattern += c.classId;
    d.note = note;
    return d;
}

inline Design drawn(uint32_t sub, const char* kinds, float x0, float base, const char* rows,
                    const char* note = nullptr) {
    return drawn(sub, kinds, {{x0, base, rows}}, note);
}

// `d` with its kinds given cell by cell (top row first, left to right) and its design note.
inline Design patterned(Design d, const char* pattern, const char* note) {
    d.pattern = pattern;
    d.note = note;
    return d;
}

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
