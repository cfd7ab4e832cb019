/*
 * Finishes a dry performance: each channel gets a short lead-in, reverb and filters, and a loop
 * has its tail folded back onto its start. Then one gain is set for all channels together, and
 * finally they're cut to a common length and faded at the edges. The order matters, because the
 * reverb lengthens the sound, folding changes its level, and the cut compares against a fixed
 * level that only means something after the gain.
 */
#include "tools/content/sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::sound {
namespace {

constexpr double kCeiling = -2;      // dB. The encoders overshoot a little.
constexpr double kSilence = -56;     // dB. A tail is cut where it stays below this.
constexpr double kRumble = 35;       // Hz.
constexpr double kWeakBass = 150;    // Hz. What is lower counts for less in loudness, as it does for the ear.
constexpr double kLeadIn = 0.004;    // Seconds of silence, in which an encoder's pre-echo can rise.
constexpr double kFadeOut = 0.02;    // Seconds.
constexpr double kLoopFade = 0.003;  // Seconds. A decoder is inexact at a file's edges.
// Seconds.
constexpr double kLoudnessWindow = 0.1;
// Added to a filter's input so that in silence its state settles here, not among the denormal
// numbers, which many processors handle slowly.
constexpr float kNoDenormals = 1e-15f;

// Moves its state a fixed share of the way to each sample: with a share of 0.5, a step from 0 to 1
// gives 0.5, 0.75, 0.875. It remembers what it has heard, so each channel and pass needs a new
// one.
class LowPass {
public:
    explicit LowPass(double frequency)
        : share_(static_cast<float>(1 - std::exp(-2 * std::numbers::pi * frequency / kSampleRate))) {}
    float operator()(float sample) { return state_ += (sample + kNoDenormals - state_) * share_; }

private:
    float share_;
    float state_ = 0;
};

// Two filters in a row, for a slope twice as steep as that of one.
void cutAbove(Samples& samples, double frequency) {
    LowPass first(frequency), second(frequency);
    for (float& sample : samples) sample = second(first(sample));
}

// Takes away what a low-pass lets through, leaving the rest.
void cutBelow(Samples& samples, double frequency) {
    LowPass low(frequency);
    for (float& sample : samples) sample -= low(sample);
}

// Damped echoes side by side, smeared by all-pass filters. Each side has its own delays, which gives width.
void addReverb(Samples& samples, const Score& score, size_t side) {
    // In samples. The lengths share no common factor, which keeps the echoes from falling together
    // at regular intervals.
    constexpr size_t kEchoes[] = {1009, 1163, 1289, 1433, 1571, 1699, 1847, 1993};
    constexpr size_t kSmears[] = {587, 373, 131};
    constexpr size_t kSpread = 29;
    constexpr double kDamping = 4500;  // Hz.
    constexpr float kSmear = 0.6f;

    // Makes room for the reverb to ring on after the last dry sample.
    samples.resize(samples.size() + toSamples(score.room));
    Samples wet(samples.size()), line(samples.size());
    for (size_t delay : kEchoes) {
        delay += side * kSpread;
        const auto feedback = static_cast<float>(decayed(static_cast<double>(delay) / kSampleRate, score.room));
        LowPass damp(kDamping);
        for (size_t i = 0; i < samples.size(); ++i) {
            // `line` holds the whole sound and isn't cleared between delays. Nothing stale is
            // heard, as the first `delay` samples read nothing and later ones read only what this
            // pass has written.
            const float echo = i < delay ? 0 : damp(line[i - delay]);
            // The echo has been through the damping filter before it's fed back, so high tones die
            // away faster with every round.
            line[i] = samples[i] + echo * feedback;
            wet[i] += echo;
        }
    }
    for (const size_t delay : kSmears) {
        for (size_t i = 0; i < wet.size(); ++i) {
            const float echo = i < delay ? 0 : line[i - delay];
            line[i] = wet[i] + echo * kSmear;
            // With the line above, this makes an all-pass: it spreads a click out in time but
            // keeps all frequencies equally strong. A click of 1 becomes -0.6, then 0.64, then
            // 0.384, and so on.
            wet[i] = echo - line[i] * kSmear;
        }
    }
    cutBelow(wet, 2 * kWeakBass);
    // Echoes that are unrelated add up in power, not in amplitude, hence the square root of their
    // number.
    const auto gain = static_cast<float>(score.reverb / std::sqrt(std::size(kEchoes)));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * gain;
}

void wrapRound(Samples& samples, size_t length) {
    // With a length of 100, sample 230 is added to sample 30, so what rings past the loop's end is
    // heard at its start, even over several rounds.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// The level of the loudest window, from a running sum of squares that gains the newest sample and
// drops the oldest. A sound shorter than the window is still divided by all of it, and so counts
// as quieter. Takes a copy, because the filter alters it.
double loudnessOf(Samples samples) {
    cutBelow(samples, kWeakBass);
    const size_t window = toSamples(kLoudnessWindow);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void setLoudness(Channels& channels, double decibels) {
    double loudness = 0;
    float peak = 0;
    for (const Samples& samples : channels) {
        loudness = std::max(loudness, loudnessOf(samples));
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    }
    // The smaller of the gain that reaches the loudness and the gain that brings the peak to the
    // ceiling. With loudness 0.1, peak 0.5, a target of 0.2 and a ceiling of 0.8, that's 1.6 and
    // not 2. All channels share it, which keeps their balance.
    const auto gain = static_cast<float>(std::min(fromDecibels(decibels) / loudness, fromDecibels(kCeiling) / peak));
    for (Samples& samples : channels) {
        for (float& sample : samples) sample *= gain;
    }
}

size_t audibleLength(const Channels& channels) {
    const double silence = fromDecibels(kSilence);
    size_t length = 0;
    for (const Samples& samples : channels) {
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [&](float s) { return std::abs(s) > silence; });
        // Counted from the front: a last audible sample at index 9 gives 10, and a silent channel
        // gives 0.
        length = std::max<size_t>(length, samples.rend() - last);
    }
    return length;
}

// Rises from 0: over 4 samples the factors are 0, 0.25, 0.5 and 0.75. Given a reverse iterator, it
// works inwards from the end and so fades out.
void fadeFrom(auto edge, size_t length) {
    for (size_t i = 0; i < length; ++i) *edge++ *= static_cast<float>(i) / length;
}

}  // namespace

Channels master(Channels channels, const Score& score) {
    const bool loops = score.loopLength > 0;
    for (size_t side = 0; side < channels.size(); ++side) {
        Samples& samples = channels[side];
        samples.insert(samples.begin(), toSamples(kLeadIn), 0);
        addReverb(samples, score, side);
        cutAbove(samples, score.lowpass);
        cutBelow(samples, kRumble);
        if (loops) wrapRound(samples, toSamples(score.loopLength));
    }
    setLoudness(channels, score.loudness);

    // A loop must keep its exact length to stay in time. Any other sound gets extra samples after
    // the last audible one, so that the fade-out falls on those.
    const size_t length = loops ? channels.front().size() : audibleLength(channels) + toSamples(kFadeOut);
    for (Samples& samples : channels) {
        samples.resize(length);
        // Shorter than the lead-in, so in a sound that doesn't loop it touches only silence.
        fadeFrom(samples.begin(), std::min(length, toSamples(kLoopFade)));
        fadeFrom(samples.rbegin(), std::min(length, toSamples(loops ? kLoopFade : kFadeOut)));
    }
    return channels;
}

}  // namespace content::sound
