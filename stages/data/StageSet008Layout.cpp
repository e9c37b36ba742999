// Set 8: where its props and planks stand. Each plank rests on the two props listed after it.
#include "stages/factories/CxStageFactory008.h"

// kind (0 prop, 1 plank, 2 heavy plank), x, y in metres
const CxStageFactory008::Piece CxStageFactory008::s_piA[kPieceCount] = {
    {kPiecePlank, -1.82f, -3.25f}, {kPieceProp, -2.5f, -3.5f},  {kPieceProp, -1.05f, -3.5f},
    {kPiecePlank, 0.0f, -3.25f},   {kPieceProp, -0.75f, -3.5f}, {kPieceProp, 0.75f, -3.5f},
    {kPiecePlank, 1.82f, -3.25f},  {kPieceProp, 1.05f, -3.5f},  {kPieceProp, 2.5f, -3.5f},
};

const CxStageFactory008::Piece CxStageFactory008::s_piB[kPieceCount] = {
    {kPiecePlank, -1.82f, -1.81f},    {kPieceProp, -2.5f, -2.06f},  {kPieceProp, -1.18f, -2.06f},
    {kPieceHeavyPlank, 0.0f, -3.25f}, {kPieceProp, -0.75f, -3.5f},  {kPieceProp, 0.75f, -3.5f},
    {kPiecePlank, 1.82f, -1.81f},     {kPieceProp, 1.18f, -2.06f},  {kPieceProp, 2.5f, -2.06f},
};
