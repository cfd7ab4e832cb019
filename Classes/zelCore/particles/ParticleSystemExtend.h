// A particle system whose settings are curves from the particle editor, and whose particles can fire events, carry
// child systems and start groups as they die. It only runs once it is bound to a description, and leaves drawing to
// ParticleSystemQuadExtend, which a ParticleBatchNode can also draw.
#pragma once

#include <array>
#include <optional>

#include "engine/base/Lasting.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Picture.h"
#include "zelCore/component/editorData/ParticleEditorData.h"
#include "zelCore/particles/ParticleDataExtend.h"
#include "zelCore/particles/ParticleNode.h"

class ParticleSystemExtend : public cc::ParticleNode, public engine::BatchableParticles {
public:
    static constexpr int kMostParticles = 16384;
    // All the riders below one system share this many slots, however deeply they nest: a rider on each of thousands
    // of particles, with riders of its own, would otherwise need billions. Once the share runs out, a rider keeps the
    // one slot that every system starts with.
    static constexpr int kMostRiderParticles = 4 * kMostParticles;
    static constexpr int kZonePreviewTag = 100;
    static constexpr int kRebuildZonePreview = 119;

    struct BlendFunc {
        int source = cc::kBlendOne;
        int destination = cc::kBlendOneMinusSourceAlpha;

        bool operator==(const BlendFunc&) const = default;
    };

    // --- Switches for tools, shared by all systems.

    static inline float globleTimeScale_ = 1;
    static inline bool allPause_ = false;  // Holds every system, unless pauseStepTime_ is 1 or more.
    static inline int pauseStepTime_ = 0;
    static inline int ParticleDebugShowOpacity = 50;  // Of the squares that mark new groups and layers.
    static void setTotalParticleCountFactor(float factor) { totalParticleCountFactor_ = factor; }
    // Those in the scene.
    static const auto& getAllParticleSystems() { return allInstances_; }

    // --- Making one.

    // Gives a system even when there is no such description.
    static ParticleSystemExtend* createWithExtendParticalDataNamePath(std::string_view path);
    static ParticleSystemExtend* create(std::string_view file);
    static ParticleSystemExtend* createWithTotalParticles(int total);

    ~ParticleSystemExtend() override;

    bool init() override { return initWithTotalParticles(1); }
    bool initWithTotalParticles(int total);
    // These two take their values from an engine particle description.
    bool initWithFile(std::string_view file);
    bool initWithDictionary(const engine::Value& description, std::string_view directory = "");
    bool initWithExtendParticalDataNamePath(std::string_view path);
    // Reads the description again, and resets. With pieces, the child systems that they lead to do so instead.
    void refreshBaseOptionsFromExtendParticleData(cc::PathView pieces = {});
    // Gives every slot a child system for the emitter that the pieces lead to.
    void addParticleSystem(cc::PathView pieces, int zOrder);

    // --- Running. All of these reach the child systems too; those of empty slots stay paused.

    void start() { resetSystem(); }
    void stop() { stopSystem(); }
    // Drops every particle and starts again.
    void resetSystem();
    // Ends the emission; particles in flight live on.
    void stopSystem();
    void pauseEmissions();
    void resumeEmissions();
    // About the emission. Node::isPaused() still tells whether time stands still for the node.
    bool isPaused() const { return paused; }
    bool isActive() const { return active_; }

    // As many as there is room for.
    void addParticles(int count);
    void update(float dt) override;
    void updateWithNoTime() { update(0); }
    void onEnter() override;
    void onExit() override;

