/*
 * Builds the actors of a scene from its data and files them in tables that hold bare pointers.
 * init must come before objects are added, as addGameObjectToScene does nothing without a layer.
 * An actor goes from its class's creator through createActor into the tables and onto the layer,
 * whose scene graph owns it. Leaving play goes through dropFromPlay, and the destructor's call of
 * forget is what keeps dead objects out of the tables.
 */
#include "zelCore/component/map/GameObjectManager.h"

#include "engine/base/Post.h"
#include "zelCore/GlobleConfig.h"
#include "zelCore/NullClass.h"
#include "zelCore/component/editorData/SceneDataManager.h"

using namespace engine;

namespace cc {
namespace {

constexpr float kCloneRemovalSeconds = 1;

// A node that can be pointed at without being kept alive.
class WatchedNode : public Node {
public:
    // This shares alive_'s reference count but points at the node, so the weak pointer expires
    // when the node's destructor releases alive_. Locking it does not keep the node alive.
    std::weak_ptr<Node> watch() { return std::shared_ptr<Node>(alive_, this); }

private:
    std::shared_ptr<NullClass> alive_ = std::make_shared<NullClass>();
};

}  // namespace

void GameObjectManager::init(Node& parent) {
    const GlobleConfig& config = GlobleConfig::getInstance();
    auto* root = create<WatchedNode>();
    parent.addChild(root);
    rootNode = root->watch();

    auto* layer = create<WatchedNode>();
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(config.sceneLayerPosition);
    layer->setContentSize(config.designSize);
    root->addChild(layer);
    sceneLayer = layer->watch();
}

void GameObjectManager::clear() {
    gameObjects.clear();
    sourceObjects.clear();
    activeObjects.clear();
    collidableObjects.clear();
    sceneLayer.reset();
    rootNode.reset();
}

BaseObject* GameObjectManager::createGameObjectByAIID(int aiId) const {
    const Creator creator = valueOr(objectCreators, aiId);
    return creator ? creator() : nullptr;
}

BaseObject* GameObjectManager::createActor(int actorId, const std::function<void(BaseObject&)>& setValues) const {
    const SceneDataManager& scene = SceneDataManager::getInstance();
    const auto classIndex = scene.findClassOfActor(actorId);
    BaseObject* object = classIndex ? createGameObjectByAIID(scene.getObjectClassAIID(*classIndex)) : nullptr;
    if (!object) return nullptr;
    // The order counts: while initWithActorID runs, a clone has no number yet and isClone is
    // false. initAfterCreate is the first step that sees everything.
    object->initWithActorID(actorId);
    setValues(*object);
    object->initAfterCreate();
    return object;
}

BaseObject* GameObjectManager::createGameObjectByActorID(int actorId, int firstValue, int secondValue) const {
    return createActor(actorId, [=](BaseObject& object) { object.creationValues_ = {firstValue, secondValue}; });
}

BaseObject* GameObjectManager::cloneGameObjectByActorID(int actorId, int cloneNumber) const {
    return createActor(actorId, [=](BaseObject& object) { object.cloneNumber_ = cloneNumber; });
}

void GameObjectManager::createAndAddAllSceneGameObejctToSceneNode() {
    for (int actorId = 0; actorId < SceneDataManager::getInstance().getActorCount(); ++actorId) {
        addGameObjectToScene(createGameObjectByActorID(actorId));
    }
}

void GameObjectManager::addGameObjectToScene(BaseObject* object) {
    Node* layer = getSceneLayer();
    if (!object || !layer) return;
    // Recorded first, since the object may remove itself as it enters.
    if (object->getActorID() >= 0 && !object->isClone()) sourceObjects[object->getActorID()] = object;
    gameObjects.insert(object);
    layer->addChild(object);
}

void GameObjectManager::removeGameObject(BaseObject* object) {
    if (!object) return;
    // For a clone this already hides it and sets its delayed removal, and its actor number makes
    // the function return below. A scene actor returns there too, neither hidden nor removed, and
    // is still found by getSrcObjectByActorID.
    unRegisterActivedGameObject(object);
    dropFromPlay(object);
    if (object->getActorID() >= 0) return;
    object->setVisible(false);
    // held keeps the object alive until the posted call has run, even if its parent lets go of it
    // sooner.
    post([held = RefPtr(object)] { held->removeFromParent(); });
}

void GameObjectManager::registerActivedGameObject(BaseObject* object) {
    if (object) activeObjects.insert(object);
}

void GameObjectManager::unRegisterActivedGameObject(BaseObject* object) {
    activeObjects.erase(object);
    if (!object || !object->isClone()) return;
    dropFromPlay(object);
    object->setVisible(false);
    object->runAfter(kCloneRemovalSeconds, [object] { object->removeFromParent(); });
}

void GameObjectManager::registerCollidableGameObject(BaseObject* object) {
    if (object) collidableObjects.insert(object);
}

BaseObject* GameObjectManager::getSrcObjectByActorID(int actorId) const {
    return valueOr(sourceObjects, actorId);
}

void GameObjectManager::dropFromPlay(BaseObject* object) {
    for (Objects* table : {&gameObjects, &activeObjects, &collidableObjects}) table->erase(object);
}

void GameObjectManager::forget(BaseObject* object) {
    dropFromPlay(object);
    // A clone has its original's actor number, so the pointers are compared; otherwise a dying
    // clone would take the original out of sourceObjects.
    if (getSrcObjectByActorID(object->getActorID()) == object) sourceObjects.erase(object->getActorID());
}

}  // namespace cc
