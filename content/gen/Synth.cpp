/*
 * Adds tones sample by sample into a buffer of doubles and turns the sum into 16-bit samples at
 * the end. Tones may overlap and exceed 1.0 while mixing, since finish() scales by the largest
 * sample found. Each tone starts with its own phase, filter and noise state, so the order of add()
 * calls has no intended effect on the sound.
 */
#include "content/gen/Synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen {
namespace {

constexpr double kRelease = 0.02;  // fade at the end of every tone, seconds

// A fixed linear congruential generator: noise that is the same on every build.
class Noise {
public:
    double next() {
        m_state = m_state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones of such a generator, and maps the other 24
        // to -1 up to just below 1.
        return (m_state >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t m_state = 22050u;
};

double oscillator(Wave wave, double phase, Noise& noise) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2 * M_PI * p);
        case Wave::Triangle: return 4 * std::fabs(p - 0.5) - 1;
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Noise: return noise.next();
    }
    return 0;
}

}  // namespace

SoundBuffer::SoundBuffer(double seconds, bool looped)
    : m_samples(static_cast<size_t>(seconds * kSampleRate)), m_looped(looped) {}

void SoundBuffer::add(const Tone& t) {
    Noise noise;
    const int start = static_cast<int>(t.at * kSampleRate);
    const int count = static_cast<int>(t.length * kSampleRate);
    // Both frequencies must be above zero. Halfway from 880 to 440 Hz the pitch is 622 Hz, the
    // geometric mean.
    const double ratio = std::log(t.endHz / t.startHz);
    const double smoothing = std::clamp(t.brightness, 0.01, 1.0);
    double phase = 0, filtered = 0;
    for (int i = 0; i < count; ++i) {
        const double time = double(i) / kSampleRate;
        const double hz = t.startHz * std::exp(ratio * i / count);
        // Summing the phase keeps the wave continuous while the pitch glides.
        phase += hz / kSampleRate;
        double level = t.attack > 0 ? std::min(1.0, time / t.attack) : 1.0;
        if (t.decay > 0) level *= std::exp(-std::max(0.0, time - t.attack) / t.decay);
        level *= std::min(1.0, (t.length - time) / kRelease);
        filtered += smoothing * (oscillator(t.wave, phase, noise) - filtered);
        long index = start + i;
        if (m_looped) {
            index %= static_cast<long>(m_samples.size());
        } else if (index >= static_cast<long>(m_samples.size())) {
            break;
        }
        m_samples[index] += filtered * level * t.gain;
    }
}

std::vector<int16_t> SoundBuffer::finish(double peak) const {
    // The tiny floor keeps a silent buffer from dividing by zero.
    double top = 1e-9;
    for (double s : m_samples) top = std::max(top, std::fabs(s));
    std::vector<int16_t> out(m_samples.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(std::lround(m_samples[i] / top * peak * 32767));
    return out;
}

}  // namespace contentgen
