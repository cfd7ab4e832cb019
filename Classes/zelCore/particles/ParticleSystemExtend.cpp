// Setting a system up: its description, its picture and its child systems.
#include "zelCore/particles/ParticleSystemExtend.h"

#include "engine/base/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleSystemQuadExtend.h"

using namespace engine;
using Manager = cc::ExtendParticleDataManager;

ParticleSystemExtend* ParticleSystemExtend::createWithExtendParticalDataNamePath(std::string_view path) {
    auto* system = engine::create<ParticleSystemExtend>();
    system->initWithExtendParticalDataNamePath(path);
    return system;
}

ParticleSystemExtend* ParticleSystemExtend::create(std::string_view file) {
    auto* system = engine::create<ParticleSystemExtend>();
    return system->initWithFile(file) ? system : nullptr;
}

ParticleSystemExtend* ParticleSystemExtend::createWithTotalParticles(int total) {
    auto* system = engine::create<ParticleSystemExtend>();
    return system->initWithTotalParticles(total) ? system : nullptr;
}

ParticleSystemExtend::~ParticleSystemExtend() {
    // Gives this rider's slots back to the share. The counter is held jointly, so it is still
    // there even if the carrying system went first.
    if (isRider_) *riderSlots_ -= particleData.maxCount;
}

// Returns the usable total, which can be lower than the number asked for, so callers must go on
// with the result.
int ParticleSystemExtend::reserveParticles(int total) {
    total = std::clamp(total, 0, kMostParticles);
    const int held = particleData.maxCount;
    // What the rider already holds is part of its allowance. One that holds 1 slot and asks for 50
    // while 10 of the share are left gets 11; with nothing left it keeps its 1.
    if (isRider_) total = std::min(total, held + std::max(kMostRiderParticles - *riderSlots_, 0));
    if (!particleData.init(total)) return -1;
    // Counts by the growth of the arrays and not by the total, so that the destructor takes off
    // exactly what was added.
    if (isRider_) *riderSlots_ += particleData.maxCount - held;
    allocatedParticles = particleData.maxCount;
    return total;
}

bool ParticleSystemExtend::initWithTotalParticles(int total) {
    total = reserveParticles(total);
    if (total < 0) return false;
    // Cleared before the total is set, because fillChildList() also makes riders for particles in
    // flight.
    particleCount = 0;
    setTotalParticles(total);
    active_ = true;
    setBlendFunc({});
    positionType = ParticlePosition::Free;
    emitterMode = 0;
    autoRemoveOnFinish_ = false;
    return true;
}

// When memory runs out, the old total stays. Raising the total gives the new slots their riders;
// lowering it removes none.
void ParticleSystemExtend::setTotalParticles(int total) {
    total = reserveParticles(total);
    if (total < 0) return;
    totalParticles = total;
    for (auto& [name, list] : childSystems) fillChildList(name, list);
}

// --- From an engine description

bool ParticleSystemExtend::initWithFile(std::string_view file) {
    const std::optional<Value> description = readPlist(file);
    if (!description) return false;
    plistFile = files::fullPath(file);
    return initWithDictionary(*description, ParticleSystem::directoryOf(file));
}

bool ParticleSystemExtend::initWithDictionary(const Value& description, std::string_view directory) {
    const ParticleDescription d = ParticleDescription::from(description);
    // Has to come first, since it puts the mode, the blend function and the position type back to
    // their defaults.
    if (!initWithTotalParticles(d.maxParticles)) return false;
    configName = description["configName"].asString();
    yCoordFlipped = description["yCoordFlipped"].asInt() < 0 ? -1 : 1;
    // Must be set before setRotationIsDir() below, which stores its flag under the current mode.
    emitterMode = static_cast<int>(d.mode);
    duration = d.duration;
    emissionRate = d.emissionRate;
    sourcePosition = d.source.mean;
    posVar = d.source.variance;
    life = d.life;
    angle = d.angle;
    startSize = d.startSize;
    endSize = d.endSize;
    startSpin = d.startSpin;
    endSpin = d.endSpin;
    startColor = d.startColor;
    endColor = d.endColor;
    gravity_ = d.gravity;
    speed_ = d.speed;
    radialAccel_ = d.radialAcceleration;
    tangentialAccel_ = d.tangentialAcceleration;
    startRadius_ = d.startRadius;
    endRadius_ = d.endRadius;
    rotatePerSecond_ = d.turnPerSecond;
    setRotationIsDir(d.rotationIsDirection);
    setBlendFunc({description["blendFuncSource"].asInt(), description["blendFuncDestination"].asInt()});
    setDisplayFrame(ParticleSystem::findPicture(d.picture, directory, d.embeddedPicture));
    return true;
}

