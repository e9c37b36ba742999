#include "content/gen/MusicScore.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace contentgen {
namespace {

constexpr int kMusicRate = 64;  // kbit/s

// One track: a chord and eight melody steps per bar ("-" holds the note before). Every track is a
// loop: what rings past its end wraps to its start, so it repeats without a seam.
struct Score {
    const char* name;
    double bpm;
    bool drums;
    Wave lead;
    const char* chords;  // one chord per bar: "C G Am F"
    const char* melody;  // eight steps per bar: note names ("E5", "Bb4") or "-"
};

const Score kScores[] = {
    {"tw004.mp3", 120, true, Wave::Triangle, "C G Am F C G F G Am F C G",
     "E5 - G5 - C6 - G5 -   D5 - G5 - B5 - G5 -   C5 E5 A5 - G5 - E5 -   F5 - A5 - C6 - A5 G5 "
     "E5 G5 C6 - B5 - G5 -  D5 - B4 - D5 - G5 -   A5 - G5 - F5 - E5 -    D5 - - - G4 - - - "
     "A4 C5 E5 - A5 - E5 -  F5 - E5 - D5 - C5 -   E5 - G5 - E5 - C5 -    D5 - - - B4 - D5 -"},
    {"nv_sr.mp3", 96, false, Wave::Sine, "F C Dm Bb F C Bb C F F",
     "A5 - - - C6 - - -  G5 - - - E5 - - -  F5 - - - A5 - D6 -  C6 - - - A5 - - -  A5 - C6 - F6 - - - "
     "E6 - D6 - C6 - - -  D6 - C6 - A5 - - -  G5 - - - - - - -  A5 - C6 - A5 - G5 -  F5 - - - - - - -"},
};

// "C5" -> 72, "Bb4" -> 70; -1 when the text is no note.
int noteNumber(const std::string& text) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return -1;
    int note = kSteps[text[0] - 'A'];
    size_t i = 1;
    if (i < text.size() && text[i] == 'b') --note, ++i;
    if (i < text.size() && text[i] == '#') ++note, ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    return note + 12 * (text[i] - '0' + 1);
}

std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> result;
    for (std::string w; in >> w;) result.push_back(w);
    return result;
}

// A chord name as the three notes of its triad in octave 4 ("Am" -> A4 C5 E5).
std::vector<int> triad(const std::string& chord) {
    const bool minor = chord.back() == 'm';
    const int root = noteNumber(chord.substr(0, minor ? chord.size() - 1 : chord.size()) + "4");
    return {root, root + (minor ? 3 : 4), root + 7};
}

void addDrums(SoundRecipe& r, double bar, double beat) {
    for (int b = 0; b < 4; ++b) {
        const double t = bar + b * beat;
        if (b % 2 == 0) {
            r.tones.push_back({Wave::Sine, 130, 45, t, 0.16, 0.002, 0.05, 0.9});
        } else {
            r.tones.push_back({Wave::Noise, 1, 1, t, 0.14, 0.001, 0.04, 0.35, 0.45});
            r.tones.push_back({Wave::Sine, 210, 160, t, 0.08, 0.001, 0.03, 0.25});
        }
        for (int half = 0; half < 2; ++half) {
            r.tones.push_back({Wave::Noise, 1, 1, t + half * beat / 2, 0.04, 0.001, 0.012, 0.12, 0.9});
        }
    }
}

SoundRecipe compose(const Score& s) {
    const std::vector<std::string> chords = words(s.chords);
    const std::vector<std::string> steps = words(s.melody);
    const double beat = 60.0 / s.bpm, eighth = beat / 2, barLength = 4 * beat;
    SoundRecipe r{s.name, chords.size() * barLength, true, 0.85, kMusicRate, {}};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const double t = bar * barLength;
        const std::vector<int> notes = triad(chords[bar]);
        r.tones.push_back({Wave::Triangle, midiHz(notes[0] - 24), midiHz(notes[0] - 24), t, 2 * beat, 0.005, 0.5, 0.55});
        r.tones.push_back({Wave::Triangle, midiHz(notes[2] - 24), midiHz(notes[2] - 24), t + 2 * beat, 2 * beat, 0.005,
                           0.5, 0.5});
        if (s.drums) {
            addDrums(r, t, beat);
            for (int b = 0; b < 4; ++b) {
                for (int n : notes) {
                    r.tones.push_back({Wave::Square, midiHz(n), midiHz(n), t + b * beat + eighth, eighth, 0.004, 0.08,
                                       0.09, 0.12});
                }
            }
        } else {
            for (int n : notes) r.tones.push_back({Wave::Triangle, midiHz(n), midiHz(n), t, barLength, 0.3, 0, 0.12});
        }
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const int note = noteNumber(steps[i]);
        if (note < 0) continue;
        size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        const double length = held * eighth;
        r.tones.push_back({s.lead, midiHz(note), midiHz(note), i * eighth, length, 0.005, 0.3 + 0.1 * held, 0.45});
        if (s.lead == Wave::Sine) {  // a bell: the octave above, fading faster
            r.tones.push_back({Wave::Sine, midiHz(note + 12), midiHz(note + 12), i * eighth, length, 0.003, 0.15, 0.15});
        }
    }
    return r;
}

}  // namespace

const SoundRecipe* findMusic(const std::string& name) {
    static const std::vector<SoundRecipe> tracks = [] {
        std::vector<SoundRecipe> all;
        for (const Score& s : kScores) all.push_back(compose(s));
        return all;
    }();
    for (const SoundRecipe& r : tracks) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace contentgen
