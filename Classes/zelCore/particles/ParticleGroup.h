// An editor effect in the scene: a group of layers of particle systems. It removes itself after its last system has.
#pragma once

#include <set>

#include "zelCore/particles/ParticleSystemQuadExtend.h"

namespace cc {

class ParticleLayer : public ParticleNode {
public:
    ~ParticleLayer() override;
    bool init() override;

    // Restarts the layer's own path and every system.
    void reset();
    void setPauseEmissions(bool pause);
    void setGLProgramState(engine::Shader* state) override;
    // `pieces` start at the group's name.
    void setGLProgramState(PathView pieces, engine::Shader* state);
    // For these two, `pieces` start at the name of a system. An added system is not counted.
    void refreshParticleSystemBaseOptions(PathView pieces);
    void addParticleSystem(PathView pieces, int zOrder);

    std::function<void()> onAllEmittersRemoved;
    std::function<void()> onAllEmittersFinished;
    std::string fullName;
    std::string pathName;  // Run by reset(); an owner may set it.
    ByName<engine::RefPtr<ParticleSystemQuadExtend>> emitters;
    int aliveEmitterCount = 0;
    int totalEmitterCount = 0;
    int runningEmitterCount = 0;

private:
    friend ParticleLayerEditorData;

    void addCountedSystem(ParticleSystemQuadExtend& system);
    void onSystemRemoved(const std::string& name);

    std::set<std::string> hiddenInPreview_;  // Counted as removed until the next reset.
};

class ParticleGroup : public ParticleNode {
public:
    // Marks a group that an event or a dying particle started.
    static constexpr int kSpawnedTag = 678;

    bool init() override;

    // Restarts the group's own path and every layer.
    void reset();
    // Showing a group resets it.
    void setVisible(bool visible) override;
    // Whether any system has yet to finish. Node::isRunning() still tells whether the group is in the scene.
    bool isRunning() const { return totalLayerCount > 0 && runningLayerCount > 0; }
    void setPauseEmissions(bool pause);

    void setGLProgramState(engine::Shader* state) override;
    // This path alone is written with forward slashes: "group/layer/emitter".
    void setGLProgramState(std::string_view path, engine::Shader* state);
    // Has the system at that full path read its description again.
    void refreshParticleSystemBaseOptions(std::string_view path);
    void addParticleSystem(std::string_view emitterName, std::string_view parentPath);

    // Once no layer has a system left, hides the group and has it removed. A previewed group only hides.
    void doCheckAliveParticleLayerLogic();

    int aliveLayerCount = 0;
    int totalLayerCount = 0;
    int runningLayerCount = 0;
    std::string pathName;  // Run by reset(); an owner may set it.
    std::function<void(ParticleGroup*)> onAllLayersRemoved;
    std::function<void(ParticleGroup*)> onAllLayersFinished;
    ByName<engine::RefPtr<ParticleLayer>> layersByName;
    bool emissionsPaused = false;
    const std::shared_ptr<NullClass> lifeToken = std::make_shared<NullClass>();

private:
    friend ParticleGroupEditorData;

    void addLayer(ParticleLayer& layer);
    void trackLayer(ParticleLayer& layer);
    // The layer that a full path leads through, or null.
    ParticleLayer* layerOn(PathView pieces) const;
};

}  // namespace cc