// --- From the editor's description

bool ParticleSystemExtend::initWithExtendParticalDataNamePath(std::string_view path) {
    namePath = path;
    // A rider already has its prefix from fillChildList(); a system bound directly takes the path
    // itself.
    if (childPathPrefix.empty()) childPathPrefix = path;
    data = Manager::getInstance().getParticleDataByNamePath(path);
    // Cleared before the early return, so that a system whose new description is not found keeps
    // no curves of the former one.
    timelineCheckers = {};
    if (!data) return false;
    refreshBaseOptionsFromExtendParticleData();
    // Works only after the refresh, which has filled the curve checkers and set the elapsed time
    // to 0: this is the life at the start of a cycle.
    life.mean = now(Curve::Life);
    return true;
}

// Each level drops one name and passes the rest to its riders, until a system gets no pieces and
// refreshes itself. For "glow", "spark", each glow rider receives "spark" alone, and its spark
// riders receive nothing and reread their settings. An unknown name changes no settings.
void ParticleSystemExtend::refreshBaseOptionsFromExtendParticleData(cc::PathView pieces) {
    if (!pieces.empty()) {
        if (const ChildList* list = cc::findByName(childSystems, pieces.front())) {
            for (const auto& system : list->systems)
                system->refreshBaseOptionsFromExtendParticleData(pieces.subspan(1));
        }
        // That has restarted them, those on empty slots too.
        for (int slot = particleCount; slot < totalParticles; ++slot) {
            forEachRider(slot, [](ParticleSystemExtend& rider) { rider.pauseEmissions(); });
        }
        return;
    }
    if (!data) return;

    for (int type = 0; type < cc::ExtendParticleData::kTimeLineTypes; ++type) {
        timelineCheckers[type] = {data->getTimeLineByType(static_cast<Curve>(type))};
    }
    emitterMode = data->emitterType;
    setBlendFunc({data->blendFuncSource, data->blendFuncDestination});
    // May end up lower than the description asks for, because of the limits in reserveParticles().
    // Particles of the old run still count here, as the reset comes last.
    setTotalParticles(data->totalParticles);
    duration = data->duration;
    loop = data->loop;
    cycleCount = data->cycleCount;
    scaleXYMode = data->scaleXYMode;
    derivedEmissionRate = data->derivedEmissionRate;
    positionType = data->positionType;
    autoRemoveOnFinish_ = data->autoRemoveOnFinish;
    setRotationIsDir(data->rotationIsDir);
    loadTexture();
    // Comes last, so that the new run starts with all the settings above in place.
    resetSystem();
}

const cc::ParticleDynamicTextrueData* ParticleSystemExtend::findAnimation() const {
    if (!data || data->dynamicTextureName.empty()) return nullptr;
    const auto* animation = cc::findByName(Manager::getInstance().dynamicTextures, data->dynamicTextureName);
    return animation && !animation->frames.empty() ? animation : nullptr;
}

// Picks one source in a fixed order: the packed atlas, then the animation's clip if its picture
// exists, then the plain texture file. A packed name rules out the other two. Needs a description,
// which its caller has checked for.
void ParticleSystemExtend::loadTexture() {
    const Manager& manager = Manager::getInstance();
    const auto* animation = cc::findByName(manager.dynamicTextures, data->dynamicTextureName);
    const auto* clip = animation ? cc::findByName(manager.clipTextures, animation->clipName) : nullptr;
    // Rectangles from an earlier atlas must not be applied to a new texture.
    packedFrames.clear();
    if (!data->packedName.empty()) {
        if (const cc::PackedInfo* atlas = manager.getPackedData(data->packedName)) loadPackedTexture(*atlas, clip);
    } else if (clip && Picture::exists(clip->source)) {
        setDisplayFrame(Picture::find(clip->source));
    } else if (!data->textureFile.empty()) {
        setDisplayFrame(Picture::find(data->textureFile));
    }
}

