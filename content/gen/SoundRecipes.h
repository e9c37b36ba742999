#pragma once
#include <string>
#include <vector>

#include "content/gen/Synth.h"

namespace contentgen {

// How one sound of the pack is made: its tones, length, loudness and bitrate.
struct SoundRecipe {
    std::string name;
    double seconds;
    bool looped;
    double peak;  // loudness of the loudest sample, 0..1
    int kilobitsPerSecond;
    std::vector<Tone> tones;
};

double midiHz(double note);

// The sound effects, by name ("se_hit03.mp3"); null for a name without a recipe.
const SoundRecipe* findEffect(const std::string& name);

}  // namespace contentgen
