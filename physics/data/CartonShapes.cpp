/*
 * Lists the corners counter-clockwise in body space, starting at upper left.
 */
#include "physics/data/CartonShapes.h"

const b2Vec2 kGumOctagon[kGumOctagonCount] = {
    {-0.295f, 0.355f}, {-0.395f, 0.255f}, {-0.395f, -0.255f}, {-0.295f, -0.355f},
    {0.295f, -0.355f}, {0.395f, -0.255f}, {0.395f, 0.255f},   {0.295f, 0.355f},
};
