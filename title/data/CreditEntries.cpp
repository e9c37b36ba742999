/*
 * Constant credits, the first a banner alone and the other six with title, name and banner.
 */
#include "title/data/CreditEntries.h"

// Tags rise by one from 14003 in table order. From the third entry on, x alternates between -140
// and 140.
const CreditEntry kCreditEntries[kCreditEntryCount] = {
    {-70, 60, 0.9f, 14003, "tu_btn_hint.png", nullptr, nullptr, "author_url_hint"},
    {110, -10, 1.0f, 14004, "bann_tirvel.png", "author_title_main", "author_name_main", "author_url_main"},
    {-140, -140, 1.0f, 14005, "bann_sound.png", "author_title_sound", "author_name_sound", "author_url_sound"},
    {140, -220, 1.0f, 14006, "bann_jingle.png", "author_title_jingle", "author_name_jingle", "author_url_jingle"},
    {-140, -330, 1.0f, 14007, "bann_bgm.png", "author_title_bgm", "author_name_bgm", "author_url_bgm"},
    {140, -420, 1.0f, 14008, "bann_font.png", "author_title_font", "author_name_font", "author_url_font"},
    {-140, -530, 1.0f, 14009, "bann_powered.png", "author_title_powered", "author_name_powered", "author_url_powered"},
};
