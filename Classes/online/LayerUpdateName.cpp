/*
 * Lets the player edit the contest name, and closes without waiting for the service to reply. The
 * outcome comes back later through a static flag on LayerTop.
 */
#include "online/LayerUpdateName.h"

#include "bridge/HostBridge.h"
#include "online/LayerTop.h"

bool LayerUpdateName::init() {
    if (!LayerBase::init()) return false;
    openWithName("Scene_ui_updatename.csb");
    // The first button sends the name only if it was edited, the second in either case.
    bindButtons(*rootNode, {[this] { leave(isEdited()); }, [this] { leave(true); }}, Press::Click);
    return true;
}

void LayerUpdateName::leave(bool sendName) {
    if (sendName) CommitYourName();
    showTopLineBannerCallback();
    close();
}

bool LayerUpdateName::CommitYourName() {
    // The callback captures nothing, so it can still run after this dialog is gone.
    return LayerNameEntry::CommitYourName(PrePlayerName, [] { LayerTop::isUpdateNameSuccesed = true; });
}

void LayerUpdateName::showTopLineBannerCallback() {
    HostBridge::showBanner();
}

engine::Scene* LayerUpdateName::createScene() {
    return engine::sceneWith(engine::create<LayerUpdateName>());
}
