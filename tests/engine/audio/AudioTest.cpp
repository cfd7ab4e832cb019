/*
 * Checks what the audio functions promise about ids, volumes, pausing and limits, with small wave
 * files written before each test. The tests of Audio run twice, with a device opened and without,
 * and must see the same states both times; those of AudioDevice run with a device. Several checks
 * use an id after its sound has stopped, since it must not act on another sound.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <thread>

#include "tests/support/Support.h"

using namespace engine;
using audio::State;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Mono, 8 bits, 8000 samples a second.
void writeWave(std::string_view name, uint32_t samples) {
    // Gives the value's four bytes in memory order, which on a little-endian machine is what a
    // wave file wants. 0x10001 packs two 16-bit fields, format 1 and one channel; 0x80001 packs 1
    // byte per sample and 8 bits. The size is 36 + samples because the first 8 of the 44 header
    // bytes are not counted.
    const auto number = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    test::writeResource(name, "RIFF" + number(36 + samples) + "WAVEfmt " + number(16) + number(0x10001) + number(8000) +
                                  number(8000) + number(0x80001) + "data" + number(samples) +
                                  std::string(samples, '\x80'));
}

class AudioDevice : public testing::Test {
protected:
    void SetUp() override {
        // 80 samples at 8000 a second last 10 ms, and the long file lasts a minute.
        writeWave("blip.wav", 80);
        writeWave("long.wav", 8000 * 60);
        if (hasDevice()) {
            ASSERT_TRUE(audio::openDevice());
        }
    }
    void TearDown() override { audio::closeDevice(); }
    virtual bool hasDevice() const { return true; }
};

// The same promises hold with a device and without.
class Audio : public AudioDevice, public testing::WithParamInterface<bool> {
    bool hasDevice() const override { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(SilentOrNot, Audio, testing::Bool());

TEST_P(Audio, EachIdHasItsOwnVolumeAndState) {
    const audio::Id first = audio::play("blip.wav", true, 0.25f);
    const audio::Id second = audio::play("blip.wav", true, 7);
    EXPECT_GE(first, 1);
    // Ids that belong to no sound must be ignored and leave the two sounds as they are.
    for (const audio::Id unknown : {audio::kFailed, 0, second + 1}) {
        audio::stop(unknown);
        audio::pause(unknown);
        audio::setVolume(unknown, 0);
    }
    EXPECT_EQ(audio::getVolume(first), 0.25f);
    EXPECT_EQ(audio::getVolume(second), 1);

    audio::stop(first);
    EXPECT_EQ(audio::getState(first), State::Stopped);
    EXPECT_EQ(audio::getState(second), State::Playing);
    audio::uncache("blip.wav");
    EXPECT_EQ(audio::getState(second), State::Stopped);
}

TEST_P(Audio, ResumingAllLeavesWhatWasPausedById) {
    const audio::Id held = audio::stream("long.wav", true);
    const audio::Id running = audio::play("blip.wav", true);
    // Paused by id before pauseAll, so it stays paused after resumeAll. A resume by id while
    // pauseAll holds does not start the sound yet, but it plays after resumeAll.
    audio::pause(held);
    audio::pauseAll();
    audio::resume(running);
    EXPECT_EQ(audio::getState(running), State::Paused);
    audio::resumeAll();
    EXPECT_EQ(audio::getState(running), State::Playing);
    EXPECT_EQ(audio::getState(held), State::Paused);
}

TEST_P(Audio, AStreamReplacesTheOneBefore) {
    const audio::Id old = audio::stream("long.wav", true);
    audio::pause(old);
    const audio::Id effect = audio::play("blip.wav", true);
    const audio::Id current = audio::stream("long.wav", true);
    // old ended when current began; its id must not stop the new stream.
    audio::stop(old);
    EXPECT_EQ(audio::getState(current), State::Playing);
    audio::stopStream();
    EXPECT_EQ(audio::getState(current), State::Stopped);
    EXPECT_EQ(audio::getState(effect), State::Playing);
}

TEST_P(Audio, AProfileBoundsItsPlaysTogether) {
    const audio::Profile birds{.name = "birds", .maxInstances = 2};
    const audio::Id first = audio::play("blip.wav", true, 1, 0, &birds);
    EXPECT_NE(audio::stream("long.wav", true, 1, &birds), audio::kFailed);
    // The play and the stream share the profile's two places, so a third is refused until first is
    // stopped.
    EXPECT_EQ(audio::play("blip.wav", true, 1, 0, &birds), audio::kFailed);
    EXPECT_NE(audio::play("blip.wav", true), audio::kFailed) << "a play without it does not count";
    audio::stop(first);
    EXPECT_NE(audio::play("blip.wav", true, 1, 0, &birds), audio::kFailed);

    const audio::Profile spaced{.name = "spaced", .minDelay = 3600};
    const audio::Profile quick{.name = "quick", .minDelay = 0.01};
    for (const audio::Profile* profile : {&spaced, &quick}) EXPECT_NE(audio::play("blip.wav", true, 1, 0, profile), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(audio::play("blip.wav", true, 1, 0, &spaced), audio::kFailed);
    EXPECT_NE(audio::play("blip.wav", true, 1, 0, &quick), audio::kFailed);
}

TEST_P(Audio, AMissingFileIsAContentError) {
    EXPECT_EQ(audio::play("absent.mp3"), audio::kFailed);
    EXPECT_EQ(audio::stream("gone.mp3", true), audio::kFailed);
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("absent.mp3"), HasSubstr("gone.mp3")));
}

TEST_P(Audio, TheIdOfAFinishedSoundCannotReachALaterOne) {
    const audio::Id finished = audio::play("blip.wav");
    while (audio::getState(finished) != State::Stopped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The first sound is over and its place may be in use again, so its old id must not reach this
    // one.
    const audio::Id later = audio::play("blip.wav", true);
    audio::stop(finished);
    EXPECT_EQ(audio::getState(later), State::Playing);
}

TEST_F(AudioDevice, ADamagedFileIsAContentError) {
    test::writeResource("noise.ogg", "OggS and nothing of use");
    writeWave("empty.wav", 0);
    EXPECT_EQ(audio::play("noise.ogg"), audio::kFailed);
    EXPECT_EQ(audio::stream("noise.ogg", true), audio::kFailed);
    EXPECT_EQ(audio::play("empty.wav", true), audio::kFailed);
    EXPECT_THAT(test::takeContentErrors(), ElementsAre(HasSubstr("noise"), HasSubstr("noise"), HasSubstr("empty")));
}

TEST_F(AudioDevice, InAFloodTheOldestOneShotsGiveWay) {
    const audio::Id loop = audio::play("blip.wav", true);
    std::vector<audio::Id> flood;
    // They last a minute, so none ends by itself during the test. Room has to come from the oldest
    // one-shots; loop is older than them all but is spared because it repeats.
    for (int i = 0; i < 200; ++i) flood.push_back(audio::play("long.wav"));
    EXPECT_EQ(audio::getState(loop), State::Playing);
    EXPECT_EQ(audio::getState(flood.front()), State::Stopped);
    EXPECT_EQ(audio::getState(flood.back()), State::Playing);
}

}  // namespace
