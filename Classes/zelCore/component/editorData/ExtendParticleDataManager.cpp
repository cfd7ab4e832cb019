/*
 * Collects the records of particle editor files, makes particle groups from them and runs the
 * handlers of their events. initWithFile() merges a file and adds the built-in handlers;
 * fireEvent() picks a handler by the event's number and passes it the node, its root group and a
 * point. The handler that starts groups comes back through spawnParticleGroup(), which uses the
 * same records. Handlers sit in a public map, so other code can add to them or take the place of a
 * built-in one.
 */
#include "zelCore/component/editorData/ExtendParticleDataManager.h"

#include "engine/base/Log.h"
#include "zelCore/SoundManager.h"
#include "zelCore/component/editorData/ParticleEditorFile.h"
#include "zelCore/particles/ParticleGroup.h"

using namespace engine;

namespace cc {

bool ExtendParticleDataManager::initWithFile(std::string_view path) {
    std::optional<ParticleEditorRecords> file = readParticleEditorFile(path);
    if (!file) {
        log::contentError("missing or damaged particle editor file: {}", path);
        return false;
    }
    previewMode = false;
    ParticleSystemExtend::ParticleDebugShowOpacity = 0;
    version = file->version;
    if (!file->fileLabel.empty()) fileLabel = file->fileLabel;
    // merge() skips keys that are already present, so of two files with the same emitter path the
    // one loaded first counts. The skipped records go away with the local file.
    particleData.merge(file->particleData);
    groups.merge(file->groups);
    createZones.merge(file->createZones);
    clipTextures.merge(file->clipTextures);
    dynamicTextures.merge(file->dynamicTextures);
    paths.merge(file->paths);
    packedInfos.merge(file->packedInfos);
    addBuiltInHandlers();
    return true;
}

void ExtendParticleDataManager::addBuiltInHandlers() {
    // try_emplace() leaves a handler that was registered earlier, so repeating this for each file
    // changes nothing.
    eventHandlers.try_emplace(EventData::kPlaySound, [](int, auto&, int, float, const std::string& sound, auto...) {
        SoundManager::getInstance().playSound(sound);
    });
    eventHandlers.try_emplace(EventData::kStartGroup,
                              [this](int, auto& name, int, float, auto&, Node*, Node* root, float x, float y) {
                                  // The new group becomes a sibling of the root and not its child,
                                  // so a root without a parent has nowhere to put it.
                                  if (!root || !root->getParent()) return;
                                  // With the root at z order 5, the new group gets 6. x and y are
                                  // already in the parent's space.
                                  root->getParent()->addChild(spawnParticleGroup(name, {x, y}), root->getZOrder() + 1);
                              });
}

void ExtendParticleDataManager::initTestData() {
    using enum ExtendParticleData::TimeLineType;
    // Each runs straight from its first value to its second.
    static constexpr std::tuple<ExtendParticleData::TimeLineType, float, float> kCurves[] = {
        // clang-format off
        {ParticleCount, 289, 289}, {LifeVar, 0, 0.1f}, {Angle, 360, 360}, {AngleVar, 360, 360},
        {GravityX, 0, 0}, {GravityY, -1000, 1000}, {Speed, -1000, 1000}, {SpeedVar, 20, 20}, {SpeedScaleOverLife, 100, 20},
        {RadialAccel, 0, 50}, {RadialAccelVar, 0, 0}, {TangentialAccel, 0, 50}, {TangentialAccelVar, 0, 0},
        {RadialAccelScale, 100, 100}, {TangentialAccelScale, 100, 100},
        {StartRadius, 100, 100}, {StartRadiusVar, 0, 0}, {EndRadius, 0, 0}, {EndRadiusVar, 0, 0},
        {RotatePerSecond, 180, 180}, {RotatePerSecondVar, 0, 0},
        {StartSize, 24, 24}, {StartSizeVar, 8, 8}, {EndSize, 4, 4}, {EndSizeVar, 0, 0}, {SizeScaleOverLife, 100, 100},
        {StartSpin, 0, 0}, {StartSpinVar, 45, 45}, {EndSpin, 180, 180}, {EndSpinVar, 0, 0},
        {StartRed, 255, 255}, {StartGreen, 220, 120}, {StartBlue, 60, 60}, {StartAlpha, 255, 255},
        {StartRedVar, 0, 0}, {StartGreenVar, 30, 30}, {StartBlueVar, 30, 30}, {StartAlphaVar, 0, 0},
        {EndRed, 255, 255}, {EndGreen, 40, 40}, {EndBlue, 0, 160}, {EndAlpha, 0, 0},
        {EndRedVar, 0, 0}, {EndGreenVar, 0, 0}, {EndBlueVar, 0, 0}, {EndAlphaVar, 0, 0},
        // clang-format on
    };
    const auto sample = std::make_shared<ExtendParticleData>();
    sample->name = sample->namePath = "test1";
    // GravityY, given as -1000 and 1000, is -500 at 25 percent.
    for (const auto& [type, from, to] : kCurves) sample->timelines[type].points = {{0, from}, {100, to}};
    // Life is not in the table, as it takes four points: 0.2 up to 49 percent, a steep rise to 1.5
    // at 50, then a fall that passes 1.0 at 75.
    sample->timelines[Life].points = {{0, 0.2f}, {49, 0.2f}, {50, 1.5f}, {100, 0.5f}};
    particleData.try_emplace(sample->namePath, sample);
}

std::shared_ptr<ExtendParticleData> ExtendParticleDataManager::getParticleDataByNamePath(
    std::string_view namePath) const {
    const auto* data = findByName(particleData, namePath);
    // Returns a copy of the shared pointer, so a caller keeps the description even after its
    // record is deleted.
    return data ? *data : nullptr;
}

void ExtendParticleDataManager::DeleteParticleEditorDataByPath(std::string_view path) {
    PathPieces pieces = splitPath(path);
    deleteByPathIn(groups, pieces);
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(std::string_view name) const {
    const auto* record = findByName(groups, name);
    return record ? record->createParticleGroup() : nullptr;
}

ParticleGroup* ExtendParticleDataManager::createParticleGroupByName(std::string_view name, Vec2 position) const {
    const auto* record = findByName(groups, name);
    return record ? record->createParticleGroup(position) : nullptr;
}

ParticleGroup* ExtendParticleDataManager::spawnParticleGroup(std::string_view name, Vec2 position) const {
    ParticleGroup* group = createParticleGroupByName(name);
    if (!group) return nullptr;
    group->setTag(ParticleGroup::kSpawnedTag);
    group->placeAt(position);
    return group;
}

void ExtendParticleDataManager::fireEvent(const EventData& event, Node& node, Vec2 point) const {
    // Through 64 bits, since the largest numbers of a file round up as floats.
    const int kind = static_cast<int>(static_cast<int64_t>(event.kind));
    const auto found = eventHandlers.find(kind);
    // An event whose number has no handler, or an empty one, is ignored.
    if (found == eventHandlers.end() || !found->second) return;

    const auto* particleNode = dynamic_cast<ParticleNode*>(&node);
    // A sound needs no place, so it gets no root and the conversions below are skipped.
    Node* root = particleNode && kind != EventData::kPlaySound ? particleNode->getRoot() : nullptr;
    Vec2 at;
    if (root) at = node.convertToWorldSpace(point);
    // The point goes by way of world space, since the node may sit several levels below the root's
    // parent. If the root has no parent, it stays in world space.
    if (root && root->getParent()) at = root->getParent()->convertToNodeSpace(at);

    const EventHandler handler = found->second;  // It may replace itself.
    handler(kind, event.name, event.intValue, event.floatValue, event.extra, &node, root, at.x, at.y);
}

}  // namespace cc
