// The layout builder: turns one stage design (regions of grid cells, how many cells of each region a
// stage fills and with which profile, the carton kinds) into a carton list. Aliens are placed by an
// entanglement value: low puts them on top of the heap where one throw sweeps several off, high buries
// them under normal cartons, so that every pull drops the cartons above. The value grows with the
// stage's grab allowance per alien and with its place in the set's play order.
#include "tools/StageLayoutBuild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "stages/data/StageTables.h"

namespace stagelayout {

namespace {

constexpr double kPi = 3.14159265358979323846;

// These kinds fill the cells the aliens leave free; noteOf() counts everything else as an alien.
bool isNormal(uint32_t c) { return c == 1 || c == 2; }

// Used only for the sign of the load's moment in build(), so the proportions between the kinds
// matter, not the unit.
float massOf(uint32_t c) {
    switch (c) {
        case 1:
        case 2: return 2.80f;
        case 4: return 7.34f;
        case 5: return 7.29f;
        case 6:
        case 7: return 5.27f;
        default: return 3.65f;
    }
}

// A small fixed generator, so that a design always gives the same list.
struct Lcg {
    uint32_t state;
    // The state wraps at 32 bits, and its upper 24 bits divided by 2^24 give a value from 0 up to
    // but not including 1. Each call advances the state, so adding or moving a call changes the
    // layouts that follow from it.
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

// Relative column heights, where only the ratios count. For five columns Pyramid gives 1, 1.5, 2,
// 1.5, 1 and Valley gives 2, 1.5, 1, 1.5, 2. The tests for a single column avoid a division by
// zero.
std::vector<double> weightsOf(Style style, int columns) {
    std::vector<double> w(columns, 1.0);
    const double mid = (columns - 1) / 2.0;
    for (int c = 0; c < columns; ++c) {
        const double t = columns > 1 ? std::fabs(c - mid) / mid : 0.0;
        const double s = columns > 1 ? double(c) / (columns - 1) : 0.0;
        switch (style) {
            case Style::Block: break;
            case Style::Pyramid: w[c] = 2.0 - t; break;
            case Style::Valley: w[c] = 1.0 + t; break;
            case Style::Towers:
                // The towers stand one column in from each side; with fewer than four columns the
                // weights stay flat.
                if (columns >= 4 && (c == 1 || c == columns - 2)) w[c] = 2.2;
                break;
            case Style::StairsUp: w[c] = 1.0 + s; break;
            case Style::StairsDown: w[c] = 2.0 - s; break;
        }
    }
    return w;
}

// Column heights holding `count` cells: each cell goes to the column whose next row is the least
// filled for its weight; ties go to the column nearest the middle, then to the left.
std::vector<int> heightsOf(const Region& region, Style style, int count, bool* ok) {
    // Example: Pyramid over three columns has the weights 1, 2, 1. Four cells go to the middle, to
    // the middle again (2/2 ties with 1/1 and is nearer the centre), to the left and to the right,
    // giving the heights 1, 2, 1.
    const int columns = static_cast<int>(region.cols.size());
    const std::vector<double> w = weightsOf(style, columns);
    std::vector<int> h(columns, 0);
    const double mid = (columns - 1) / 2.0;
    for (int n = 0; n < count; ++n) {
        int best = -1;
        for (int c = 0; c < columns; ++c) {
            // Caps, when given, need one entry per column and none above the number of rows,
            // because build() uses each height to index region.rows.
            const int cap = region.caps.empty() ? static_cast<int>(region.rows.size()) : region.caps[c];
            if (h[c] >= cap) continue;
            if (best < 0) {
                best = c;
                continue;
            }
            const double a = (h[c] + 1) / w[c];
            const double b = (h[best] + 1) / w[best];
            // The small tolerance makes quotients that differ only by rounding count as ties, so
            // the tie rule decides and not floating-point noise.
            if (a < b - 1e-9 || (std::fabs(a - b) <= 1e-9 && std::fabs(c - mid) < std::fabs(best - mid) - 1e-9))
                best = c;
        }
        // Every column is full. *ok is only ever set to false, so the caller must start it as
        // true.
        if (best < 0) {
            *ok = false;
            return h;
        }
        ++h[best];
    }
    // Heights then fall from left to right whatever the style gave: 1, 2, 1 becomes 2, 1, 1.
    if (region.monotone) std::sort(h.begin(), h.end(), [](int a, int b) { return a > b; });
    return h;
}

// One grid place. gx and gy are in the region's own frame, before its turn; region, col and row
// are the address find() searches by.
struct Cell {
    int region;
    int col;
    int row;
    float gx;
    float gy;
    float x;  // relative to the origin, after the region's turn
    float y;
    // Set for parts that take aliens only; a normal carton left for such a cell makes build()
    // fail.
    bool forced;
    bool used = false;
    double cover = 0;  // cartons resting above, normalised
    double noise = 0;
};

// Counter-clockwise turn about the origin, with the angle in degrees: (1, 0) turned by 90 becomes
// (0, 1).
void turn(float angle, float gx, float gy, float* x, float* y) {
    const double a = angle * kPi / 180.0;
    *x = static_cast<float>(std::cos(a) * gx - std::sin(a) * gy);
    *y = static_cast<float>(std::sin(a) * gx + std::cos(a) * gy);
}

// Positions stay unturned here so that mirroring and sorting work in the region's frame. A double
// carton lies midway between its two cells.
struct Placed {
    uint32_t classId;
    int region;
    float gx;
    float gy;
};

// The text is a list of count, x and class id: "12x1 3x5" gives twelve of kind 1, then three of
// kind 5. The order is kept, and normal cartons are later dealt out in it.
std::vector<uint32_t> kindsOf(const char* text) {
    std::vector<uint32_t> kinds;
    std::istringstream in(text);
    std::string item;
    while (in >> item) {
        const size_t x = item.find('x');
        const int count = std::atoi(item.substr(0, x).c_str());
        const uint32_t classId = static_cast<uint32_t>(std::atoi(item.substr(x + 1).c_str()));
        for (int i = 0; i < count; ++i) kinds.push_back(classId);
    }
    return kinds;
}

int stageIndexOf(uint32_t setId, uint32_t sub) {
    for (uint32_t i = 0; i < stagedata::kStageCount; ++i)
        if (stagedata::kCatalogue[i].setId == setId && stagedata::kCatalogue[i].subIndex == sub) return int(i);
    return -1;
}

// 0 for the set's first stage in play order, 1 for its last.
double playRankOf(uint32_t setId, uint32_t sub) {
    // For a set whose stages stand at catalogue indexes 4, 9 and 20, the stage at 9 has one before
    // it and gets 1/2 = 0.5. A set with a single stage gives 0.
    const int own = stageIndexOf(setId, sub);
    int before = 0;
    int total = 0;
    for (uint32_t i = 0; i < stagedata::kStageCount; ++i) {
        if (stagedata::kCatalogue[i].setId != setId) continue;
        ++total;
        if (int(i) < own) ++before;
    }
    return total > 1 ? double(before) / (total - 1) : 0.0;
}

std::string noteOf(double entangle, const std::vector<Record>& records) {
    int aliens = 0;
    int covered = 0;
    for (const Record& a : records) {
        if (isNormal(a.classId)) continue;
        ++aliens;
        // Covered means that a normal carton's centre is more than 0.3 higher and less than 0.79
        // to the side. The break counts each alien once, however many cartons lie above it.
        for (const Record& n : records)
            if (isNormal(n.classId) && n.y > a.y + 0.3f && std::fabs(n.x - a.x) < 0.79f) {
                ++covered;
                break;
            }
    }
    const char* kind = entangle < 0.34   ? "aliens high and together, to be swept off in few throws"
                       : entangle < 0.67 ? "aliens mixed through the heap"
                                         : "aliens buried under normal cartons";
    return std::string(kind) + " (" + std::to_string(covered) + " of " + std::to_string(aliens) +
           " under a normal carton)";
}

}  // namespace

int stageIndex(uint32_t setId, uint32_t sub) { return stageIndexOf(setId, sub); }

// Makes the cells, assigns kinds to them by pattern or by score, mirrors if needed, then sorts and
// turns the result into records. On false *error holds the reason and *out may be partly filled,
// so its records must not be used.
bool build(uint32_t setId, const Design& design, Stage* out, std::string* error) {
    out->setId = setId;
    out->sub = design.sub;
    out->records.clear();

    // The cells of every part.
    std::vector<Cell> cells;
    for (size_t p = 0; p < design.parts.size(); ++p) {
        const Part& part = design.parts[p];
        const Region& region = design.regions[part.region];
        bool ok = true;
        const std::vector<int> h = heightsOf(region, part.style, part.count, &ok);
        if (!ok) {
            *error = "a part holds more cells than its region";
            return false;
        }
        for (size_t c = 0; c < h.size(); ++c) {
            for (int r = 0; r < h[c]; ++r) {
                Cell cell{part.region, int(c), r, region.cols[c], region.rows[r], 0, 0, part.aliensOnly};
                turn(region.angle, cell.gx, cell.gy, &cell.x, &cell.y);
                cells.push_back(cell);
            }
        }
    }
    // Starting at 1 keeps the division below valid when no cell has another above it.
    double maxCover = 1;
    for (Cell& a : cells) {
        // Cover counts cells of all regions after their turn, whatever carton they will hold. A
        // plain column of four has 3, 2, 1, 0 from the bottom up, which becomes 1, 0.67, 0.33, 0
        // if 3 is the largest.
        for (const Cell& b : cells)
            if (b.y > a.y + 0.3f && std::fabs(b.x - a.x) < 0.79f) a.cover += 1;
        maxCover = std::max(maxCover, a.cover);
    }
    // The seed depends only on the set, the stage and the design's own seed. Noise is drawn in
    // cell order before the shuffle uses the same generator, so the order of the parts affects the
    // result.
    Lcg rng{setId * 7919u + design.sub * 104729u + design.seed};
    for (Cell& a : cells) {
        a.cover /= maxCover;
        a.noise = rng.next();
    }

    std::vector<uint32_t> kinds = kindsOf(design.kinds);
    int grabbable = 0;
    for (uint32_t k : kinds)
        if (!isNormal(k) && k != 8) ++grabbable;
    // Neither pointer is tested, so the set and the stage must already be in the stage tables.
    const uint32_t par = stagedata::findSetTable(setId)->meta(design.sub)->touchPar;
    const double perAlien = grabbable > 0 ? std::min(1.0, double(par) / grabbable) : 1.0;
    // Example: a par of 3 for 6 grabbable aliens gives 0.5 per alien; halfway through the set and
    // with no tune, that is 0.6 * 0.5 + 0.3 * 0.5 = 0.45, a mixed heap.
    const double entangle =
        std::clamp(0.6 * perAlien + 0.3 * playRankOf(setId, design.sub) + design.tune, 0.0, 1.0);
    // At entangle 0.8 a fully covered cell scores 0.8 and an open one 0.2, plus up to 0.3 of
    // noise; at 0.5 cover cancels out and noise alone decides. The 10 for forced cells outweighs
    // all of this, so aliens fill them first.
    auto alienScore = [&](const Cell& c) {
        return entangle * c.cover + (1 - entangle) * (1 - c.cover) + 0.3 * c.noise + (c.forced ? 10.0 : 0.0);
    };
    // Returns free cells only, so null means either outside the region's cells or already taken.
    auto find = [&](int region, int col, int row) -> Cell* {
        for (Cell& c : cells)
            if (!c.used && c.region == region && c.col == col && c.row == row) return &c;
        return nullptr;
    };

    std::vector<Placed> placed;
    // A pattern replaces the kinds list and the scoring; each digit takes exactly one cell.
    if (!design.pattern.empty()) {
        // Kinds given cell by cell, top row first, left to right.
        std::vector<Cell*> order;
        for (Cell& c : cells) order.push_back(&c);
        std::stable_sort(order.begin(), order.end(), [](const Cell* a, const Cell* b) {
            return a->gy != b->gy ? a->gy > b->gy : a->gx < b->gx;
        });
        std::string digits;
        // Characters other than 1 to 8 are skipped, so a pattern may contain separators.
        for (const char* p = design.pattern.c_str(); *p; ++p)
            if (*p >= '1' && *p <= '8') digits += *p;
        if (digits.size() != order.size()) {
            *error = "the pattern does not match the cells";
            return false;
        }
        for (size_t i = 0; i < order.size(); ++i)
            placed.push_back({uint32_t(digits[i] - '0'), order[i]->region, order[i]->gx, order[i]->gy});
    } else {
        auto count = [&](uint32_t k) { return int(std::count(kinds.begin(), kinds.end(), k)); };
        // Double cartons first: they need two free neighbouring cells.
        for (int v = 0; v < count(5); ++v) {
            Cell *bestA = nullptr, *bestB = nullptr;
            double best = -1e9;
            for (Cell& a : cells) {
                if (a.used) continue;
                // The partner is the next row of the same column, and the pair is rated by the
                // mean of both scores.
                Cell* b = find(a.region, a.col, a.row + 1);
                if (!b) continue;
                const double s = (alienScore(a) + alienScore(*b)) / 2;
                if (s > best) best = s, bestA = &a, bestB = b;
            }
            if (!bestA) {
                *error = "no room for a double-height alien";
                return false;
            }
            bestA->used = bestB->used = true;
            placed.push_back({5, bestA->region, bestA->gx, (bestA->gy + bestB->gy) / 2});
        }
        for (int hx = 0; hx < count(4); ++hx) {
            Cell *bestA = nullptr, *bestB = nullptr;
            double best = -1e9;
            for (Cell& a : cells) {
                if (a.used) continue;
                Cell* b = find(a.region, a.col + 1, a.row);
                // Columns of a region need not be evenly spaced, so only neighbours 0.8 apart can
                // carry one wide carton.
                if (!b || std::fabs(std::fabs(b->gx - a.gx) - 0.8f) > 0.01f) continue;
                const double s = (alienScore(a) + alienScore(*b)) / 2;
                if (s > best) best = s, bestA = &a, bestB = b;
            }
            if (!bestA) {
                *error = "no room for a double-width alien";
                return false;
            }
            bestA->used = bestB->used = true;
            placed.push_back({4, bestA->region, (bestA->gx + bestB->gx) / 2, bestA->gy});
        }
        // Ghosts cannot be grabbed: they go where a thrown alien can knock them off.
        for (int g = 0; g < count(8); ++g) {
            Cell* pick = nullptr;
            double best = -1e9;
            for (Cell& c : cells) {
                if (c.used) continue;
                // A neighbour that is already taken counts as missing, so cells beside placed
                // cartons also earn the edge bonus.
                const bool edge = !find(c.region, c.col - 1, c.row) || !find(c.region, c.col + 1, c.row);
                const double s = (1 - c.cover) + (edge ? 0.5 : 0.0) + 0.3 * c.noise + (c.forced ? 10.0 : 0.0);
                if (s > best) best = s, pick = &c;
            }
            if (!pick) {
                *error = "no room for a ghost";
                return false;
            }
            pick->used = true;
            placed.push_back({8, pick->region, pick->gx, pick->gy});
        }
        std::vector<uint32_t> aliens;
        // Kinds 4, 5 and 8 have their places by now, which leaves the single-cell aliens.
        for (uint32_t k : kinds)
            if (k == 3 || k == 6 || k == 7) aliens.push_back(k);
        // Shuffles from the end down. next() stays below 1, so the index stays below i: with i = 5
        // and 0.5 it is 2. The shuffle decides which kind gets the best cell, as the scores do not
        // change while placing.
        for (size_t i = aliens.size(); i > 1; --i) std::swap(aliens[i - 1], aliens[size_t(rng.next() * i)]);
        for (uint32_t k : aliens) {
            Cell* pick = nullptr;
            double best = -1e9;
            for (Cell& c : cells)
                if (!c.used && alienScore(c) > best) best = alienScore(c), pick = &c;
            if (!pick) {
                *error = "no room for an alien";
                return false;
            }
            pick->used = true;
            placed.push_back({k, pick->region, pick->gx, pick->gy});
        }
        std::vector<uint32_t> normals;
        for (uint32_t k : kinds)
            if (isNormal(k)) normals.push_back(k);
        size_t n = 0;
        // Every cell still free must take a normal carton. The count is tested before normals is
        // indexed, and the check after the loop catches cartons left over, so cells and cartons
        // must match exactly, with kinds 4 and 5 taking two cells each.
        for (Cell& c : cells) {
            if (c.used) continue;
            if (c.forced || n >= normals.size()) {
                *error = c.forced ? "a normal carton would stand where only aliens may" : "more cells than cartons";
                return false;
            }
            c.used = true;
            placed.push_back({normals[n++], c.region, c.gx, c.gy});
        }
        if (n != normals.size()) {
            *error = "more cartons than cells";
            return false;
        }
    }

    // A loose board keeps its tilt only while the load leans its way: mirror the layout otherwise.
    if (design.balance != 0) {
        // The moment is the sum of mass times turned x, positive when the load leans right. If its
        // sign is opposite to balance, gx is negated in the region's frame; a moment of zero
        // leaves the layout alone.
        double moment = 0;
        for (const Placed& p : placed) {
            float x, y;
            turn(design.regions[p.region].angle, p.gx, p.gy, &x, &y);
            moment += massOf(p.classId) * x;
        }
        if (moment * design.balance < 0)
            for (Placed& p : placed) p.gx = -p.gx;
    }

    // Sorted after the mirroring, which reverses left and right. Heights are compared before the
    // turn, and the stable sort keeps equal positions in placing order, so the list comes out the
    // same each time.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.gy != b.gy ? a.gy > b.gy : a.gx < b.gx; });
    for (const Placed& p : placed) {
        const Region& region = design.regions[p.region];
        Record r{p.classId, 0, 0, region.angle};
        turn(region.angle, p.gx, p.gy, &r.x, &r.y);
        // Four decimals are kept, so 0.79996 becomes 0.8.
        r.x = std::round(r.x * 10000.0f) / 10000.0f;
        r.y = std::round(r.y * 10000.0f) / 10000.0f;
        // Rounding -0.00002 gives -0.0, which compares equal to 0.0, so the assignment does change
        // the sign.
        if (r.x == 0.0f) r.x = 0.0f;  // no negative zero in the tables
        if (r.y == 0.0f) r.y = 0.0f;
        out->records.push_back(r);
    }
    // With a pattern, the design's note stands alone. Without one, the generated note is used, and
    // the next line puts the design's note, if there is one, in front of it.
    out->note = !design.pattern.empty() && design.note ? design.note : noteOf(entangle, out->records);
    if (design.note && design.pattern.empty()) out->note = std::string(design.note) + "; " + out->note;
    return true;
}

}  // namespace stagelayout
