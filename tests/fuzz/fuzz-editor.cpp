// The framework's binary editor files: particle effects, which are then played and drawn, scene objects, and action
// files, whose every entry is then run on a node. Also the text form of a motion path.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/fuzz/Fuzz.h"
#include "zelCore/component/action/ActionCreater.h"
#include "zelCore/component/action/ActionDataManager.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/component/editorData/SceneDataManager.h"
#include "zelCore/particles/ParticleGroup.h"

using namespace engine;

namespace {

// The first byte of an input, modulo Count, picks one of these, so the meaning of a seed file
// depends on their order, and Count has to stay last.
enum Reader { Particles, SceneObjects, Actions, PathText, Count };

constexpr int kFrames = 30;

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Director::get().update();
    fuzz::draw();
}

void playParticles(std::string_view bytes) {
    auto& manager = cc::ExtendParticleDataManager::getInstance();
    // The manager is one instance for the whole process. Its records are emptied here so that
    // those of the last input do not mix with this one's.
    static_cast<cc::ParticleEditorRecords&>(manager) = {};
    if (!manager.initWithFile(fuzz::put("effects/fuzz.pe", bytes).native())) return;
    for (const auto& [name, unused] : manager.groups) {
        if (cc::ParticleGroup* group = manager.createParticleGroupByName(name)) fuzz::stage().addChild(group);
    }
    runFrames(kFrames);
    // The stage outlives the input, so what was placed on it has to go before the next one.
    fuzz::stage().removeAllChildren();
}

void readScene(std::string_view bytes) {
    fuzz::put("Scene/fuzz.sc", bytes);
    auto& scene = cc::SceneDataManager::getInstance();
    if (!scene.initWithSceneFile("fuzz")) return;
    // Starts one below the first actor and ends one past the last: with 2 actors the indices are
    // -1, 0, 1 and 2, so the lookups must also bear an index that names no actor.
    for (int actor = -1; actor <= scene.getActorCount(); ++actor) {
        scene.getObjectBaseInfo(actor, 13);
        scene.getObjectExInfo(actor, 1, 2);
        scene.getObjectDataTypeByActorID(actor);
        if (const auto kind = scene.findClassOfActor(actor)) scene.getObjectClassName(*kind);
    }
}

void runActions(std::string_view bytes) {
    auto& manager = cc::ActionDataManager::getInstance();
    manager = {};
    cc::ActionCreater::getInstance().init();
    if (!manager.initWithFile(fuzz::put("actions/fuzz.act", bytes).native())) return;
    const int entries = static_cast<int>(manager.getTables().controls.size());
    for (int entry = -1; entry <= entries; ++entry) {
        // Each entry, and each of the two indices just outside the table, gets a node of its own,
        // so that their actions do not drive the same node.
        Node* const node = create<Node>();
        fuzz::stage().addChild(node);
        manager.runActionByNode(node, entry);
    }
    runFrames(kFrames);
    fuzz::stage().removeAllChildren();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin();
    const auto [reader, bytes] = fuzz::choose(data, size, Reader::Count);
    switch (reader) {
        case Particles: playParticles(bytes); break;
        case SceneObjects: readScene(bytes); break;
        case Actions: runActions(bytes); break;
        default: cc::PathData().parseStringToPathPointData(bytes);
    }
    // readScene and the path text run no frame, and the other readers can return early, so the
    // pool is drained here and not left to the next input.
    drainFramePool();
    return 0;
}
