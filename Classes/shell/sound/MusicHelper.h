// Plays the few sounds that are named by their path, at full volume.
#pragma once

#include <string_view>

#include "engine/audio/Audio.h"

class MusicHelper {
public:
    static MusicHelper& shared();

    // Plays nothing while the player has sound switched off.
    engine::audio::Id playEffect(std::string_view path, bool loop = false);
    // The click of the buttons that do not go through the common button sound.
    void playClick() { playEffect("sound/click.mp3"); }
    void stopEffect(engine::audio::Id id) { engine::audio::stop(id); }

    // Stops the music that this helper plays itself, and it plays none. The music that SoundManager plays is not its
    // to stop: the home music goes on through the loading scene, until the level puts its own in its place.
    void stopMusic(bool /*release*/ = true) {}

    void setm_bPlayMusic(bool on) { m_bPlayMusic = on; }

private:
    bool m_bPlayMusic = true;
};
