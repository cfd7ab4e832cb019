#include "dialogs/spare/LayerDemo.h"

bool LayerDemo::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_Demo.csb");
    rootNode->shift(spare::half());
    // Without an action, a button only clicks and dips.
    for (engine::Node* group : {rootNode.get(), &topGroup(), &midGroup(), &downGroup()}) bindButtons(*group, {nullptr});
    return true;
}

engine::Scene* LayerDemo::createScene() {
    return engine::sceneWith(engine::create<LayerDemo>());
}
