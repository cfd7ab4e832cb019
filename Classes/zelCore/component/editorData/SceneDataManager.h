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

class SceneDataManager : public SingletonT<SceneDataManager> {
public:
    // The base value that is an object's class index.
    static constexpr int kClassIndexValue = 0;

    // False, with the earlier scene kept, when the file is missing or damaged.
    bool initWithSceneID(int id);
    bool initWithSceneFile(std::string_view name);

    // Each object's data type and fourteenth base value (-1 without one), from any scene's file.
    static std::vector<std::pair<int8_t, int16_t>> loadSceneObjectInfo(int id);

    int getSceneID() const { return sceneId; }
    int getSceneValue() const { return scene_.sceneValue; }
    const std::string& getSceneName() const { return scene_.sceneName; }
    const std::array<std::string, 3>& getSceneTexts() const { return scene_.sceneTexts; }
    int getClassCount() const { return static_cast<int>(scene_.classes.size()); }
    int getActorCount() const { return static_cast<int>(scene_.actors.size()); }

    int getObjectBaseInfo(int actorId, int index) const { return baseValue(actorId, index); }
    int getObjectExInfo(int actorId, int first, int offset) const {
        return baseValue(actorId, int64_t{first} + offset);
    }
    void setObjectBaseInfo(int actorId, int index, int value);
    int getObjectDataTypeByActorID(int actorId) const { return itemOr(scene_.actors, actorId).dataType; }
    // Nothing unless the actor exists and names a class that does.
    std::optional<int> findClassOfActor(int actorId) const;

    std::string getObjectClassName(int classIndex) const { return itemOr(scene_.classes, classIndex).name; }
    int getObjectClassFlag(int classIndex) const { return itemOr(scene_.classes, classIndex).flag; }
    int getObjectClassAIType(int classIndex) const { return itemOr(scene_.classes, classIndex).aiType; }
    int getObjectClassAIID(int classIndex) const { return itemOr(scene_.classes, classIndex).aiId; }

private:
    struct ObjectClass {
        int16_t aiId;
        int8_t aiType;
        int8_t flag;
        std::string name;
    };

    struct Actor {
        std::vector<int16_t> baseInfo;
        int8_t dataType;
    };

    struct SceneObjectFile {
        static std::optional<SceneObjectFile> read(std::string_view name);

        std::string sceneName;
        int32_t sceneValue = 0;
        std::array<std::string, 3> sceneTexts;
        std::vector<ObjectClass> classes;
        std::vector<Actor> actors;
    };

    int baseValue(int actorId, int64_t index) const;

    int sceneId = 0;
    SceneObjectFile scene_;
};

}  // namespace cc
