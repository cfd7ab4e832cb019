// Creates the objects of an editor-made scene, and keeps track of them. The scene graph owns the objects and the
// layer that they stand on; whatever dies there drops out of the tables here.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "zelCore/SingletonT.h"
#include "zelCore/component/map/BaseObject.h"

namespace cc {

class GameObjectManager : public SingletonT<GameObjectManager> {
public:
    using Creator = std::function<BaseObject*()>;
    using Objects = std::set<BaseObject*>;

    // Once for each scene.
    void init(engine::Node& parent);
    // Forgets the nodes and the objects, which stay in the scene. The creators are kept.
    void clear();

    engine::Node* getRootNode() const { return rootNode.lock().get(); }
    engine::Node* getSceneLayer() const { return sceneLayer.lock().get(); }

    // The first creator of a class wins.
    void registerCreator(int aiId, Creator creator) { objectCreators.emplace(aiId, std::move(creator)); }

    // These give null for an actor that the scene data lacks, or a class without a creator.
    BaseObject* createGameObjectByAIID(int aiId) const;
    BaseObject* createGameObjectByActorID(int actorId, int firstValue = 0, int secondValue = 0) const;
    BaseObject* cloneGameObjectByActorID(int actorId, int cloneNumber) const;
    void createAndAddAllSceneGameObejctToSceneNode();

    void addGameObjectToScene(BaseObject* object);
    // One that is not from the scene data is hidden, and leaves the scene after this frame's updates.
    void removeGameObject(BaseObject* object);

    void registerActivedGameObject(BaseObject* object);
    // A clone is hidden as well, and leaves the scene a second later.
    void unRegisterActivedGameObject(BaseObject* object);
    void registerCollidableGameObject(BaseObject* object);
    void unRegisterCollidableGameObject(BaseObject* object) { collidableObjects.erase(object); }

    BaseObject* getSrcObjectByActorID(int actorId) const;
    const Objects& getGameObjects() const { return gameObjects; }
    const Objects& getActiveObjects() const { return activeObjects; }
    const Objects& getCollidableObjects() const { return collidableObjects; }

private:
    friend class BaseObject;

    BaseObject* createActor(int actorId, const std::function<void(BaseObject&)>& setValues) const;
    void dropFromPlay(BaseObject* object);
    void forget(BaseObject* object);

    std::weak_ptr<engine::Node> sceneLayer;
    std::weak_ptr<engine::Node> rootNode;
    Objects gameObjects;
    std::map<int, BaseObject*> sourceObjects;
    Objects activeObjects;
    Objects collidableObjects;
    std::map<int, Creator> objectCreators;
};

}  // namespace cc
