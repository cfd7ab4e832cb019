/*
 * Reads scene files and answers look-ups in the one loaded last. readSceneObjectFile builds a
 * separate SceneObjectData, which initWithSceneFile moves over the current one only when the whole
 * file could be read. loadSceneObjectInfo uses the same reader but leaves the loaded scene alone.
 * Indices are checked at each look-up, since the values in a file may point anywhere.
 */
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
    // Each record takes at least two bytes, so with 10 bytes left a count of 6 is refused before
    // any memory is set aside for it.
    if (count < 0 || std::cmp_greater(count, in.bytesLeft() / sizeof(int16_t))) return false;
    records.resize(count);
    return true;
}

std::string sceneNameOf(int id) {
    return SceneCommonDataManager::getInstance().getSceneNameByID(id);
}

}  // namespace

std::optional<SceneObjectData> SceneDataManager::readSceneObjectFile(std::string_view name) {
    InputStream in(GlobleConfig::pathFor(GlobleConfig::getInstance().sceneFormat, name));
    SceneObjectData file;
    file.sceneName = in.ReadStringUTF8();
    file.sceneValue = in.ReadJInt32();
    for (std::string& text : file.sceneTexts) text = in.ReadStringUTF8();

    file.classCount = in.ReadJInt16();
    if (!resizeFor(file.classNames, file.classCount, in)) return std::nullopt;
    // The count has passed resizeFor by now, so the parallel lists can take it as it is.
    file.classAIIDs.resize(file.classCount);
    file.classAITypes.resize(file.classCount);
    file.classFlags.resize(file.classCount);
    for (int i = 0; i < file.classCount; ++i) {
        file.classAIIDs[i] = in.ReadJInt16();
        file.classAITypes[i] = in.ReadInt8();
        file.classFlags[i] = in.ReadInt8();
        file.classNames[i] = in.ReadStringUTF8();
    }

    // Unsigned, unlike the class count, so a scene can have up to 65535 actors.
    file.actorCount = in.ReadJUInt16();
    if (!resizeFor(file.actorBaseInfo, file.actorCount, in)) return std::nullopt;
    file.actorValueCounts.resize(file.actorCount);
    file.actorDataTypes.resize(file.actorCount);
    for (int actor = 0; actor < file.actorCount; ++actor) {
        // Read only to get past them, as a string's length is known only from the file.
        for (int i = 0; i < kUnusedActorTexts; ++i) in.ReadStringUTF8();
        in.Skip(sizeof(int16_t));
        std::vector<int16_t>& values = file.actorBaseInfo[actor];
        file.actorValueCounts[actor] = in.ReadJInt16();
        if (!resizeFor(values, file.actorValueCounts[actor], in)) return std::nullopt;
        for (int16_t& value : values) value = in.ReadJInt16();
        file.actorDataTypes[actor] = in.ReadInt8();
    }
    in.Skip(sizeof(int16_t));
    // The reads of single values above are not checked one by one; this answers for them.
    return in.failed() ? std::nullopt : std::optional(std::move(file));
}

bool SceneDataManager::initWithSceneID(int id) {
    if (!initWithSceneFile(sceneNameOf(id))) return false;
    // Set only after a successful load, so that a failure keeps the earlier scene's id along with
    // its data.
    sceneId = id;
    return true;
}

bool SceneDataManager::initWithSceneFile(std::string_view name) {
    auto file = readSceneObjectFile(name);
    // Replaces just the part that comes from the file; sceneId lies outside it.
    if (file) static_cast<SceneObjectData&>(*this) = std::move(*file);
    return file.has_value();
}

std::vector<std::pair<int8_t, int16_t>> SceneDataManager::loadSceneObjectInfo(int id) {
    const auto file = readSceneObjectFile(sceneNameOf(id));
    if (!file) return {};
    std::vector<std::pair<int8_t, int16_t>> objects;
    for (int actor = 0; actor < file->actorCount; ++actor) {
        // Index 13 exists only from 14 values on: an actor with 13 gets -1.
        const bool listed = file->actorValueCounts[actor] > kListedValue;
        objects.emplace_back(file->actorDataTypes[actor], listed ? file->actorBaseInfo[actor][kListedValue] : -1);
    }
    return objects;
}

int SceneDataManager::baseValue(int actorId, int64_t index) const {
    // The index has 64 bits so that getObjectExInfo can add two ints without overflow: 2147483647
    // + 1 is merely out of range and gives 0.
    return hasIndex(actorBaseInfo, actorId) ? itemOr(actorBaseInfo[actorId], index) : 0;
}

void SceneDataManager::setObjectBaseInfo(int actorId, int index, int value) {
    if (!hasIndex(actorBaseInfo, actorId)) return;
    std::vector<int16_t>& values = actorBaseInfo[actorId];
    // Base values have 16 bits, as in the file, so higher bits are lost: 70000 is stored as 4464.
    if (hasIndex(values, index)) values[index] = static_cast<int16_t>(value);
}

std::optional<int> SceneDataManager::findClassOfActor(int actorId) const {
    // A missing actor gives an empty list, and an empty list gives -1, which hasIndex refuses. The
    // default of 0 would wrongly name the first class.
    const int index = itemOr<int16_t>(itemOr(actorBaseInfo, actorId), kClassIndexValue, -1);
    return hasIndex(classNames, index) ? std::optional(index) : std::nullopt;
}

}  // namespace cc
