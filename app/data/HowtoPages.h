#pragma once
#include <cstddef>

// The how-to pages: localized text pictures and illustrations placed from the centre of the active
// area. Each page's items end with one that has no frame.
struct HowtoItem {
    float x;
    float y;
    float scale;
    const char* frame;
};

struct HowtoPage {
    unsigned id;
    const char* plist;    // before localization
    const char* picture;  // the atlas page, before localization
    const HowtoItem* items;
};

constexpr size_t kHowtoPageCount = 9;
extern const HowtoPage kHowtoPages[kHowtoPageCount];

// The page with that id, or null.
const HowtoPage* findHowtoPage(unsigned id);
