/*
 * Holds the layout of the how-to pages as constant tables and looks a page up by its id. Each row
 * of the page table joins an id and an atlas to one item list, and the frames that list names have
 * to be in that atlas. The lists carry no length, so a reader has to stop at the item whose frame
 * is null; a list without it would be read past its end.
 */
#include "app/data/HowtoPages.h"

namespace {

// Shares its frames with the next two pages, except for hu_00_txt_4.png: all three draw on the
// atlas howto_scene_00.
const HowtoItem kPage1[] = {
    {0, 310, 1.0f, "hu_00_txt_0.png"},    {0, 150, 1.0f, "hu_00_txt_4.png"},  {0, 20, 1.0f, "hu_00_txt_2.png"},
    {0, -60, 1.0f, "hu_center_line.png"}, {0, -180, 1.0f, "hu_00_img_0.png"}, {0, -350, 1.0f, "hu_00_img_1.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage2[] = {
    {0, 250, 1.0f, "hu_00_txt_0.png"},    {0, 60, 1.0f, "hu_00_txt_1.png"},
    {0, -90, 1.0f, "hu_center_line.png"}, {0, -250, 1.0f, "hu_00_img_0.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage3[] = {
    {0, 220, 1.0f, "hu_00_txt_2.png"},    {0, 100, 1.0f, "hu_00_txt_3.png"},
    {0, -20, 1.0f, "hu_center_line.png"}, {0, -220, 1.0f, "hu_00_img_1.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage4[] = {
    {-20, 220, 1.0f, "hu_02_txt_0.png"},
    {0, 20, 1.0f, "hu_02_txt_1.png"},
    {-10, -260, 1.0f, "hu_02_img_0.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage5[] = {
    {0, 220, 1.0f, "hu_03_txt_0.png"},
    {-20, 0, 1.0f, "hu_03_txt_1.png"},
    {-10, -260, 1.0f, "hu_03_img_0.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage6[] = {
    {-20, 240, 1.0f, "hu_04_txt_0.png"},   {0, 20, 1.0f, "hu_04_txt_1.png"},
    {-140, -240, 1.0f, "hu_04_img_0.png"}, {140, -240, 1.0f, "hu_04_img_1.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage7[] = {
    {10, 260, 1.0f, "hu_05_txt_0.png"},   {-10, 40, 1.0f, "hu_05_txt_1.png"},
    {-40, -220, 1.0f, "hu_05_img_0.png"}, {160, -240, 1.0f, "hu_05_img_1.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage8[] = {
    {-50, 310, 1.0f, "hu_06_txt_0.png"},  {0, 240, 1.0f, "hu_06_txt_1.png"},     {-20, 120, 1.0f, "hu_06_txt_2.png"},
    {-20, 50, 1.0f, "hu_06_txt_3.png"},   {-30, -270, 1.0f, "hu_06_txt_4.png"},  {0, -340, 1.0f, "hu_06_txt_5.png"},
    {-70, -100, 1.0f, "hu_06_img_0.png"}, {170, -140, 1.0f, "hu_06_img_1.png"},
    {0, 0, 0, nullptr},
};
const HowtoItem kPage9[] = {
    {0, 240, 1.0f, "hu_90_txt_0.png"},
    {0, -20, 1.0f, "hu_90_txt_1.png"},
    {0, -240, 1.0f, "hu_90_txt_2.png"},
    {0, 0, 0, nullptr},
};

}  // namespace

// The ids do not follow the atlas numbers: page 4 uses howto_scene_02 and page 9 howto_scene_90.
// Change kHowtoPageCount together with the rows: a surplus row does not compile, while a shortfall
// leaves zeroed entries that a search for id 0 would find.
const HowtoPage kHowtoPages[kHowtoPageCount] = {
    {1, "howto_scene_00.plist", "howto_scene_00.png", kPage1},
    {2, "howto_scene_00.plist", "howto_scene_00.png", kPage2},
    {3, "howto_scene_00.plist", "howto_scene_00.png", kPage3},
    {4, "howto_scene_02.plist", "howto_scene_02.png", kPage4},
    {5, "howto_scene_03.plist", "howto_scene_03.png", kPage5},
    {6, "howto_scene_04.plist", "howto_scene_04.png", kPage6},
    {7, "howto_scene_05.plist", "howto_scene_05.png", kPage7},
    {8, "howto_scene_06.plist", "howto_scene_06.png", kPage8},
    {9, "howto_scene_90.plist", "howto_scene_90.png", kPage9},
};

// Compares ids instead of indexing, so 4 gives the fourth row, and 0 or 10 gives null. The result
// points into the constant table and must not be freed.
const HowtoPage* findHowtoPage(unsigned id) {
    for (const HowtoPage& page : kHowtoPages) {
        if (page.id == id) return &page;
    }
    return nullptr;
}
