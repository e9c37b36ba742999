#pragma once
#include <string>
#include <vector>

#include "tools/ScreensAuditImage.h"

// The contact sheet of one language and window size: every screen's picture shrunk into a grid, in
// the order the audit took them, each over a bar that is green when the screen has no finding and
// red when it has one. The names go to a text file beside it, one line per cell.
class ContactSheet {
public:
    void add(const AuditImage& shot, const std::string& name, bool clean);
    // Writes `base`.png and `base`.txt.
    bool write(const std::string& base, std::string& error) const;

    static constexpr int kThumbHeight = 240;
    static constexpr int kColumns = 12;
    static constexpr int kBarHeight = 8;
    static constexpr int kGap = 6;

private:
    struct Cell {
        AuditImage thumb;
        std::string name;
        bool clean = true;
    };
    std::vector<Cell> m_cells;
};

// `image` shrunk (by averaging) to `height` rows, keeping its aspect.
AuditImage shrinkImage(const AuditImage& image, int height);
