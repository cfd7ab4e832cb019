// Turns the entries of action files into engine actions, through the creator that is registered for each record's id.
// Entries are known by their "control index", which counts on through every file read. Engine thread only.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"
#include "zelCore/SingletonT.h"
#include "zelCore/component/action/ActionData.h"
#include "zelCore/component/editorData/LookUp.h"

namespace cc {

// A control index that has a name.
enum class GameActionID { InvalidValue = -1 };

class ActionDataManager : public SingletonT<ActionDataManager> {
public:
    // Gets the actions of those child records that gave one. May give null.
    using Creator = std::function<engine::Action*(const ActionData&, const std::vector<engine::Action*>& children)>;
    // Gives the action to run in place of the one that it gets. Either may be null.
    using Wrap = std::function<engine::Action*(engine::Action*)>;

    // Appends the file. One that is missing or damaged changes nothing.
    bool initWithFile(std::string_view path);
    void registActionCreaterFunc(int id, Creator creator) { creators[id] = std::move(creator); }

    const ActionTables& getTables() const { return tables_; }
    // Zero or empty for an unknown index.
    int getIntDataByFindIndex(int index) const { return itemOr(tables_.intPool, index); }
    float getFloatDataByFindIndex(int index) const { return itemOr(tables_.floatPool, index); }
    engine::Vec2 getVec2DataByFindIndex(int index) const { return itemOr(tables_.vec2Pool, index); }
    std::string getStringDataByFindIndex(int index) const { return itemOr(tables_.stringPool, index); }

    engine::Action* createGameActionBy(const ActionData& data) const;
    // A fresh clone of the entry's action, which is built once. Null when it has none.
    engine::Action* getGameActionBy(int controlIndex);
    engine::Action* getGameActionBy(GameActionID id);

    // False when the entry has no initial settings.
    bool setInitDataTo(engine::Node* node, int controlIndex) const;
    // The initial settings, then the action. A negative tag is not set.
    void runActionByNode(engine::Node* node, int controlIndex, int tag = engine::kNoTag);
    void runActionByNodeBy(engine::Node* node, int controlIndex, const Wrap& wrap, int tag = engine::kNoTag);

private:
    std::map<int, Creator> creators;
    ActionTables tables_;
    std::map<int, engine::RefPtr<engine::Action>> actionCache;
};

}  // namespace cc
