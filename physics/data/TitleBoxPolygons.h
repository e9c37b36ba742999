#pragma once
#include "physics/data/BarrierPolygons.h"

// The title panel's tray: left wall, bottom and right wall in a 620 × 366 box.
extern const BarrierPolygons kPolygonsTitleBox;