// An animated system shows the whole atlas texture and keeps a rectangle for each cell; a still
// one is cut down to the first rectangle listed for its texture file.
void ParticleSystemExtend::loadPackedTexture(const cc::PackedInfo& atlas, const cc::ParticleClipTextureData* clip) {
    Texture* texture = Texture::load(atlas.textureFile);
    if (!data->dynamicTextureName.empty()) {
        setTexture(texture);
        if (const auto* frames = clip ? cc::findByName(atlas.frames, clip->source) : nullptr) packedFrames = *frames;
    } else if (const auto* frames = cc::findByName(atlas.frames, data->textureFile); frames && !frames->empty()) {
        setTextureWithRect(texture, frames->front());
    }
}

// --- Look

void ParticleSystemExtend::setDisplayFrame(const Picture& picture) {
    if (!picture) return;
    picture_ = picture;
    // The colour mode is only settled while there is a picture, so a blend function set earlier
    // takes effect on it here.
    updateBlendFunc();
}

void ParticleSystemExtend::setBlendFunc(BlendFunc function) {
    blendFunc = function;
    updateBlendFunc();
}

// With a picture, the quads carry colours premultiplied by their alpha under the standard pair for premultiplied
// textures, and straight colours under any other. Every texture of the engine is premultiplied as it is decoded, so the
// standard pair never has to give way to the straight one.
void ParticleSystemExtend::updateBlendFunc() {
    if (picture_) opacityModifyRGB = blendFunc == BlendFunc();
}

void ParticleSystemExtend::setScale(Vec2 scale) {
    Node::setScale(scale);
    transformSystemDirty = true;
}

void ParticleSystemExtend::setRotation(float degrees) {
    Node::setRotation(degrees);
    transformSystemDirty = true;
}

void ParticleSystemExtend::setGLProgramState(Shader* state) {
    shader_ = state;
    forEachChildSystem([state](ParticleSystemExtend& child) { child.setGLProgramState(state); });
}

// Goes down one piece per level and applies the shader at the last one. With the pieces "fire",
// "spark" and depth 0, fire passes the call to its spark riders at depth 1, where the name matches
// and the shader is set for them and all below.
void ParticleSystemExtend::setGLProgramState(cc::PathView pieces, size_t depth, Shader* state) {
    if (depth + 1 >= pieces.size()) {
        if (depth < pieces.size() && pieces[depth] == getName()) setGLProgramState(state);
    } else if (const ChildList* list = cc::findByName(childSystems, pieces[depth + 1])) {
        for (const auto& system : list->systems) system->setGLProgramState(pieces, depth + 1, state);
    }
}

void ParticleSystemExtend::drawTree(Renderer& renderer, const DrawState& state) {
    for (const auto& child : getChildren()) child->visit(renderer, state);
    draw(renderer, state);
}

// --- Child systems

void ParticleSystemExtend::addParticleSystem(cc::PathView pieces, int zOrder) {
    if (pieces.empty()) return;
    const std::string& name = pieces.front();
    // An emitter on the way to another is built even without a description.
    if (pieces.size() == 1 && !Manager::getInstance().getParticleDataByNamePath(cc::joinPath(childPathPrefix, name)))
        return;

    // An emitter that is already there keeps its list and its old z order; the new order counts
    // only for lists made now.
    ChildList& list = childSystems.try_emplace(name, ChildList{zOrder}).first->second;
    fillChildList(name, list);
    // Every rider gets the same addition, which keeps the riders of one list alike.
    // copyChildListsOf() relies on that when it takes the first as the model. The recursion ends
    // when the pieces run out.
    for (const auto& system : list.systems) system->addParticleSystem(pieces.subspan(1), zOrder);
}

