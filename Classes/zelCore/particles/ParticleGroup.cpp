/*
 * Turns the editor's records into a tree of group, layers and emitter systems, and finds out when
 * the tree is done. Counts run upwards: a system's callbacks lower its layer's counts, and a layer
 * at 0 calls back to lower the group's. One count at each level is for what has finished, another
 * for what has been removed, and only the second hides the group and takes it from the scene.
 * Calls that name an emitter by path go down the same levels. In preview mode removed systems are
 * kept, so that reset can bring them back.
 */
#include "zelCore/particles/ParticleGroup.h"

#include "engine/base/Post.h"
#include "engine/render/Sprite.h"
#include "zelCore/Tools.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"

using namespace engine;

namespace cc {
namespace {

constexpr float kGroupMarkerSide = 100;
constexpr float kLayerMarkerSide = 60;
constexpr Color kLayerMarkerColor{0, 255, 0};

// How many pieces of a full path lead down to a layer.
constexpr size_t kLayerDepth = 2;

ExtendParticleDataManager& manager() {
    return ExtendParticleDataManager::getInstance();
}

void addDebugMarker(Node& node, Color color, float side) {
    const int opacity = std::min(ParticleSystemExtend::ParticleDebugShowOpacity, 255);
    if (opacity <= 0) return;
    auto* marker = create<ColorLayer>(color, static_cast<uint8_t>(opacity), Size{side, side});
    marker->setPosition(-marker->getContentSize().center());
    node.addChild(marker);
}

void applyRecord(ParticleNode& node, const ParticleNodeEditorData& record, ParticleGroup* root, Vec2 position) {
    node.setName(record.name);
    node.setZOrder(record.zOrder);
    node.setRoot(root);
    node.placeAt(position);
}

// Takes a copy, since a callback may replace itself.
void notify(auto callback, auto... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

// --- Building from the editor's records

ParticleSystemQuadExtend* ParticleEmitterEditorData::createParticleEmitter(ByName<int>& descendants,
                                                                           ParticleGroup* root, bool create) const {
    // Only the topmost call creates a system. The recursive calls pass false and just list the
    // full paths of the emitters below it, which the layer then adds one by one.
    for (const auto& [childName, child] : children) child.createParticleEmitter(descendants, root, false);
    if (!create) {
        descendants.try_emplace(fullPath, zOrder);
        return nullptr;
    }
    auto* system = ParticleSystemQuadExtend::create();
    applyRecord(*system, *this, root, position);
    // Binding stops every path, so it comes first.
    system->initWithExtendParticalDataNamePath(fullPath);
    manager().runPathToNode(pathName, system);
    return system;
}

ParticleLayer* ParticleLayerEditorData::createParticleLayer(std::string_view groupName, ParticleGroup* group) const {
    auto* layer = create<ParticleLayer>();
    layer->fullName = joinPath(groupName, name);
    applyRecord(*layer, *this, group, position);
    manager().runPathToNode(pathName, layer);
    for (const auto& [emitterName, emitter] : emitters) {
        ByName<int> descendants;
        ParticleSystemQuadExtend* system = emitter.createParticleEmitter(descendants, group, true);
        for (const auto& [path, unusedZOrder] : descendants) {
            // Cuts the emitter's own path off: with fullPath "g/l/e", "g/l/e/c" loses 6 characters
            // and leaves "c". The min keeps substr from throwing on a start past the end.
            system->addParticleSystem(splitPath(path.substr(std::min(emitter.fullPath.size() + 1, path.size()))), 0);
        }
        layer->addCountedSystem(*system);
    }
    return layer;
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup(Vec2 at) const {
    auto* group = create<ParticleGroup>();
    applyRecord(*group, *this, group, at);
    manager().runPathToNode(pathName, group);
    // These layers are counted as alive but not tracked. Until trackLayer has run, layersByName is
    // empty, so pausing, resetting and shader changes reach no layer.
    for (const auto& [layerName, layer] : layers) group->addLayer(*layer.createParticleLayer(name, group));
    return group;
}

ParticleGroup* ParticleGroupEditorData::createParticleGroup() const {
    ParticleGroup* group = createParticleGroup(position);
    for (Node* child : group->getChildren()) {
        // The cast passes over other children, such as the debug marker.
        if (auto* layer = dynamic_cast<ParticleLayer*>(child)) group->trackLayer(*layer);
    }
    return group;
}

// --- Layers

ParticleLayer::~ParticleLayer() {
    // Someone else may hold a system for longer.
    for (const auto& [name, system] : emitters) system->removeCallback = system->finishCallback = nullptr;
}

bool ParticleLayer::init() {
    addDebugMarker(*this, kLayerMarkerColor, kLayerMarkerSide);
    return true;
}

void ParticleLayer::addCountedSystem(ParticleSystemQuadExtend& system) {
    addChild(&system);
    emitters.try_emplace(system.getName(), &system);
    // Both counts start over from the new total, so every counted system has to be added before
    // the first one finishes or is removed.
    aliveEmitterCount = runningEmitterCount = ++totalEmitterCount;
    system.removeCallback = [this, name = system.getName()] { onSystemRemoved(name); };
    system.finishCallback = [this] {
        if (--runningEmitterCount == 0) notify(onAllEmittersFinished);
    };
}

void ParticleLayer::onSystemRemoved(const std::string& name) {
    if (manager().previewMode) {
        // A system stays in emitters during preview, so the set keeps a second removal of the same
        // name from being counted.
        if (!hiddenInPreview_.insert(name).second) return;
    } else if (const auto entry = emitters.extract(name)) {
        // name may belong to the callback cleared here, so it must not be used after this line.
        entry.mapped()->removeCallback = entry.mapped()->finishCallback = nullptr;
    }
    if (--aliveEmitterCount == 0) notify(onAllEmittersRemoved);
}

void ParticleLayer::reset() {
    restartPath(pathName);
    for (const auto& [name, system] : emitters) system->resetSystem();
    runningEmitterCount = totalEmitterCount;
    // With three systems of which two are hidden, the count goes from 1 back to 3, and the emptied
    // set lets them be counted again.
    aliveEmitterCount += static_cast<int>(std::exchange(hiddenInPreview_, {}).size());
}

void ParticleLayer::setPauseEmissions(bool pause) {
    for (const auto& [name, system] : emitters) pause ? system->pauseEmissions() : system->resumeEmissions();
}

void ParticleLayer::setGLProgramState(Shader* state) {
    for (const auto& [name, system] : emitters) system->setGLProgramState(state);
}

void ParticleLayer::setGLProgramState(PathView pieces, Shader* state) {
    // pieces is the full path here, with the group at 0, the layer at 1 and the emitter at 2. Two
    // pieces mean the whole layer.
    if (pieces.size() == kLayerDepth && pieces.back() == getName()) return setGLProgramState(state);
    if (pieces.size() <= kLayerDepth) return;
    if (const auto* system = findByName(emitters, pieces[kLayerDepth]))
        (*system)->setGLProgramState(pieces, kLayerDepth, state);
}

void ParticleLayer::refreshParticleSystemBaseOptions(PathView pieces) {
    const auto* system = pieces.empty() ? nullptr : findByName(emitters, pieces.front());
    if (system) (*system)->refreshBaseOptionsFromExtendParticleData(pieces.subspan(1));
}

void ParticleLayer::addParticleSystem(PathView pieces, int zOrder) {
    if (pieces.empty()) return;
    const std::string& name = pieces.front();
    if (const auto* existing = findByName(emitters, name))
        return (*existing)->addParticleSystem(pieces.subspan(1), zOrder);
    // The parent named by the first piece is missing, so there is nothing to add the deeper system
    // to.
    if (pieces.size() > 1) return;

    auto* system = ParticleSystemQuadExtend::create();
    system->setName(name);
    system->setRoot(getRoot());
    system->initWithExtendParticalDataNamePath(joinPath(fullName, name));
    // This system is not in the layer's counts and gets no finishCallback here, so its end does
    // not lower them. In preview it stays in emitters.
    system->removeCallback = [this, name] {
        if (!manager().previewMode) emitters.extract(name).mapped()->removeCallback = nullptr;
    };
    addChild(system, zOrder);
    emitters.try_emplace(name, system);
}

// --- Groups

bool ParticleGroup::init() {
    addDebugMarker(*this, kWhite, kGroupMarkerSide);
    return true;
}

// A layer may outlive its group, so its callbacks ask it for the group every time.
void ParticleGroup::addLayer(ParticleLayer& layer) {
    addChild(&layer);
    ++aliveLayerCount;
    layer.onAllEmittersRemoved = [&layer] {
        ParticleGroup* group = layer.getRoot();
        if (!group) return;
        --group->aliveLayerCount;
        group->doCheckAliveParticleLayerLogic();
    };
}

void ParticleGroup::trackLayer(ParticleLayer& layer) {
    layersByName.try_emplace(layer.getName(), &layer);
    runningLayerCount = ++totalLayerCount;
    layer.onAllEmittersFinished = [&layer] {
        ParticleGroup* group = layer.getRoot();
        if (group && --group->runningLayerCount == 0) notify(group->onAllLayersFinished, group);
    };
}

void ParticleGroup::doCheckAliveParticleLayerLogic() {
    if (aliveLayerCount != 0) return;
    // onAllLayersRemoved may release the group, and held keeps it alive to the end of this
    // function.
    const RefPtr<Node> held = this;
    const bool preview = manager().previewMode;
    if (!preview) notify(onAllLayersRemoved, this);
    setVisible(false);
    // In preview the group stays hidden in the scene, ready to be shown again, unless it carries
    // the spawned tag.
    if (preview && getTag() != kSpawnedTag) return;
    // lifeToken tells whether the group still exists when the posted call runs; unlike held, it
    // does not keep the group alive.
    post([this, life = std::weak_ptr(lifeToken)] {
        if (!life.expired()) removeFromParent();
    });
}

void ParticleGroup::reset() {
    restartPath(pathName);
    for (const auto& [name, layer] : layersByName) {
        // A layer whose systems were all removed has been taken off aliveLayerCount, so it is
        // counted again only if its reset brought systems back. With two layers and one empty, 1
        // becomes 2.
        const bool wasEmpty = layer->aliveEmitterCount == 0;
        layer->reset();
        if (wasEmpty && layer->aliveEmitterCount > 0) ++aliveLayerCount;
    }
    runningLayerCount = totalLayerCount;
}

void ParticleGroup::setVisible(bool visible) {
    Node::setVisible(visible);
    // Showing restarts the effect even if it was visible already; hiding leaves the counts as they
    // are.
    if (visible) reset();
}

void ParticleGroup::setPauseEmissions(bool pause) {
    if (std::exchange(emissionsPaused, pause) == pause) return;
    for (const auto& [name, layer] : layersByName) layer->setPauseEmissions(pause);
}

void ParticleGroup::setGLProgramState(Shader* state) {
    for (const auto& [name, layer] : layersByName) layer->setGLProgramState(state);
}

void ParticleGroup::setGLProgramState(std::string_view path, Shader* state) {
    const PathPieces pieces = Tools::split(path, "/");
    if (pieces.size() < kLayerDepth) {
        if (path == getName()) setGLProgramState(state);
    } else if (const auto* layer = findByName(layersByName, pieces[1])) {
        (*layer)->setGLProgramState(pieces, state);
    }
}

ParticleLayer* ParticleGroup::layerOn(PathView pieces) const {
    // The path has to begin with this group's name and name a tracked layer; for anything else the
    // callers do nothing.
    if (pieces.size() < kLayerDepth || pieces[0] != getName()) return nullptr;
    const auto* layer = findByName(layersByName, pieces[1]);
    return layer ? layer->get() : nullptr;
}

void ParticleGroup::refreshParticleSystemBaseOptions(std::string_view path) {
    const PathPieces pieces = splitPath(path);
    if (ParticleLayer* layer = layerOn(pieces))
        layer->refreshParticleSystemBaseOptions(PathView(pieces).subspan(kLayerDepth));
}

void ParticleGroup::addParticleSystem(std::string_view emitterName, std::string_view parentPath) {
    const PathPieces pieces = splitPath(joinPath(parentPath, emitterName));
    ParticleLayer* layer = layerOn(pieces);
    if (!layer) return;
    PathPieces toFollow = pieces;
    const ParticleEmitterEditorData* record = manager().getParticleEmitterEditorData(toFollow);
    layer->addParticleSystem(PathView(pieces).subspan(kLayerDepth), record ? record->zOrder : 0);
}

}  // namespace cc
