#pragma once

// The sound of a contact by the bodies' relative speed: the first entry whose speed the contact
// exceeds, hardest first; the last entry takes every contact above kHitSoundMinSpeed.
struct HitSound {
    float speed;  // m/s, exclusive
    const char* file;
};

constexpr int kHitSoundCount = 5;
extern const HitSound kHitSounds[kHitSoundCount];

// Slower contacts make no sound.
constexpr float kHitSoundMinSpeed = 1.0f;
// Slower contacts make no spark.
constexpr float kHitSparkMinSpeed = 1.1f;