// Particles beyond a total that has been lowered live on, and need their riders too.
void ParticleSystemExtend::fillChildList(const std::string& name, ChildList& list) {
    // The first system to carry riders makes the counter. Riders are handed the same one below, so
    // deeper levels find it set and draw on the same share.
    if (!riderSlots_) riderSlots_ = std::make_shared<int>(0);
    while (std::ssize(list.systems) < std::max(totalParticles, particleCount)) {
        ParticleSystemExtend* child = ParticleSystemQuadExtend::create();
        // Both fields must be set before the rider is bound, as reserveParticles() limits and
        // counts its slots through them.
        child->riderSlots_ = riderSlots_;
        child->isRider_ = true;
        *riderSlots_ += child->particleData.maxCount;  // the slots that it was made with
        child->setName(name);
        child->setRoot(getRoot());
        child->childPathPrefix = cc::joinPath(childPathPrefix, name);
        // The result is not needed: a rider without a description still takes its place, so that
        // index i stays with slot i and deeper emitters have something to ride on.
        child->initWithExtendParticalDataNamePath(child->childPathPrefix);
        // The first rider has no model, and gets its child lists through addParticleSystem() or
        // from the caller's own model. Later ones take over its whole tree.
        if (!list.systems.empty()) child->copyChildListsOf(*list.systems.front());
        // Binding to a description ends in a reset, which would leave the rider emitting at once.
        child->pauseEmissions();
        addChild(child, list.zOrder);
        list.systems.emplace_back(child);
    }
}

// Copies which emitters hang where, not their settings, which each rider reads from its own
// description. Running it again is harmless, since only missing lists and riders are added. The
// number of systems multiplies: 10 slots whose riders have 20 slots each need 200 systems for one
// emitter a level deeper.
void ParticleSystemExtend::copyChildListsOf(const ParticleSystemExtend& model) {
    for (const auto& [name, modelList] : model.childSystems) {
        ChildList& list = childSystems.try_emplace(name, ChildList{modelList.zOrder}).first->second;
        fillChildList(name, list);
        if (modelList.systems.empty()) continue;
        for (const auto& system : list.systems) system->copyChildListsOf(*modelList.systems.front());
    }
}

ParticleSystemQuadExtend* ParticleSystemExtend::getChildSystem(std::string_view name, int slot) const {
    const ChildList* list = cc::findByName(childSystems, name);
    if (!list || slot < 0 || slot >= std::ssize(list->systems)) return nullptr;
    // The cast holds because fillChildList() puts nothing but ParticleSystemQuadExtend in these
    // lists.
    return static_cast<ParticleSystemQuadExtend*>(list->systems[slot].get());
}

// --- Starting and stopping

void ParticleSystemExtend::resetSystem() {
    scheduleUpdate();
    restartPath(data ? std::string_view(data->pathName) : "");
    // Shows only a system that the preview itself hid; one hidden by other means stays hidden.
    if (std::exchange(hiddenInPreview_, false)) setVisible(true);
    active_ = true;
    paused = false;
    elapsed = emitCounter = burstTimer = 0;
    cyclesDone = particleCount = 0;
    // The reset unpauses each rider, but no particle is left to carry it, so it has to be paused
    // again afterwards.
    forEachChildSystem([](ParticleSystemExtend& child) {
        child.resetSystem();
        child.pauseEmissions();
    });
}

void ParticleSystemExtend::stopSystem() {
    active_ = false;
    paused = true;
    // Puts the clock at the end of the last cycle, so now() reads the curves at their end. Only a
    // reset makes the system active again; resumeEmissions() does not.
    elapsed = duration;
    cyclesDone = cycleCount;
    emitCounter = 0;
    forEachChildSystem([](ParticleSystemExtend& child) { child.stopSystem(); });
}

void ParticleSystemExtend::pauseEmissions() {
    paused = true;
    forEachChildSystem([](ParticleSystemExtend& child) { child.pauseEmissions(); });
}

// Wakes only riders whose slot has a particle. With 3 particles and a total of 10, the riders on
// slots 0 to 2 resume and those on 3 to 9 stay paused.
void ParticleSystemExtend::resumeEmissions() {
    paused = false;
    for (int slot = 0; slot < particleCount; ++slot) {
        forEachRider(slot, [](ParticleSystemExtend& rider) { rider.resumeEmissions(); });
    }
}

void ParticleSystemExtend::onEnter() {
    scheduleUpdate();
    // The list holds a reference, which onExit() must drop again.
    allInstances_.emplace_back(this);
}

void ParticleSystemExtend::onExit() {
    unscheduleUpdate();
    std::erase(allInstances_, this);
}

Transform ParticleSystemExtend::toRestingSpace() const {
    return ParticleSystem::toRestingSpace(*this, positionType);
}
