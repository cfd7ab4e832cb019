// The files of one skeletal character: its skeleton, its atlas, and the optional list of its actions.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace cc {

class SpineAnimationData {
public:
    // Null when the atlas or the skeleton cannot be read. EditorDataManager keeps what this gives.
    static std::shared_ptr<SpineAnimationData> createWithFileName(std::string_view name);

    // The shared atlas that the atlas list gives the skeleton, or "" when there is no such file.
    static std::string findAtlas(std::string_view name);

    // Reads an action-data file. False, and no change, when it is missing or damaged.
    bool addSoundTimeLineData(std::string_view path);

    // It holds the atlas's textures.
    const std::shared_ptr<const engine::skeleton::SkeletonData>& getSkeletonData() const { return skeletonData_; }

    // Empty for an action that is not listed. An action's boxes are the same in all its frames.
    std::string getActionNameByIndex(int index) const { return actionAt(index).name; }
    engine::Rect getAttackBox(int action, int /*frame*/) const { return actionAt(action).attackBox; }
    engine::Rect getCollisionBox(int action, int /*frame*/) const { return actionAt(action).collisionBox; }
    // -1 for an action that is not listed.
    int getActionIndexByName(std::string_view name) const;

    // Skeleton name to atlas name. Once the list has been read, it is never empty.
    static inline std::map<std::string, std::string, std::less<>> ATLAS_MAP;

private:
    struct Action {
        std::string name;
        engine::Rect attackBox;
        engine::Rect collisionBox;
    };

    Action actionAt(int index) const;

    std::shared_ptr<const engine::skeleton::SkeletonData> skeletonData_;
    std::vector<Action> actions_;
};

}  // namespace cc
