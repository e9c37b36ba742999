#pragma once
#include <cstdint>
#include <vector>

// A small additive synthesiser: tones (an oscillator with a pitch glide, an attack and an
// exponential decay) mixed into a mono buffer. Everything is computed from the recipe alone, so
// the same recipe gives the same samples on every build.
namespace contentgen {

inline constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Noise };

struct Tone {
    Wave wave;
    double startHz;
    double endHz;     // the pitch glides exponentially from startHz to endHz over the tone
    double at;        // start, seconds
    double length;    // seconds
    double attack;    // seconds to full level
    double decay;     // time constant of the exponential fall, seconds (0: held, then a short release)
    double gain;
    double brightness = 1.0;  // 1: raw; lower values pass the tone through a one-pole low-pass
};

class SoundBuffer {
public:
    // A buffer of `seconds`; with `looped` set, what runs past the end wraps to the start, so the
    // buffer plays seamlessly on repeat.
    SoundBuffer(double seconds, bool looped);

    void add(const Tone& tone);
    // Scales the mix so its peak is `peak` (0..1) and converts it to 16-bit samples.
    std::vector<int16_t> finish(double peak) const;

private:
    std::vector<double> m_samples;
    bool m_looped;
};

}  // namespace contentgen
