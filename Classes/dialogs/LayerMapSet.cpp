/*
 * Loads the settings scene and binds its eight buttons through one list. Closing passes through
 * afterInterstitial(), two entries flip music and sound, one opens the rating dialog over this
 * one, and the other four open web links.
 */
#include "dialogs/LayerMapSet.h"

#include "dialogs/LayerExitGame.h"
#include "dialogs/LayerRate.h"
#include "engine/platform/Links.h"
#include "shell/CommonTables.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

bool LayerMapSet::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_set.csb");
    rootNode->shift(spare::halfHeight());
    // Each handler keeps just a view of the link, so the text behind it must outlive the dialog.
    const auto opens = [](std::string_view link) { return [link] { engine::openLink(link); }; };
    bindButtons(*rootNode, {[this] { afterInterstitial(ExitAd::Settings, [this] { close(); }); },
                            [this] { toggleMusic(); }, [this] { toggleSound(); }, opens(CommonTables::SocialPageLink),
                            [this] { ShowLayerRate(); }, opens(CommonTables::SocialPageLink),
                            opens(CommonTables::PrivacyPolicyLink), opens(CommonTables::TermsOfUseLink)});
    // Runs after the scene is loaded.
    modifyBtPic();
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerMapSet::ShowLayerRate() {
    openDialog<LayerRate>(*this);
}

void LayerMapSet::ShowExitGame() {
    openDialog<LayerExitGame>(*this);
}

engine::Scene* LayerMapSet::createScene() {
    return engine::sceneWith(engine::create<LayerMapSet>());
}
