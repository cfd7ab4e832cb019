// Holds the particle editor's data for the whole process, builds groups and path actions from it, and fires its events.
#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "zelCore/SingletonT.h"
#include "zelCore/component/editorData/ParticleEditorData.h"

namespace cc {

class ParticleNode;

class ExtendParticleDataManager : public SingletonT<ExtendParticleDataManager>, public ParticleEditorRecords {
public:
    // `root` is the group of the node that fired, and (x, y) the event's point in the space of that group's parent.
    // Sounds, and nodes outside any group, have null and (0, 0).
    using EventHandler =
        std::function<void(int kind, const std::string& name, int intValue, float floatValue, const std::string& extra,
                           engine::Node* node, engine::Node* root, float x, float y)>;

    // Adds the file's records, except those whose names are taken, and ends the preview mode. A missing or damaged
    // file is a content error and changes nothing.
    bool initWithFile(std::string_view path);
    // Adds the sample emitter "test1".
    void initTestData();

    // --- Records. A name that is not there gives null, and deleting it does nothing.

    std::shared_ptr<ExtendParticleData> getParticleDataByNamePath(std::string_view namePath) const;
    ParticleEmitterEditorData* getParticleEmitterEditorData(PathPieces& pieces) {
        return findEmitterIn(groups, pieces);
    }
    bool isPackedDataExist(std::string_view name) const { return packedInfos.contains(name); }
    const PackedInfo* getPackedData(std::string_view name) const { return findByName(packedInfos, name); }

    void DeleteParticleGroupEditorDataByName(const std::string& name) { groups.erase(name); }
    // Systems that run the description keep it.
    void DeleteExtendParticleDataByPath(const std::string& namePath) { particleData.erase(namePath); }
    // Deletes a group, layer or emitter record, and none of the descriptions.
    void DeleteParticleEditorDataByPath(std::string_view path);

    // --- Groups and events.

    ParticleGroup* createParticleGroupByName(std::string_view name) const;
    ParticleGroup* createParticleGroupByName(std::string_view name, engine::Vec2 position) const;
    // A whole group, tagged as started by an effect, for the caller to add.
    ParticleGroup* spawnParticleGroup(std::string_view name, engine::Vec2 position) const;
    // `point` is in the node's own space.
    void fireEvent(const EventData& event, engine::Node& node, engine::Vec2 point = {}) const;

    // --- Paths.

    // Null for an ease that does not exist.
    static engine::TimedAction* createEaseAction(EaseType ease, engine::TimedAction* action);
    // An empty path when there is none of that name.
    const PathData& getPathData(std::string_view name) const;
    // One pass with freshly drawn values. Null when there is nothing to play.
    engine::TimedAction* getPathAction(std::string_view name, engine::Node* node) const;
    // Puts the node at the path's start and runs it, as an action tagged ParticleNode::kPathTag.
    void runPathToNode(std::string_view name, ParticleNode* node) const;

    std::map<int, EventHandler> eventHandlers;

    // For an editor. In preview, what has finished hides and can be restarted, and one emitter shows its zone.
    bool previewMode = true;
    std::string previewEmitterPath;
    int previewZoneIndex = 0;      // See ParticleSystemExtend::createAndUpdateCreateZoneShow(); negative leaves it be.
    float previewTimePercent = 0;  // Of the emission cycle.

private:
    void addBuiltInHandlers();
};

}  // namespace cc
