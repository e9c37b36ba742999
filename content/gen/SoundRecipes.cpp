/*
 * Describes the short effects as data: a recipe is a file name, a length, mix settings and a list
 * of tones that may overlap. makeEffects writes the simple effects out, builds the two tunes in
 * loops and takes the contact sounds from hit, which works them out from kHits. findEffect builds
 * this table on its first call and returns pointers into it. The table does not change afterwards,
 * so they stay valid while the program runs.
 */
#include "content/gen/SoundRecipes.h"

#include <cmath>

namespace contentgen {
namespace {

constexpr int kEffectRate = 48;  // kbit/s

// The five contact sounds, softest first: a low thump and a burst of noise that grow with the speed.
struct HitStep {
    // Pitch at the start of the thump; it falls to 0.45 of this, so 170 Hz ends at 76.5.
    double thumpHz;
    // Length of the thump. The main noise burst lasts 0.6 of it, and the recipe runs 0.05 s
    // longer.
    double seconds;
    double brightness;
    // Belongs to the recipe as a whole; the levels of the single tones are the same at each step.
    double peak;
};
constexpr HitStep kHits[5] = {
    {170, 0.10, 0.10, 0.30}, {150, 0.13, 0.16, 0.45}, {130, 0.16, 0.24, 0.60},
    {110, 0.20, 0.34, 0.78}, {90, 0.26, 0.46, 0.95},
};

// step must be 1 to 5: it picks the row step - 1 and also forms the file name, so 1 reads kHits[0]
// and gives se_hit01.mp3.
SoundRecipe hit(int step) {
    const HitStep& h = kHits[step - 1];
    SoundRecipe r{"se_hit0" + std::to_string(step) + ".mp3", h.seconds + 0.05, false, h.peak, kEffectRate, {}};
    r.tones.push_back({Wave::Sine, h.thumpHz, h.thumpHz * 0.45, 0, h.seconds, 0.002, h.seconds * 0.35, 1.0});
    r.tones.push_back({Wave::Noise, 1, 1, 0, h.seconds * 0.6, 0.001, h.seconds * 0.12, 0.7, h.brightness});
    // The two hardest hits get a second burst 15 ms after the first.
    if (step >= 4) r.tones.push_back({Wave::Noise, 1, 1, 0.015, h.seconds * 0.5, 0.001, 0.03, 0.5, 0.7});
    return r;
}

std::vector<SoundRecipe> makeEffects() {
    // A recipe must outlast its last tone. In the confirm sound the second note starts at 0.07,
    // before the first ends at 0.08, and stops at 0.23 of 0.25 s.
    std::vector<SoundRecipe> effects = {
        {"se_f01.mp3", 0.14, false, 0.8, kEffectRate,  // grab: a quick rising pop
         {{Wave::Sine, 260, 950, 0, 0.09, 0.003, 0.035, 1.0}, {Wave::Noise, 1, 1, 0, 0.012, 0.001, 0.004, 0.3, 0.5}}},
        {"se_o28.mp3", 0.25, false, 0.7, kEffectRate,  // confirm: two notes up
         {{Wave::Triangle, midiHz(84), midiHz(84), 0, 0.08, 0.002, 0.05, 1.0},
          {Wave::Triangle, midiHz(91), midiHz(91), 0.07, 0.16, 0.002, 0.06, 1.0}}},
        {"se_s05.mp3", 0.25, false, 0.7, kEffectRate,  // back: two notes down
         {{Wave::Triangle, midiHz(79), midiHz(79), 0, 0.08, 0.002, 0.05, 1.0},
          {Wave::Triangle, midiHz(72), midiHz(72), 0.07, 0.16, 0.002, 0.06, 1.0}}},
        {"se_46_c.mp3", 0.6, false, 0.75, kEffectRate,  // a star lands: a bell
         {{Wave::Sine, midiHz(91), midiHz(91), 0, 0.55, 0.002, 0.15, 1.0},
          {Wave::Sine, midiHz(103), midiHz(103), 0, 0.3, 0.002, 0.06, 0.35},
          {Wave::Triangle, midiHz(96), midiHz(96), 0.02, 0.3, 0.002, 0.08, 0.3}}},
        {"se_01.mp3", 0.5, false, 0.8, kEffectRate,  // the NEW badge lands: thump and sparkle
         {{Wave::Sine, 220, 70, 0, 0.18, 0.002, 0.06, 1.0},
          {Wave::Sine, midiHz(93), midiHz(93), 0.05, 0.3, 0.002, 0.08, 0.4},
          {Wave::Sine, midiHz(100), midiHz(100), 0.11, 0.3, 0.002, 0.08, 0.35}}},
        {"se_s23.mp3", 0.06, false, 0.5, kEffectRate,  // table scrolled: a tick
         {{Wave::Noise, 1, 1, 0, 0.03, 0.001, 0.008, 0.6, 0.6}, {Wave::Sine, 2100, 1800, 0, 0.02, 0.001, 0.006, 0.5}}},
        {"se_s28.mp3", 0.3, false, 0.6, kEffectRate,  // records panel: a paper swish
         {{Wave::Noise, 1, 1, 0, 0.26, 0.09, 0.07, 1.0, 0.2}, {Wave::Sine, 500, 900, 0, 0.2, 0.05, 0.08, 0.15}}},
    };
    // Stage clear: a rising arpeggio, then the chord.
    SoundRecipe jingle{"jingle_005.mp3", 1.9, false, 0.85, kEffectRate, {}};
    // C5, E5, G5 and C6, used one by one here and together in the chord below.
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        jingle.tones.push_back({Wave::Triangle, midiHz(arpeggio[i]), midiHz(arpeggio[i]), 0.12 * i, 0.2, 0.003, 0.1, 0.8});
    }
    // The last arpeggio note sounds from 0.36 to 0.56, so a chord at 0.52 leaves no gap. Its
    // longest notes end at 1.87, just inside the 1.9 s.
    for (int note : arpeggio) {
        jingle.tones.push_back({Wave::Triangle, midiHz(note), midiHz(note), 0.52, 1.35, 0.004, 0.5, 0.5});
        jingle.tones.push_back({Wave::Sine, midiHz(note + 12), midiHz(note + 12), 0.52, 0.9, 0.004, 0.3, 0.15});
    }
    jingle.tones.push_back({Wave::Square, midiHz(48), midiHz(48), 0.52, 1.3, 0.004, 0.45, 0.35, 0.08});
    effects.push_back(jingle);
    // Endurance over: a slow falling line, a sad sting.
    SoundRecipe sting{"st010b.mp3", 2.3, false, 0.8, kEffectRate, {}};
    // Four notes, each a semitone below the one before.
    const int fall[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.3 s apart and last 0.32, so they join. The last is held until 0.9 + 1.3 =
        // 2.2 of the 2.3 s.
        const double length = i == 3 ? 1.3 : 0.32;
        // Only the final note bends, down to 0.97 of its pitch, about half a semitone.
        sting.tones.push_back({Wave::Triangle, midiHz(fall[i]), midiHz(fall[i]) * (i == 3 ? 0.97 : 1.0), 0.3 * i, length,
                               0.01, i == 3 ? 0.6 : 0.2, 0.9});
        // A second voice an octave lower, which holds its pitch throughout.
        sting.tones.push_back({Wave::Sine, midiHz(fall[i] - 12), midiHz(fall[i] - 12), 0.3 * i, length, 0.01, 0.4, 0.5});
    }
    effects.push_back(sting);
    for (int step = 1; step <= 5; ++step) effects.push_back(hit(step));
    return effects;
}

}  // namespace

// Note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

const SoundRecipe* findEffect(const std::string& name) {
    static const std::vector<SoundRecipe> effects = makeEffects();
    for (const SoundRecipe& r : effects) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace contentgen
