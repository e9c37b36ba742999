/*
 * Averages each screenshot down to a thumbnail as it is added, so the full picture need not be
 * kept until the sheet is written. Writing needs at least one earlier add, since the grid's size
 * comes from the cells gathered so far. Picture and name list are filled in one loop from the same
 * row and column, which keeps a text line matched to its cell.
 */
#include "tools/ScreensAuditSheet.h"

#include <algorithm>
#include <fstream>

namespace {

const AuditRgb kBackground{48, 48, 48};
const AuditRgb kClean{40, 170, 70};
const AuditRgb kFound{210, 40, 40};

}  // namespace

AuditImage shrinkImage(const AuditImage& image, int height) {
    // 1280 by 720 at height 240 gives width 426; a very narrow picture still gets one column.
    const int width = std::max(1, image.width * height / std::max(1, image.height));
    AuditImage small(width, height);
    for (int y = 0; y < height; ++y) {
        const int y0 = y * image.height / height;
        // At least one source row is taken even when enlarging, so n below is never zero.
        const int y1 = std::max(y0 + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * image.width / width;
            const int x1 = std::max(x0 + 1, (x + 1) * image.width / width);
            long sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const AuditRgb c = image.at(sx, sy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            }
            const long n = long(y1 - y0) * long(x1 - x0);
            small.set(x, y, {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)});
        }
    }
    return small;
}

void ContactSheet::add(const AuditImage& shot, const std::string& name, bool clean) {
    m_cells.push_back({shrinkImage(shot, kThumbHeight), name, clean});
}

bool ContactSheet::write(const std::string& base, std::string& error) const {
    if (m_cells.empty()) {
        error = "no screens on the sheet";
        return false;
    }
    // Thumbnails share a height but not a width, so the widest one sets the column pitch.
    int cellWidth = 1;
    for (const Cell& cell : m_cells) cellWidth = std::max(cellWidth, cell.thumb.width);
    const int columns = std::min<int>(kColumns, static_cast<int>(m_cells.size()));
    // Rounds up: 30 cells in 12 columns need (30 + 11) / 12 = 3 rows.
    const int rows = (static_cast<int>(m_cells.size()) + columns - 1) / columns;
    const int pitchX = cellWidth + kGap;
    const int pitchY = kThumbHeight + kBarHeight + kGap;
    // Each pitch includes the gap after its cell; the extra kGap is the left and top margin.
    AuditImage sheet(kGap + columns * pitchX, kGap + rows * pitchY);
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) sheet.set(x, y, kBackground);
    }
    std::ofstream names(base + ".txt");
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const int left = kGap + column * pitchX;
        const int top = kGap + row * pitchY;
        for (int y = 0; y < cell.thumb.height; ++y) {
            for (int x = 0; x < cell.thumb.width; ++x) sheet.set(left + x, top + y, cell.thumb.at(x, y));
        }
        for (int y = 0; y < kBarHeight; ++y) {
            for (int x = 0; x < cell.thumb.width; ++x) sheet.set(left + x, top + kThumbHeight + y, cell.clean ? kClean : kFound);
        }
        names << "row " << row + 1 << " column " << column + 1 << ": " << cell.name << (cell.clean ? "" : " (findings)")
              << "\n";
    }
    // A failed open also leaves the stream failed, so this covers it, and no picture is written
    // then.
    if (!names) {
        error = "cannot write " + base + ".txt";
        return false;
    }
    return writeAuditPng(sheet, base + ".png", error);
}
