#include "zelCore/component/editorData/SceneDataManager.h"

#include "zelCore/GlobleConfig.h"
#include "zelCore/InputStream.h"
#include "zelCore/component/editorData/SceneCommonDataManager.h"

namespace cc {
namespace {

constexpr int kListedValue = 13;
constexpr int kUnusedActorTexts = 3;

// Makes room for the records, unless the rest of the file is too short to hold that many.
template <class T>
bool resizeFor(std::vector<T>& records, int count, const InputStream& in) {
    if (count < 0 || std::cmp_greater(count, in.bytesLeft() / sizeof(int16_t))) return false;
    records.resize(count);
    return true;
}

std::string sceneNameOf(int id) {
    return SceneCommonDataManager::getInstance().getSceneNameByID(id);
}

}  // namespace

auto SceneDataManager::SceneObjectFile::read(std::string_view name) -> std::optional<SceneObjectFile> {
    InputStream in(GlobleConfig::pathFor(GlobleConfig::getInstance().sceneFormat, name));
    SceneObjectFile file;
    file.sceneName = in.ReadStringUTF8();
    file.sceneValue = in.ReadJInt32();
    for (std::string& text : file.sceneTexts) text = in.ReadStringUTF8();

    if (!resizeFor(file.classes, in.ReadJInt16(), in)) return std::nullopt;
    for (ObjectClass& kind : file.classes) kind = {in.ReadJInt16(), in.ReadInt8(), in.ReadInt8(), in.ReadStringUTF8()};

    if (!resizeFor(file.actors, in.ReadJUInt16(), in)) return std::nullopt;
    for (Actor& actor : file.actors) {
        for (int i = 0; i < kUnusedActorTexts; ++i) in.ReadStringUTF8();
        in.Skip(sizeof(int16_t));
        if (!resizeFor(actor.baseInfo, in.ReadJInt16(), in)) return std::nullopt;
        for (int16_t& value : actor.baseInfo) value = in.ReadJInt16();
        actor.dataType = in.ReadInt8();
    }
    in.Skip(sizeof(int16_t));
    return in.failed() ? std::nullopt : std::optional(std::move(file));
}

bool SceneDataManager::initWithSceneID(int id) {
    if (!initWithSceneFile(sceneNameOf(id))) return false;
    sceneId = id;
    return true;
}

bool SceneDataManager::initWithSceneFile(std::string_view name) {
    auto file = SceneObjectFile::read(name);
    if (file) scene_ = std::move(*file);
    return file.has_value();
}

std::vector<std::pair<int8_t, int16_t>> SceneDataManager::loadSceneObjectInfo(int id) {
    const auto file = SceneObjectFile::read(sceneNameOf(id));
    if (!file) return {};
    std::vector<std::pair<int8_t, int16_t>> objects;
    for (const Actor& actor : file->actors) {
        objects.emplace_back(actor.dataType, itemOr<int16_t>(actor.baseInfo, kListedValue, -1));
    }
    return objects;
}

int SceneDataManager::baseValue(int actorId, int64_t index) const {
    return hasIndex(scene_.actors, actorId) ? itemOr(scene_.actors[actorId].baseInfo, index) : 0;
}

void SceneDataManager::setObjectBaseInfo(int actorId, int index, int value) {
    if (!hasIndex(scene_.actors, actorId)) return;
    std::vector<int16_t>& values = scene_.actors[actorId].baseInfo;
    if (hasIndex(values, index)) values[index] = static_cast<int16_t>(value);
}

std::optional<int> SceneDataManager::findClassOfActor(int actorId) const {
    const int index = itemOr<int16_t>(itemOr(scene_.actors, actorId).baseInfo, kClassIndexValue, -1);
    return hasIndex(scene_.classes, index) ? std::optional(index) : std::nullopt;
}

}  // namespace cc
