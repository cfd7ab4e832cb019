#include "screens/LayerLogo.h"

#include "bridge/HostBridge.h"
#include "engine/timeline/NodeFiles.h"
#include "online/Boards.h"
#include "screens/LayerHome.h"
#include "screens/LayerPrivacy.h"
#include "shell/RandomSource.h"
#include "shell/Tools.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr int kLogoFrames = 180;
// Once the logo is shown: the change of scene that brings it in lets go of the pictures that nothing holds.
constexpr int kPreloadFrame = 60;
constexpr int kPlayerIdCount = 99999;

}  // namespace

bool LayerLogo::init() {
    if (!LayerBase::init()) return false;
    uiData::Ins();
    uiData::curMapID = std::min(uiData::curMapID, uiData::getLastOpenMapID());
    SoundManager::getInstance().setMusicCanPlay(uiData::getMusic());
    SoundManager::getInstance().setSoundCanPlay(uiData::getSound());

    LoadRootFile("Scene_ui_logo.csb");
    rootNode->shift(spare::halfHeight());

    // Has the host prepare its banner, unseen.
    HostBridge::showBanner();
    HostBridge::closeBanner();
    scheduleUpdate();
    loginLeader();
    return true;
}

void LayerLogo::loginLeader() {
    if (uiData::playerID == 0) {
        RandomSource::seedFromClock();
        uiData::playerID = Tools::getRandomInt(kPlayerIdCount);
        uiData::PlayerName = fmt::format("Player{}", uiData::playerID);
    }
    Boards::registerPlayer();
}

void LayerLogo::update(float) {
    // Warms the caches, so that the privacy dialog and the home screen come without a hitch.
    if (++frames_ == kPreloadFrame) {
        if (uiData::privacyShowCount == 0) loadNode(LayerPrivacy::kFile);
        loadNode(LayerHome::kFile);
    }
    if (frames_ < kLogoFrames) return;
    unscheduleUpdate();
    if (uiData::privacyShowCount > 0) {
        LayerHome::openOver(*this);
    } else {
        addChild(create<LayerPrivacy>());
    }
}
