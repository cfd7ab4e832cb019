/*
 * Renders a score by adding up partials: each partial of each note is a sine or a noise band of
 * its own, written into its track's mono buffer, which `perform` then pans into the mix. Pitch and
 * envelope are worked out once for a block of samples, and the level runs in a straight line
 * between blocks. The noise seed starts at 0 and is passed on through the tracks, so a score
 * sounds the same on each run while its noise partials differ from one another.
 */
#include "tools/content/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace content::sound {
namespace {

using std::numbers::pi;

constexpr size_t kBlock = 32;  // Samples between updates of pitch and envelope.
// About 0.73 ms.
constexpr double kBlockSeconds = double{kBlock} / kSampleRate;
constexpr double kHighestFrequency = 14000;
// As a share of the partial's own gain: 80 dB below it.
constexpr double kInaudible = 1e-4;

class Sine {
public:
    // The angle to turn by for each sample: 441 Hz is a hundredth of a circle, 3.6 degrees.
    // `phase_` is kept, so retuning between blocks makes no jump.
    void tune(double frequency) { turn_ = std::polar(1.0, 2 * pi * frequency / kSampleRate); }
    double next() { return (phase_ *= turn_).imag(); }

private:
    std::complex<double> phase_ = 1;
    // Zero until `tune` is called. A `next` before that would collapse `phase_` to 0 for good.
    std::complex<double> turn_;
};

// White noise through a state-variable band-pass, about as strong as a sine whatever its band.
class NoiseBand {
public:
    NoiseBand(double width, uint32_t seed) : width_(width), random_(seed) {}

    void tune(double frequency) {
        slope_ = std::tan(pi * frequency / kSampleRate);
        feedback_ = 1 / (1 + slope_ * (slope_ + width_));
        // The power that the filter lets through grows with `slope_` and shrinks with `width_`;
        // this evens it out.
        strength_ = std::sqrt(1.5 * width_ / slope_);
    }

    double next() {
        // The unsigned product wraps at 32 bits, and the signed cast below spreads it over about
        // -1 to 1.
        random_ = random_ * 1664525 + 1013904223;
        const double white = static_cast<int32_t>(random_) / double{INT32_MAX};
        const double band = (band_ + slope_ * (white - low_)) * feedback_;
        band_ = 2 * band - band_;
        low_ += 2 * slope_ * band;
        // The band's upper skirt would hiss.
        smooth_ += (band - smooth_) * std::min(1.0, 3 * slope_);
        return smooth_ * strength_;
    }

private:
    double width_;
    uint32_t random_;
    double slope_ = 0, feedback_ = 0, strength_ = 0;
    double band_ = 0, low_ = 0, smooth_ = 0;
};

double frequencyAt(const Instrument& instrument, const Note& note, double time) {
    // Past its length a note stays at `endPitch` while it rings. Halfway from 60 to 72 the pitch
    // is 66, about 370 Hz.
    const double pitch = std::lerp(note.pitch, note.endPitch, std::min(1.0, time / note.length)) +
                         instrument.bend * std::exp(-time / instrument.bendTime) +
                         instrument.vibrato * std::sin(2 * pi * instrument.rate * time);
    return 440 * std::exp2((pitch - 69) / 12);
}

double envelopeAt(const Instrument& instrument, const Note& note, double life, double time) {
    double level = time < instrument.attack ? (1 - std::cos(pi * time / instrument.attack)) / 2 : 1;
    // The decay starts when the attack is over. With a decay of 2 and a life of 0.5, the partial
    // is 60 dB down one second later.
    if (instrument.decay > 0) level *= decayed(std::max(0.0, time - instrument.attack), instrument.decay * life);
    if (instrument.release > 0) level *= decayed(std::max(0.0, time - note.length), instrument.release);
    return level * (1 - instrument.tremolo * (1 - std::cos(2 * pi * instrument.rate * time)) / 2);
}

// Until the note is 72 dB down.
double ringTime(const Instrument& instrument, const Note& note, double life) {
    constexpr double kMargin = 1.2;
    const double faded = instrument.attack + instrument.decay * life * kMargin;
    const double released = note.length + instrument.release * kMargin;
    // Without a decay only the release ends the note; without a release its length does not
    // matter. With both, whichever fades first decides.
    if (instrument.decay <= 0) return released;
    return instrument.release > 0 ? std::min(faded, released) : faded;
}

void addPartial(auto source, const Instrument& instrument, const Note& note, const Partial& partial, Samples& out) {
    const size_t start = toSamples(note.start);
    const size_t blocks = toSamples(ringTime(instrument, note, partial.life)) / kBlock + 1;
    out.resize(std::max(out.size(), start + blocks * kBlock));
    const double gain = partial.level * fromDecibels(note.gain);
    double level = 0;
    for (size_t block = 0; block < blocks; ++block) {
        // The end of the block, where the ramp arrives at its target.
        const double time = (block + 1) * kBlockSeconds;
        const double frequency = frequencyAt(instrument, note, time) * partial.ratio;
        // The last block always aims at 0, so that the note does not end in a click. A partial
        // that glides too high fades out in the same way.
        const bool heard = frequency < kHighestFrequency && block + 1 < blocks;
        const double target = heard ? gain * envelopeAt(instrument, note, partial.life, time) : 0;
        // Nothing is written and the source stands still, which saves time on long tails.
        if (std::max(level, target) < kInaudible * gain) continue;
        // A block that fades out because the pitch is too high is still played, so the tuning is
        // capped.
        source.tune(std::min(frequency, kHighestFrequency));
        const double change = (target - level) / kBlock;
        for (size_t i = 0; i < kBlock; ++i, level += change) {
            out[start + block * kBlock + i] += static_cast<float>(level * source.next());
        }
    }
}

Samples playTrack(const Track& track, uint32_t& seed) {
    Samples out;
    for (const Note& note : track.notes) {
        for (const Partial& partial : track.instrument.partials) {
            if (partial.width > 0) {
                addPartial(NoiseBand(partial.width, seed += 0x9e3779b9), track.instrument, note, partial, out);
            } else {
                addPartial(Sine(), track.instrument, note, partial, out);
            }
        }
    }
    return out;
}

}  // namespace

Channels perform(const Score& score) {
    const bool stereo = std::ranges::any_of(score.tracks, [](const Track& track) { return track.pan != 0; });
    Channels mix(stereo ? 2 : 1);
    uint32_t seed = 0;
    for (const Track& track : score.tracks) {
        const Samples played = playTrack(track, seed);
        for (size_t side = 0; side < mix.size(); ++side) {
            // The squares of the two gains add up to 2, so the power is the same at every pan: 1
            // and 1 in the middle, 1.41 and 0 at the far left. In mono every pan is 0 and the gain
            // is 1.
            const auto gain = static_cast<float>(std::sqrt(1 + (side == 0 ? -track.pan : track.pan)));
            mix[side].resize(std::max(mix[side].size(), played.size()));
            for (size_t i = 0; i < played.size(); ++i) mix[side][i] += played[i] * gain;
        }
    }
    return mix;
}

size_t toSamples(double seconds) {
    // `seconds` must not be negative, or the cast would wrap to a huge count.
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double decayed(double elapsed, double decay) {
    // `decay` must be above 0. When `elapsed` equals it, the result is 0.001, which is -60 dB.
    return std::exp(-3 * std::numbers::ln10 * elapsed / decay);
}

}  // namespace content::sound
