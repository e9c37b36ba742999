#pragma once
#include <string>

#include "content/pack/Manifest.h"

namespace contentgen {

// Draws a loose particle texture (white with alpha, so the particle colours tint it) and writes it
// into outDir.
bool writeParticleTexture(const content::ManifestTexture& texture, const std::string& outDir, std::string& error);

}  // namespace contentgen
