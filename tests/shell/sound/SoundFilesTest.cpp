// The sounds as they were built, after encoding.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/audio/Audio.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/Support.h"
#include "tools/content/sound/Codec.h"

using namespace content::sound;

namespace {

constexpr MusicKind kMusic[] = {MusicKind::Home, MusicKind::Level, MusicKind::FoxLevel};

std::vector<std::string_view> allEffects() {
    std::vector<std::string_view> files = {"sound/click.mp3", "sound/relivetime.mp3", "sounds/reback.mp3",
                                           "sounds/wrong.mp3"};
    // Walks the ids from 0 until one has no file, so ids must follow each other without a gap or
    // the later effects go unchecked. The four files above are listed by name.
    for (SoundEffect effect{}; !fileOf(effect).empty(); effect = effect + 1) files.push_back(fileOf(effect));
    return files;
}

Channels load(std::string_view file) {
    return decode(test::resourceRoot() / "res" / file);
}

// Mean power relative to full scale: a constant 0.5 has a mean square of 0.25, which is about -6
// dB. Pure silence gives minus infinity.
double decibels(std::span<const float> samples) {
    return 10 * std::log10(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

// Slides a window of a tenth of a second forward by half its length and keeps the loudest. A sound
// shorter than the window is measured whole.
std::span<const float> loudestPart(const Samples& samples) {
    const size_t size = std::min(samples.size(), toSamples(0.1));
    std::span loudest(samples.data(), size);
    for (size_t start = 0; start + size <= samples.size(); start += size / 2) {
        loudest = std::ranges::max(loudest, std::span(&samples[start], size), {}, decibels);
    }
    return loudest;
}

// The peaks leave headroom below full scale, both ends lie near zero so that starting and stopping
// does not click, and the mean near zero rules out a constant offset. The loudest part must lie
// between -29 and -9 dB.
void expectClean(const Samples& samples) {
    EXPECT_LT(std::ranges::max(samples), 0.95f);
    EXPECT_GT(std::ranges::min(samples), -0.95f);
    EXPECT_NEAR(samples.front(), 0, 0.01);
    EXPECT_NEAR(samples.back(), 0, 0.01);
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.002);
    EXPECT_NEAR(decibels(loudestPart(samples)), -19, 10);
}

TEST(SoundFiles, TheEnginePlaysThemAll) {
    ASSERT_TRUE(engine::audio::openDevice());
    for (const std::string_view file : allEffects()) {
        EXPECT_NE(engine::audio::play(file), engine::audio::kFailed) << file;
        // Stops each effect before the next one starts, so they do not pile up.
        engine::audio::stopAll();
    }
    for (const MusicKind kind : kMusic) EXPECT_NE(engine::audio::stream(fileOf(kind), true), engine::audio::kFailed);
    engine::audio::closeDevice();
}

TEST(SoundFiles, EffectsAreShortAndClean) {
    for (const std::string_view file : allEffects()) {
        SCOPED_TRACE(file);
        const Samples samples = load(file).at(0);
        expectClean(samples);
        EXPECT_LT(samples.size(), toSamples(3));
    }
}

TEST(SoundFiles, PopsRiseInPitch) {
    int lower = 0;
    for (SoundEffect pop = SoundEffect::Pop0; pop <= SoundEffect::Pop10; pop = pop + 1) {
        const Samples samples = load(fileOf(pop)).at(0);
        int crossings = 0;
        // Counts sign changes over a tenth of a second, after skipping the first 40 ms. A 500 Hz
        // tone crosses zero about 100 times in that span, so more crossings mean a higher pitch.
        for (size_t i = toSamples(0.04); i < toSamples(0.14); ++i) crossings += samples.at(i - 1) * samples.at(i) < 0;
        EXPECT_GT(crossings, lower) << fileOf(pop);
        lower = crossings;
    }
}

TEST(SoundFiles, MusicIsLongQuietAndLoopsWithoutAGap) {
    for (const MusicKind kind : kMusic) {
        SCOPED_TRACE(fileOf(kind));
        for (const Samples& samples : load(fileOf(kind))) {
            expectClean(samples);
            EXPECT_GT(samples.size(), toSamples(45));
            EXPECT_LT(decibels(samples), -22);
            // The first and last 20 ms must carry sound, or the loop would have an audible hole.
            // The ends may still touch zero, as expectClean requires of the outermost samples.
            EXPECT_GT(decibels(std::span(samples).first(toSamples(0.02))), -60);
            EXPECT_GT(decibels(std::span(samples).last(toSamples(0.02))), -60);
        }
    }
}

}  // namespace
