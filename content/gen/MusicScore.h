#pragma once
#include <string>

#include "content/gen/SoundRecipes.h"

namespace contentgen {

// The music tracks, composed from their scores (chords, melody, drums) into tone lists; null for
// a name without a score. Both are loops that wrap their tails, so they repeat without a seam.
const SoundRecipe* findMusic(const std::string& name);

}  // namespace contentgen
