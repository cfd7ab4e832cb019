// The last scene file read: its classes of object, and the objects placed in it. An object's actor id is its position
// in the file. With an index that is out of range, a getter gives 0 or "" and a setter does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zelCore/SingletonT.h"
#include "zelCore/component/editorData/LookUp.h"

namespace cc {

// What a scene file holds: the classes of object, each list by class index, and the objects, each list by actor id.
struct SceneObjectData {
    std::string sceneName;
    int32_t sceneValue = 0;
    std::array<std::string, 3> sceneTexts;
    int32_t classCount = 0;
    std::vector<int16_t> classAIIDs;
    std::vector<int8_t> classAITypes;
    std::vector<int8_t> classFlags;
    std::vector<std::string> classNames;
    int32_t actorCount = 0;
    std::vector<int16_t> actorValueCounts;
    std::vector<std::vector<int16_t>> actorBaseInfo;
    std::vector<int8_t> actorDataTypes;
};

class SceneDataManager : public SingletonT<SceneDataManager>, private SceneObjectData {
public:
    // The base value that is an object's class index.
    static constexpr int kClassIndexValue = 0;

    // False, with the earlier scene kept, when the file is missing or damaged.
    bool initWithSceneID(int id);
    bool initWithSceneFile(std::string_view name);

    // Each object's data type and fourteenth base value (-1 without one), from any scene's file.
    static std::vector<std::pair<int8_t, int16_t>> loadSceneObjectInfo(int id);

    int getSceneID() const { return sceneId; }
    int getSceneValue() const { return sceneValue; }
    const std::string& getSceneName() const { return sceneName; }
    const std::array<std::string, 3>& getSceneTexts() const { return sceneTexts; }
    int getClassCount() const { return classCount; }
    int getActorCount() const { return actorCount; }

    int getObjectBaseInfo(int actorId, int index) const { return baseValue(actorId, index); }
    int getObjectExInfo(int actorId, int first, int offset) const {
        return baseValue(actorId, int64_t{first} + offset);
    }
    void setObjectBaseInfo(int actorId, int index, int value);
    int getObjectDataTypeByActorID(int actorId) const { return itemOr(actorDataTypes, actorId); }
    // Nothing unless the actor exists and names a class that does.
    std::optional<int> findClassOfActor(int actorId) const;

    std::string getObjectClassName(int classIndex) const { return itemOr(classNames, classIndex); }
    int getObjectClassFlag(int classIndex) const { return itemOr(classFlags, classIndex); }
    int getObjectClassAIType(int classIndex) const { return itemOr(classAITypes, classIndex); }
    int getObjectClassAIID(int classIndex) const { return itemOr(classAIIDs, classIndex); }

private:
    // Null when the file is missing or damaged.
    static std::optional<SceneObjectData> readSceneObjectFile(std::string_view name);

    int baseValue(int actorId, int64_t index) const;

    int sceneId = 0;
};

}  // namespace cc
