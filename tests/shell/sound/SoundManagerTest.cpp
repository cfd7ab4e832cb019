#include "shell/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "shell/sound/MusicHelper.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"
#include "zelCore/SoundManager.h"

namespace audio = engine::audio;
using audio::State;
using testing::ElementsAre;

namespace {

class Sound : public testing::Test {
protected:
    Sound() {
        for (const auto file : {fileOf(SoundEffect::Click), fileOf(SoundEffect::ScoreRoll), fileOf(MusicKind::Home)}) {
            test::writeResource(file, "unheard");
        }
        // The callback holds a pointer to this fixture, so the destructor has to remove it before
        // the engine can outlive the object.
        audio::setObserver([this](audio::Id id, std::string_view file) {
            lastId = id;
            played.emplace_back(file);
        });
    }
    ~Sound() override { audio::setObserver({}); }

    static std::pair<State, float> status(audio::Id id) { return {audio::getState(id), audio::getVolume(id)}; }

    // Volume of a sound that plays with its switch on; a held one is paused and has its volume at
    // zero too.
    static constexpr std::pair kHeard{State::Playing, 0.3f};
    static constexpr std::pair kHeld{State::Paused, 0.0f};

    SoundManager& sounds = SoundManager::getInstance();
    cc::SoundManager& manager = cc::SoundManager::getInstance();
    audio::Id lastId = 0;
    std::vector<std::string> played;
};

TEST_F(Sound, OnlyKnownIdsPlay) {
    // Just one click comes out of these three ids. The others, the unknown loop and the unknown
    // music kind start nothing.
    for (const int id : {-1, 79, 99}) playSound(static_cast<SoundEffect>(id));
    EXPECT_EQ(sounds.playLoopSound(static_cast<SoundEffect>(99)), audio::kFailed);
    sounds.playMusic(static_cast<MusicKind>(3));
    EXPECT_THAT(played, ElementsAre("sounds/click.mp3"));
}

TEST_F(Sound, WithSoundOffOneShotsAreDroppedAndLoopsWait) {
    sounds.setSoundCanPlay(false);
    // Setting a volume while sound is off must not make anything audible, as the held loop below
    // shows.
    manager.setSoundVolume(1);
    EXPECT_EQ(sounds.playSound(SoundEffect::Click), audio::kFailed);
    EXPECT_EQ(MusicHelper::shared().playEffect("sounds/click.mp3"), audio::kFailed);
    // A loop still gets an id while sound is off, so it can be resumed when the switch comes back
    // on. A one-shot would be stale by then and is refused.
    const audio::Id roll = sounds.playLoopSound(SoundEffect::ScoreRoll);
    EXPECT_EQ(status(roll), kHeld);

    sounds.setSoundCanPlay(true);
    EXPECT_EQ(status(roll), kHeard);
    EXPECT_NE(MusicHelper::shared().playEffect("sounds/click.mp3"), audio::kFailed);
}

TEST_F(Sound, AnEffectLoopsOnceAtATime) {
    const audio::Id first = sounds.playLoopSound(SoundEffect::ScoreRoll);
    // Starting the same loop again replaces the running one, so stopping it by effect leaves none
    // behind.
    const audio::Id second = sounds.playLoopSound(SoundEffect::ScoreRoll);
    EXPECT_EQ(audio::getState(first), State::Stopped);
    EXPECT_EQ(status(second), kHeard);
    sounds.stopLoopSound(SoundEffect::ScoreRoll);
    EXPECT_EQ(audio::getState(second), State::Stopped);
}

TEST_F(Sound, MusicObeysItsSwitch) {
    sounds.setMusicCanPlay(false);
    sounds.playMusic(MusicKind::Home);
    sounds.setMusicPause();
    sounds.setMusicResume();
    // With its switch off, music goes on playing at volume zero, and neither pausing nor resuming
    // makes it heard.
    EXPECT_EQ(status(lastId), std::pair(State::Playing, 0.0f));

    sounds.setMusicCanPlay(true);
    EXPECT_EQ(status(lastId), kHeard);
    sounds.setMusicPause();
    // Turning on a switch must not undo a pause; that takes an explicit resume.
    sounds.setMusicCanPlay(true);
    EXPECT_EQ(status(lastId), kHeld);
    sounds.setMusicResume();
    EXPECT_EQ(status(lastId), kHeard);
}

TEST_F(Sound, MusicRestartsUnlessAskedNotTo) {
    sounds.playMusic(MusicKind::Home);
    sounds.playMusic(MusicKind::Home);
    manager.playMusic(fileOf(MusicKind::Home), true, 1, nullptr, /*restart=*/false);
    // Playing the same music twice starts it twice, while the third call, with restart off, leaves
    // the running one alone.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(Sound, AProfileMayRefuseAPlayOrTheMusic) {
    // The limit belongs to the profile and not to a file, so one looping click also keeps out a
    // different effect and the music.
    const engine::audio::Profile alone{.name = "alone", .maxInstances = 1};
    EXPECT_NE(manager.playSound(fileOf(SoundEffect::Click), true, 1, &alone), engine::audio::kFailed);
    EXPECT_EQ(manager.playSound(fileOf(SoundEffect::Popup), true, 1, &alone), engine::audio::kFailed);
    manager.playMusic(fileOf(MusicKind::Home), true, 1, &alone);
    EXPECT_EQ(played.size(), 1u);
}

// The dialogs that start a level call it, and the home music goes on until the level's own takes its place.
TEST_F(Sound, TheHelperStopsNoMusicButItsOwn) {
    sounds.playMusic(MusicKind::Home);
    MusicHelper::shared().stopMusic(true);
    EXPECT_EQ(status(lastId), kHeard);
}

TEST_F(Sound, TheFrameLimitCountsEachFrameAnew) {
    test::startScene();
    manager.setFrameLimitEnabled(true);
    // Of eight tries in a frame five get through, and the next frame allows five more, which makes
    // ten.
    for (const size_t expected : {5u, 10u}) {
        for (int i = 0; i < 8; ++i) playSound(SoundEffect::Click);
        EXPECT_EQ(played.size(), expected);
        test::runFrames(1);
    }
}

}  // namespace
