/*
 * Creates the play layer before the physics scene that will hold it, so that a failed layer ends
 * the work with no scene made.
 */
#include "play/LayerBubbleRun.h"

#include "engine/physics/PhysicsWorld.h"
#include "play/GamePlayLayer.h"
#include "shell/player/uiData.h"

using namespace engine;

Scene* LayerBubbleRun::createScene() {
    uiData::winMapState = MapReturnMode::None;
    auto* layer = GamePlayLayer::createLayer();
    if (!layer) return nullptr;

    auto* scene = create<PhysicsScene>();
    scene->getPhysicsWorld().setGravity({0, -2500});
    scene->getPhysicsWorld().setSubsteps(10);
    scene->addChild(layer);
    return scene;
}
