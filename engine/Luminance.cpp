/*
 * Linearises sRGB channels, weights them into a luminance and compares two luminances as a ratio.
 */
#include "engine/Luminance.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

double linearChannel(double c) {
    const double v = c / 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(double r, double g, double b) {
    return 0.2126 * linearChannel(r) + 0.7152 * linearChannel(g) + 0.0722 * linearChannel(b);
}

double contrastRatio(double luminanceA, double luminanceB) {
    // White on black gives 1.05 / 0.05 = 21; the order of the arguments does not matter.
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

}  // namespace engine
