#include "online/LayerUpdateName.h"

#include "online/HostBridge.h"
#include "online/LayerTop.h"

bool LayerUpdateName::init() {
    if (!LayerBase::init()) return false;
    openWithName("Scene_ui_updatename.csb");
    bindButtons(*rootNode, {[this] { leave(isEdited()); }, [this] { leave(true); }}, Press::Click);
    return true;
}

void LayerUpdateName::leave(bool sendName) {
    if (sendName) CommitYourName([] { LayerTop::isUpdateNameSuccesed = true; });
    showTopLineBannerCallback();
    close();
}

void LayerUpdateName::showTopLineBannerCallback() {
    HostBridge::showBanner();
}

engine::Scene* LayerUpdateName::createScene() {
    return engine::sceneWith(engine::create<LayerUpdateName>());
}
