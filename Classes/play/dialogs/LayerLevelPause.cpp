#include "play/dialogs/LayerLevelPause.h"

#include "play/dialogs/LayerExitLevel.h"
#include "shell/player/uiData.h"
#include "shell/sound/MusicHelper.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

namespace {

constexpr int kMusicButton = 1;
constexpr int kSoundButton = 2;

}  // namespace

bool LayerLevelPause::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_level_pause.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { close(); }, [this] { toggleMusic(); }, [this] { toggleSound(); },
                            [this] { ShowExitGame(); }});
    modifyBtPic();
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerLevelPause::toggleMusic() {
    uiData::setMusic(!uiData::getMusic());
    modifyBtPic();
}

void LayerLevelPause::toggleSound() {
    uiData::setSound(!uiData::getSound());
    modifyBtPic();
}

void LayerLevelPause::modifyBtPic() {
    const bool music = uiData::getMusic();
    if (music) MusicHelper::shared().setm_bPlayMusic(true);
    SoundManager::getInstance().setMusicCanPlay(music);
    button(kMusicButton).setNormalPicture(music ? "res/ui_set/bt_music_on.png" : "res/ui_set/bt_music_off.png");

    const bool sound = uiData::getSound();
    SoundManager::getInstance().setSoundCanPlay(sound);
    button(kSoundButton).setNormalPicture(sound ? "res/ui_set/bt_sound_on.png" : "res/ui_set/bt_sound_off.png");
}

void LayerLevelPause::ShowExitGame() {
    close([this] { openDialog<LayerExitLevel>(*getParent()); });
}
