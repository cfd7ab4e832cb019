// The particle editor's records: the tree of groups, layers and emitters, and the pictures and zones that they name.
#pragma once

#include <memory>
#include <span>

#include "zelCore/component/editorData/PathData.h"

class ParticleSystemQuadExtend;

namespace cc {

class ParticleGroup;
class ParticleLayer;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Null when the map has no such name.
auto* findByName(auto& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? &found->second : nullptr;
}

// A full path is the names from a group down to a layer or an emitter, joined by backslashes.
using PathPieces = std::vector<std::string>;
using PathView = std::span<const std::string>;
std::string joinPath(std::string_view parent, std::string_view name);
PathPieces splitPath(std::string_view path);

// What groups, layers and emitters have in common. Their look-ups and deletions by path use up the pieces that they
// follow.
struct ParticleNodeEditorData {
    std::string name;
    std::string pathName;
    engine::Vec2 position;
    int zOrder = 0;
};

struct ParticleEmitterEditorData : ParticleNodeEditorData {
    // This emitter itself, when no pieces are left.
    ParticleEmitterEditorData* getParticleEmitterEditorData(PathPieces& pieces);
    void DeleteParticleEditorDataByPath(PathPieces& pieces);
    // Lists the full paths and z-orders of all that lies below. Without `create`, lists itself too and gives null.
    ParticleSystemQuadExtend* createParticleEmitter(ByName<int>& descendants, ParticleGroup* root, bool create) const;

    std::string fullPath;  // The key of its ExtendParticleData.
    ByName<ParticleEmitterEditorData> children;
};

struct ParticleLayerEditorData : ParticleNodeEditorData {
    ParticleEmitterEditorData* getParticleEmitterEditorData(PathPieces& pieces);
    void DeleteParticleEditorDataByPath(PathPieces& pieces);
    ParticleLayer* createParticleLayer(std::string_view groupName, ParticleGroup* group) const;

    std::string fullPath;
    ByName<ParticleEmitterEditorData> emitters;
};

struct ParticleGroupEditorData : ParticleNodeEditorData {
    ParticleEmitterEditorData* getParticleEmitterEditorData(PathPieces& pieces);
    void DeleteParticleEditorDataByPath(PathPieces& pieces);
    ParticleGroup* createParticleGroup() const;
    // A lighter group to fire and forget: it removes itself, but knows no layer by name and never reports running.
    ParticleGroup* createParticleGroup(engine::Vec2 at) const;

    ByName<ParticleLayerEditorData> layers;
};

// A texture atlas.
struct PackedInfo {
    std::string name;
    std::string textureFile;
    ByName<std::vector<engine::Rect>> frames;  // Pixels from the top left.
};

// An emission zone painted point by point.
struct ParticleCustomCreateZoneData {
    std::string name;
    float originX = 0;
    float originY = 0;
    std::vector<int32_t> cells;  // x in the upper half, y (downwards) in the lower.
};

// A picture cut into equal cells, numbered row by row.
struct ParticleClipTextureData {
    std::string name;
    std::string source;  // A picture, or a frame list of the emitter's atlas.
    int columns = 0;
    int rows = 0;
};

// An animation over the cells of a clip.
struct ParticleDynamicTextrueData {
    enum class PlayMode : int32_t { Loop, Once };  // Any other keeps the first frame.

    struct Frame {
        int cell = 0;
        int ticks = 0;
    };

    std::string name;
    PlayMode playMode = PlayMode::Loop;
    bool randomStartFrame = false;
    std::string clipName;
    std::vector<Frame> frames;
};

// All that editor files hold.
struct ParticleEditorRecords {
    int version = 0;
    std::string fileLabel;
    ByName<std::shared_ptr<ExtendParticleData>> particleData;  // Shared with the systems that run them.
    ByName<ParticleGroupEditorData> groups;
    ByName<ParticleCustomCreateZoneData> createZones;
    ByName<ParticleClipTextureData> clipTextures;
    ByName<ParticleDynamicTextrueData> dynamicTextures;
    ByName<PathData> paths;
    ByName<PackedInfo> packedInfos;
};

// These two follow the first piece into `records`.
ParticleEmitterEditorData* findEmitterIn(auto& records, PathPieces& pieces) {
    auto* record = pieces.empty() ? nullptr : findByName(records, pieces.front());
    if (!record) return nullptr;
    pieces.erase(pieces.begin());
    return record->getParticleEmitterEditorData(pieces);
}

void deleteByPathIn(auto& records, PathPieces& pieces) {
    const auto found = pieces.empty() ? records.end() : records.find(pieces.front());
    if (found == records.end()) return;
    if (pieces.size() == 1) {
        records.erase(found);
    } else {
        pieces.erase(pieces.begin());
        found->second.DeleteParticleEditorDataByPath(pieces);
    }
}

}  // namespace cc