    int getParticleCount() const { return particleCount; }
    const ParticleDataExtend& getParticles() const { return particleData; }
    bool isFull() const { return particleCount >= totalParticles; }
    int getTotalParticles() const { return totalParticles; }
    void setTotalParticles(int total);
    // The slots that the arrays hold: at least the total, and more once the total has been lowered.
    int getAllocatedParticles() const { return allocatedParticles; }
    // The system of that name which rides on a slot, or null.
    ParticleSystemQuadExtend* getChildSystem(std::string_view name, int slot) const;

    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }

    // --- Look.

    engine::Texture* getTexture() const { return picture_.texture; }
    void setTexture(engine::Texture* texture) { setDisplayFrame(engine::Picture::whole(texture)); }
    // In pixels from the top left.
    void setTextureWithRect(engine::Texture* texture, const engine::Rect& rect) {
        setDisplayFrame(engine::Picture::whole(texture).part(rect));
    }
    // An empty picture leaves the old one in place.
    void setDisplayFrame(const engine::Picture& picture);

    BlendFunc getBlendFunc() const { return blendFunc; }
    void setBlendFunc(BlendFunc function);
    bool isBlendAdditive() const { return blendFunc == kAdditive; }
    void setBlendAdditive(bool additive) { setBlendFunc(additive ? kAdditive : BlendFunc()); }
    bool isOpacityModifyRGB() const { return opacityModifyRGB; }
    void setOpacityModifyRGB(bool modify) { opacityModifyRGB = modify; }

    engine::Shader* getGLProgramState() const { return shader_; }
    void setGLProgramState(engine::Shader* state) override;
    // `pieces[depth]` stands for this system.
    void setGLProgramState(cc::PathView pieces, size_t depth, engine::Shader* state);

    // Shows the emission zone, or hides it when `state` is 0. Only kRebuildZonePreview makes its shapes.
    void createAndUpdateCreateZoneShow(int state);

    // --- In a batch (setBatchNode() is the batch's to call). Each particle keeps its quad at its own slot of the
    // system's run in the batch's atlas, given by `getParticles().atlasIndex`; the slot of a particle that dies is
    // cleared in the atlas and goes to the next one born.

    engine::Texture* getBatchTexture() const override { return getTexture(); }
    int getAtlasSlotCount() const override { return allocatedParticles; }
    // A system that draws no quads of its own gives none.
    size_t writeQuads(size_t /*first*/, std::span<engine::Quad> /*out*/, const engine::DrawState& /*state*/,
                      engine::Blend /*blend*/) const override {
        return 0;
    }

    // These also mark the system's transform as changed, until its next update. The node's own setters, which actions
    // and timelines call, stay as they are: scale and rotation are set too often across the scene to be virtual.
    void setScale(engine::Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, getScale().y}); }
    void setScaleY(float y) { setScale({getScale().x, y}); }
    void setRotation(float degrees);
    bool isTransformSystemDirty() const { return transformSystemDirty; }

    // --- Working values. A bound system rewrites them from its curves whenever it emits.

    engine::Vec2 getGravity() const { return gravity_; }
    void setGravity(engine::Vec2 gravity) { gravity_ = gravity; }
    float getSpeed() const { return speed_.mean; }
    void setSpeed(float value) { speed_.mean = value; }
    float getSpeedVar() const { return speed_.variance; }
    void setSpeedVar(float value) { speed_.variance = value; }
    float getTangentialAccel() const { return tangentialAccel_.mean; }
    void setTangentialAccel(float value) { tangentialAccel_.mean = value; }
    float getTangentialAccelVar() const { return tangentialAccel_.variance; }
    void setTangentialAccelVar(float value) { tangentialAccel_.variance = value; }
    float getRadialAccel() const { return radialAccel_.mean; }
    void setRadialAccel(float value) { radialAccel_.mean = value; }
    float getRadialAccelVar() const { return radialAccel_.variance; }
    void setRadialAccelVar(float value) { radialAccel_.variance = value; }
    float getStartRadius() const { return startRadius_.mean; }
    void setStartRadius(float value) { startRadius_.mean = value; }
    float getStartRadiusVar() const { return startRadius_.variance; }
    void setStartRadiusVar(float value) { startRadius_.variance = value; }
    float getEndRadius() const { return endRadius_.mean; }
    void setEndRadius(float value) { endRadius_.mean = value; }
    float getEndRadiusVar() const { return endRadius_.variance; }
    void setEndRadiusVar(float value) { endRadius_.variance = value; }
    float getRotatePerSecond() const { return rotatePerSecond_.mean; }
    void setRotatePerSecond(float value) { rotatePerSecond_.mean = value; }
    float getRotatePerSecondVar() const { return rotatePerSecond_.variance; }
    void setRotatePerSecondVar(float value) { rotatePerSecond_.variance = value; }
    // Each emitter mode has a flag of its own.
    bool getRotationIsDir() const { return rotationIsDir_[isRadiusMode()]; }
    void setRotationIsDir(bool value) { rotationIsDir_[isRadiusMode()] = value; }

    std::string plistFile;
    // This system's full path, which binding gives it unless it has one: its child systems' paths are this with their
    // names joined on.
    std::string childPathPrefix;
    std::string configName;
    int emitterMode = 0;  // 0 is gravity mode, anything else radius mode.
    engine::ParticlePosition positionType = engine::ParticlePosition::Free;
    float duration = 0;
    float emissionRate = 0;
    int yCoordFlipped = 1;
    engine::Vec2 sourcePosition, posVar;
    engine::Varied<float> life{}, angle{}, startSize{}, endSize{}, startSpin{}, endSpin{};
    engine::Varied<engine::ColorF> startColor{}, endColor{};

    std::function<void()> finishCallback;
    std::function<void()> removeCallback;  // Just before a finished system removes itself.

