#pragma once

namespace engine {

// The relative luminance (0 to 1) of an sRGB colour with channels 0 to 255, as the common
// accessibility checks take it.
double relativeLuminance(double r, double g, double b);

// The contrast ratio (1 to 21) of two relative luminances.
double contrastRatio(double luminanceA, double luminanceB);

}  // namespace engine
