/*
 * Flips the music and sound settings kept in uiData and brings the sound managers and button
 * pictures into line with them. Each toggle stores the new value first, because modifyBtPic()
 * takes no argument and reads both settings back.
 */
#include "shell/ui/SoundSwitchDialog.h"

#include "shell/player/uiData.h"
#include "shell/sound/MusicHelper.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int kMusicButton = 1;
constexpr int kSoundButton = 2;

}  // namespace

void SoundSwitchDialog::toggleMusic() {
    uiData::setMusic(!uiData::getMusic());
    modifyBtPic();
}

void SoundSwitchDialog::toggleSound() {
    uiData::setSound(!uiData::getSound());
    modifyBtPic();
}

void SoundSwitchDialog::modifyBtPic() {
    const bool music = uiData::getMusic();
    // MusicHelper is told only when music is on; SoundManager gets the setting either way.
    if (music) MusicHelper::shared().setm_bPlayMusic(true);
    SoundManager::getInstance().setMusicCanPlay(music);
    button(kMusicButton).setNormalPicture(music ? "res/ui_set/bt_music_on.png" : "res/ui_set/bt_music_off.png");

    const bool sound = uiData::getSound();
    SoundManager::getInstance().setSoundCanPlay(sound);
    button(kSoundButton).setNormalPicture(sound ? "res/ui_set/bt_sound_on.png" : "res/ui_set/bt_sound_off.png");
}