protected:
    using Curve = cc::ExtendParticleData::TimeLineType;

    virtual void updateParticleQuads() {}
    // The system's own particles come last, in front of every child.
    void drawTree(engine::Renderer& renderer, const engine::DrawState& state) override;
    const engine::Node& batchedNode() const override { return *this; }

    bool isRadiusMode() const { return emitterMode != 0; }
    // The description's frame animation; null unless it has frames.
    const cc::ParticleDynamicTextrueData* findAnimation() const;
    // From the system's own space to the one in which its particles stay put.
    engine::Transform toRestingSpace() const;

    // A curve's value at this moment of the emission cycle, and at a particle's age.
    float now(Curve curve) { return checker(curve).getTimeLineValue(elapsed, duration); }
    float overLife(Curve curve, int i) {
        return checker(curve).getTimeLineValue(particleData.age(i), particleData.totalLife[i]);
    }

    std::shared_ptr<const cc::ExtendParticleData> data;
    ParticleDataExtend particleData;
    int particleCount = 0;
    int totalParticles = 0;
    int allocatedParticles = 0;
    bool scaleXYMode = false;
    BlendFunc blendFunc;
    bool opacityModifyRGB = false;
    engine::Picture picture_;
    std::vector<engine::Rect> packedFrames;  // The atlas rectangles that stand for the animation's cells.

private:
    static constexpr BlendFunc kAdditive{cc::kBlendSourceAlpha, cc::kBlendOne};

    class Batch;  // The particles born in one step.

    // The systems of one child emitter. The one at index i rides on slot i.
    struct ChildList {
        int zOrder = 0;
        std::vector<engine::RefPtr<ParticleSystemExtend>> systems;
    };

    struct ColorOverride {
        engine::ColorF start;
        engine::ColorF delta;
    };

    cc::ExtendParticleData::TimeLineChecker& checker(Curve curve) { return timelineCheckers[static_cast<int>(curve)]; }
    bool hasCurve(Curve curve) { return checker(curve).timeLine; }

    void loadTexture();
    void loadPackedTexture(const cc::PackedInfo& atlas, const cc::ParticleClipTextureData* clip);
    void updateBlendFunc();
    // Grows the arrays for `total` slots, as far as the limits allow, and gives the slots that it has; -1 when memory
    // runs out.
    int reserveParticles(int total);
    void fillChildList(const std::string& name, ChildList& list);
    void copyChildListsOf(const ParticleSystemExtend& model);
    void forEachChildSystem(auto visit) {
        for (auto& [name, list] : childSystems) {
            for (ParticleSystemExtend* system : list.systems) visit(*system);
        }
    }
    void forEachRider(int slot, auto visit) {
        for (auto& [name, list] : childSystems) visit(*list.systems[slot]);
    }

    void emitSteadily(int most, float dt);
    void emitBurst(int most, float dt);
    void advanceCycle(float dt);
    void fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent, engine::Vec2 point);
    void ageParticles(float dt);
    void retire(int slot);
    void startDeathGroup(engine::Vec2 position);
    void finish();
    void moveOnOrbits(float dt);
    void moveUnderGravity(float dt);
    void moveParticle(int i, engine::Vec2 position);
    void changeLooks(float dt);

    static inline float totalParticleCountFactor_ = 1;
    static inline auto& allInstances_ = engine::lasting<std::vector<engine::RefPtr<ParticleSystemExtend>>>();

    std::string namePath;  // Of the description.
    std::array<cc::ExtendParticleData::TimeLineChecker, cc::ExtendParticleData::kTimeLineTypes> timelineCheckers;
    cc::ByName<ChildList> childSystems;
    // The slots that all the riders below the first system that carries them hold, shared by it and by all of them.
    std::shared_ptr<int> riderSlots_;
    bool isRider_ = false;
    std::array<engine::RefPtr<engine::DrawNode>, 4> zonePreviewNodes;
    engine::RefPtr<engine::Shader> shader_;

    bool active_ = true;
    bool transformSystemDirty = false;
    bool paused = false;
    bool autoRemoveOnFinish_ = false;
    bool hiddenInPreview_ = false;
    bool loop = true;
    bool derivedEmissionRate = true;
    int cycleCount = 1;
    int cyclesDone = 0;
    float elapsed = 0;  // Seconds, as are the two below.
    float emitCounter = 0;
    float burstTimer = 0;

    engine::Vec2 gravity_;
    engine::Varied<float> speed_{}, radialAccel_{}, tangentialAccel_{}, startRadius_{}, endRadius_{},
        rotatePerSecond_{};
    std::array<bool, 2> rotationIsDir_{};

    // Imposed by the particle that this system rides on.
    std::optional<float> fixedAngle;  // Radians.
    std::optional<float> fixedSpeed;
    std::optional<ColorOverride> colorOverride;
};
