// A sound as the synthesiser takes it: instruments, and the notes that they play. Times are in seconds, and pitches in
// semitones with middle C at 60.
#pragma once

#include <vector>

namespace content::sound {

inline constexpr int kSampleRate = 44100;  // The mixer's own, so that nothing is resampled.

// One ingredient of a timbre: a sine, or a band of noise. Both follow the note's pitch.
struct Partial {
    double ratio = 1;  // Times the note's frequency.
    double level = 1;
    double life = 1;   // Times the instrument's decay.
    double width = 0;  // Of the noise, as a share of its frequency; 0 for a sine.
};

struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.004;
    double decay = 0;    // To fall by 60 dB. With none, a note holds for its length.
    double release = 0;  // To fall by 60 dB once the note is over. With none, it rings on.
    double bend = 0;     // Semitones that a note starts away from its pitch.
    double bendTime = 0.03;
    double vibrato = 0;  // Semitones.
    double tremolo = 0;  // 0 to 1.
    double rate = 5;     // Of both, in Hz.
};

struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;  // It glides there over its length.
    double gain = 0;      // dB.
};

struct Track {
    Instrument instrument;
    double pan = 0;  // -1 (left) to 1. A score with any panned track is stereo.
    std::vector<Note> notes;
};

struct Score {
    std::vector<Track> tracks;
    double loudness = -14;  // dB below full scale, of the loudest tenth of a second.
    double reverb = 0.12;
    double room = 0.7;      // For the reverb to fall by 60 dB.
    double lowpass = 9000;  // Hz.
    double loopLength = 0;  // What sounds beyond it is wrapped round to the start. 0 for a sound that plays once.
};

}  // namespace content::sound
