#pragma once
#include <string>

#include "content/gen/FrameCanvas.h"

namespace contentgen {

// Barrier pictures "ground_*", drawn from the polygon tables the physics builds the bodies from
// (physics/data/BarrierPolygons): each picture is the table's box, so the polygons land where the
// body's fixtures are. Back pictures (behind the cartons) show the depth of each polygon and, for
// containers, the inner wall; front pictures show the polygons' faces. False for an unknown name.
bool paintBarrier(const FrameCanvas& canvas, const std::string& name);

}  // namespace contentgen
