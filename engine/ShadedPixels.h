#pragma once
#include "engine/Math.h"

namespace engine {

class NullBackend;

// The pixels the draws recorded by a null backend in its current frame would shade: every quad
// (two triangles), triangle and strip triangle is mapped through the projection bound with it onto
// its target's viewport (the screen's is `screenViewport`, in window pixels; a render target's is its
// texture's size), clipped to that viewport and to the scissor rectangle in force, and its covered
// area summed. Overdraw counts every time; clears shade nothing and are not counted.
// Reads only the backend's records (calls, textures, render targets).
double countShadedPixels(const NullBackend& backend, const Rect& screenViewport);

}  // namespace engine
