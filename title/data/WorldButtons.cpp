/*
 * Constant layout of two world buttons, of which only the second has a lock hint.
 */
#include "title/data/WorldButtons.h"

const WorldButtonEntry kWorldButtons[kWorldButtonCount] = {
    {13007, -50, 60, "tu_world00.png", 105, 20, "tu_txt_world00.png", 0, 0, nullptr},
    {13008, -50, -140, "tu_world01.png", 100, 20, "tu_txt_world01.png", 150, 80, "txt_world_01_unlock"},
};
