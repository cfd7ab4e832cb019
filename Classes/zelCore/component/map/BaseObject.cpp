/*
 * Drops a dying object from GameObjectManager's tables, so none dangles.
 */
#include "zelCore/component/map/BaseObject.h"

#include "zelCore/component/map/GameObjectManager.h"

namespace cc {

BaseObject::~BaseObject() {
    GameObjectManager::getInstance().forget(this);
}

}  // namespace cc
