#pragma once
// The checks the fuzz targets run on one input, shared with the corpus tests so that both run the
// same code. Each feeds the bytes to one reader and returns what went wrong: empty when the reader
// held its promises (a clear error for bad input, or data that reads back the same).
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzinput {

// The save loader: a failed load leaves reset, protected data; a successful one saves and loads back
// to the same values.
std::string checkSaveLoad(const uint8_t* data, size_t size);

// The property-list reader, and the sprite-frame cache reading the same bytes as an atlas: every
// frame it takes has a finite rectangle of non-negative size.
std::string checkPlist(const uint8_t* data, size_t size);

// The bitmap-font reader: a font it accepts has a positive line height, its pages, glyphs on those
// pages with finite metrics, and lays text out to finite widths.
std::string checkBitmapFont(const uint8_t* data, size_t size);

// The replay reader: a refusal names its line and leaves the replay as it was; an accepted replay
// keeps its promises (ascending frames, positions near the window) and reads back equal from its text.
std::string checkReplay(const uint8_t* data, size_t size);

}  // namespace fuzzinput
