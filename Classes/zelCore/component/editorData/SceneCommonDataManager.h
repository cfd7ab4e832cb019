// What all scenes share: the names that editor data refers to by number. Whoever uses scenes fills it at start.
#pragma once

#include <string>
#include <vector>

#include "zelCore/SingletonT.h"
#include "zelCore/component/editorData/LookUp.h"

namespace cc {

struct SceneCommonDataManager : SingletonT<SceneCommonDataManager> {
    std::string getSceneNameByID(int sceneId) const { return itemOr(sceneNames, sceneId); }
    std::string getAniFileNameByClassID(int classId) const {
        return itemOr<std::string>(aniFileNames, classId, "__cantFind__");
    }

    std::vector<std::string> sceneNames;
    std::vector<std::string> aniFileNames;  // By class id.
};

}  // namespace cc
