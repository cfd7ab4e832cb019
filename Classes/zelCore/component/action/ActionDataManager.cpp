/*
 * Appends files to one set of tables, and builds from an entry's record tree an action that is
 * kept as a prototype and handed out as clones. Creators must be registered before an entry is
 * first asked for, since a prototype that has been built is not built again. Running an entry
 * applies its initial settings first, then a clone of its action.
 */
#include "zelCore/component/action/ActionDataManager.h"

#include "engine/base/Log.h"
#include "zelCore/component/action/ActionDataFile.h"

namespace cc {

using engine::Action;
using engine::Node;

bool ActionDataManager::initWithFile(std::string_view path) {
    InputStream in(path);
    // The reader works on its own copy of the tables, so a file that fails halfway leaves
    // `tables_` as it was.
    auto tables = readActionDataFile(in, tables_);
    if (!tables) {
        engine::log::warning("LoadFile :{} Failed!", path);
        return false;
    }
    tables_ = std::move(*tables);
    return true;
}

Action* ActionDataManager::createGameActionBy(const ActionData& data) const {
    std::vector<Action*> children;
    for (const ActionData& child : data.children) {
        // Children are built before their parent, and those that give null are left out. Of three
        // records whose second has no creator, the parent's creator gets two actions, so positions
        // here need not match `data.children`.
        if (Action* action = createGameActionBy(child)) children.push_back(action);
    }
    const Creator creator = valueOr(creators, data.id);
    return creator ? creator(data, children) : nullptr;
}

Action* ActionDataManager::getGameActionBy(int controlIndex) {
    if (const auto cached = valueOr(actionCache, controlIndex)) return cached->clone();
    if (!hasIndex(tables_.controls, controlIndex)) return nullptr;
    Action* prototype = createGameActionBy(tables_.controls[controlIndex].action);
    if (!prototype) return nullptr;
    // Only a success is stored. An entry that gave null is tried again at the next call.
    actionCache[controlIndex] = prototype;
    return prototype->clone();
}

Action* ActionDataManager::getGameActionBy(GameActionID id) {
    if (id == GameActionID::InvalidValue) engine::log::warning("InvalidValue Used");
    return getGameActionBy(static_cast<int>(id));
}

bool ActionDataManager::setInitDataTo(Node* node, int controlIndex) const {
    if (!node || !hasIndex(tables_.controls, controlIndex)) return false;
    const ControlActionData& control = tables_.controls[controlIndex];
    if (!control.hasInitData) return false;
    node->shift(control.positionOffset);
    node->setColor(control.color);
    node->setOpacity(control.opacity);
    node->setScale(control.scale);
    node->setRotation3D(control.rotation3D);
    return true;
}

void ActionDataManager::runActionByNode(Node* node, int controlIndex, int tag) {
    runActionByNodeBy(node, controlIndex, {}, tag);
}

void ActionDataManager::runActionByNodeBy(Node* node, int controlIndex, const Wrap& wrap, int tag) {
    if (!node || !hasIndex(tables_.controls, controlIndex)) return;
    setInitDataTo(node, controlIndex);
    Action* action = getGameActionBy(controlIndex);
    // The wrap is called even when the entry has no action, so it can supply one.
    if (wrap) action = wrap(action);
    if (!action) return;
    if (tag >= 0) action->setTag(tag);
    node->runAction(action);
}

}  // namespace cc
