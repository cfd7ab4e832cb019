// The framework's audio manager: the music and effect switches, their volumes, and the plays that they apply to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "zelCore/SingletonT.h"

namespace cc {

class SoundManager : public SingletonT<SoundManager> {
public:
    using Id = engine::audio::Id;

    SoundManager();

    // `factor` scales the effect volume. With sound off a one-shot is dropped, and a loop waits to be switched on.
    // A file loops only once at a time. A profile, if one is given, may refuse the play.
    Id playSound(std::string_view path, bool loop = false, float factor = 1,
                 const engine::audio::Profile* profile = nullptr);
    // Plays an entry of the editor's sound list.
    Id playSound(int index, bool loop);
    void setLoopSoundStop(std::string_view path);
    void setSoundStop(Id id) { engine::audio::stop(id); }
    void setAllSoundStop() { engine::audio::stopAll(); }

    // Without `restart`, the music that is current just carries on. With music off it plays unheard.
    void playMusic(std::string_view path, bool loop, float factor = 1, const engine::audio::Profile* profile = nullptr,
                   bool restart = true);
    void setMusicStop() { engine::audio::stop(musicId_); }
    void setMusicPause();
    void setMusicResume();

    bool isMusicCanPlay() const { return musicOn; }
    void setMusicCanPlay(bool on);
    bool isSoundCanPlay() const { return soundOn; }
    // Reaches the loops at once; one-shots play to their end.
    void setSoundCanPlay(bool on);

    // A volume can be changed only while its switch is on.
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume; }

    void preloadSound(std::string_view path);
    void preloadMusic(std::string_view path) { preloadSound(path); }
    void unloadEffect(std::string_view path) { engine::audio::uncache(path); }
    void pauseAll() { engine::audio::pauseAll(); }
    void resumeAll() { engine::audio::resumeAll(); }

    // For the editor's sounds: the list that playSound(index) reads, and a limit on the plays of a file in one frame.
    void addEditorSound(std::string_view name);
    void setFrameLimitEnabled(bool enabled) { frameLimitEnabled_ = enabled; }

    void update(float dt);

private:
    static constexpr int kPlaysPerFrame = 5;

    bool admitPlay(std::string_view path);

    std::vector<std::string> editorSounds_;
    bool soundOn = true;
    bool musicOn = true;
    float musicVolume = 0.3f;
    float soundVolume = 0.3f;
    Id musicId_ = 0;
    // The current music, as it was asked for.
    std::string musicPath_;
    bool musicLoop_ = false;
    int musicFactor_ = 0;  // Whole numbers only, as the editor's data keeps it.
    std::optional<engine::audio::Profile> musicProfile_;
    std::map<std::string, Id, std::less<>> loops_;
    std::map<std::string, int, std::less<>> playsThisFrame_;
    bool frameLimitEnabled_ = false;
};

}  // namespace cc
