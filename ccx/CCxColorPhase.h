#pragma once
#include "engine/Color.h"

namespace ccx {

// The colour wheel of the cartons: phase 0 green, 1/6 yellow, 2/6 red, 3/6 magenta, 4/6 blue, 5/6 cyan,
// back to green at 1 (only the fractional part counts; a negative phase counts from the end of the
// wheel). Every channel lies between `low` and `high`, each clamped to 0..1 and swapped when
// reversed. Alpha is 1.
engine::Color4F getColorPhase(float phase, float low, float high);

}  // namespace ccx
