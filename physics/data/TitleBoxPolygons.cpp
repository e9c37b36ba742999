/*
 * Builds the tray from three four-point polygons whose slanted ends share corner points, leaving
 * no gap between walls.
 */
#include "physics/data/TitleBoxPolygons.h"

namespace {

const b2Vec2 kTitleBox[] = {
    {13, 5}, {13, 348}, {18, 328}, {18, 5},         // left wall
    {18, 328}, {13, 348}, {601, 348}, {596, 328},   // bottom
    {596, 5}, {596, 328}, {601, 348}, {601, 5},     // right wall
};

}  // namespace

const BarrierPolygons kPolygonsTitleBox = {kTitleBox, 12, 4, 620, 366, 0, 0};
