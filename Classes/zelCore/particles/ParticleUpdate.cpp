// One frame of an extended system: emission, events, deaths and motion. An event's handler may do anything to the
// system, so no count or element is held across one.
#include "engine/particles/ParticleMotion.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleGroup.h"

using namespace engine;
using Manager = cc::ExtendParticleDataManager;

namespace {

// The whole part, from 0 to `most`.
int wholePart(float value, int most) {
    // The bound is applied before the cast, so a huge value cannot overflow the int: 3.9 gives 3,
    // and infinity gives `most`.
    return value > 0 && most > 0 ? static_cast<int>(std::min(value, static_cast<float>(most))) : 0;
}

// Bearings run clockwise from straight up and heading() counter-clockwise from the right, hence 90
// minus the bearing. (0, 2) turned by 90 becomes (2, 0); the length is kept.
Vec2 turnedClockwise(Vec2 velocity, float degrees) {
    const float bearing = cc::editorBearing(velocity) + degrees;
    return particle_motion::heading(toRadians(90 - bearing)) * velocity.length();
}

}  // namespace

void ParticleSystemExtend::update(float dt) {
    if (!data || (allPause_ && pauseStepTime_ < 1)) return;
    // An event handler or finish() may remove the system from its parent; this reference keeps it
    // alive until update() returns.
    const RefPtr<Node> held = this;
    const auto heldData = data;
    dt *= globleTimeScale_;

    const Manager& manager = Manager::getInstance();
    if (manager.previewMode && manager.previewZoneIndex >= 0 && manager.previewEmitterPath == data->namePath) {
        createAndUpdateCreateZoneShow(manager.previewZoneIndex);
    }

    if (active_) {
        const int most = wholePart(now(Curve::ParticleCount) * totalParticleCountFactor_, totalParticles);
        derivedEmissionRate ? emitSteadily(most, dt) : emitBurst(most, dt);
        advanceCycle(dt);
    }
    ageParticles(dt);
    if (!data) return;
    // From the end, so that the particle that takes a freed slot is known to be alive.
    for (int slot = particleCount - 1; slot >= 0; --slot) {
        if (particleData.timeToLive[slot] <= 0) retire(slot);
    }
    // advanceCycle() sets elapsed back to 0 when the last cycle ends, so a system that does not
    // loop finishes only once elapsed has passed duration again and the last particle is gone.
    if (!loop && elapsed > duration && particleCount == 0 && cyclesDone >= cycleCount) return finish();

    isRadiusMode() ? moveOnOrbits(dt) : moveUnderGravity(dt);
    changeLooks(dt);
    updateParticleQuads();
    transformSystemDirty = false;
}

// --- Emission

void ParticleSystemExtend::emitSteadily(int most, float dt) {
    // Only a birth reads the life, and without a life there would never be another.
    if (life.mean <= 0) life.mean = now(Curve::Life);
    emissionRate = life.mean > 0 ? static_cast<float>(most) / life.mean : 0;
    if (emissionRate == 0 || isFull()) return;

    // With most 100 and a life of 2 seconds the rate is 50 and the interval 0.02, so a counter at
    // 0.05 gives 2 births and keeps 0.01 for the next frame. A full system has returned by now, so
    // its waiting time builds up no backlog.
    const float interval = 1 / emissionRate;
    emitCounter = std::max(emitCounter + dt, 0.0f);
    int count = wholePart(emitCounter / interval, totalParticles - particleCount);
    // A cycle's first frame asks for at least one particle. That can push the counter below zero,
    // and the clamp above drops what is left of the debt in the next frame.
    if (count == 0 && elapsed <= 0) count = 1;
    addParticles(count);
    emitCounter -= interval * static_cast<float>(count);
}

void ParticleSystemExtend::emitBurst(int most, float dt) {
    // The timer is compared before this frame's time is added, and a burst adds none: an interval
    // of 0.1 with frames of 0.05 gives a burst on every third frame.
    if (most > 0 && !isFull() && now(Curve::BurstInterval) <= burstTimer) {
        addParticles(most);
        burstTimer = 0;
    } else {
        burstTimer += dt;
    }
}

void ParticleSystemExtend::advanceCycle(float dt) {
    const float lastElapsed = std::exchange(elapsed, std::max(elapsed + dt, 0.0f));
    if (!paused && duration > 0)
        fireEvents(data->emitterEvents, lastElapsed * 100 / duration, elapsed * 100 / duration, {});
    // Once paused, a system that does not loop lets elapsed run past duration, which update()
    // waits for before it finishes.
    if (elapsed <= duration || (paused && !loop)) return;

    elapsed = burstTimer = 0;
    if (loop) {
        emitCounter = 0;
    } else if (++cyclesDone >= cycleCount) {
        paused = true;
    }
}

// A moment on the boundary of two frames belongs to the earlier one, and 0 to the first in which time passes.
void ParticleSystemExtend::fireEvents(const std::vector<cc::EventData>& events, float fromPercent, float toPercent,
                                      Vec2 point) {
    if (toPercent <= fromPercent) return;
    for (const cc::EventData& event : events) {
        const float moment = event.triggerPercent;
        // Relies on the events being sorted by rising triggerPercent; one placed after a later
        // moment could be missed.
        if (moment > toPercent) break;
        if (moment > fromPercent || (moment == 0 && fromPercent == 0))
            Manager::getInstance().fireEvent(event, *this, point);
    }
}

// --- Ageing and death

void ParticleSystemExtend::ageParticles(float dt) {
    ParticleDataExtend& p = particleData;
    // Lives are reduced for the whole system before the first particle event fires, since a
    // handler may change the particles. The loop below reads particleCount afresh at each turn for
    // the same reason.
    for (int i = 0; i < particleCount; ++i) p.lastTimeToLive[i] = std::exchange(p.timeToLive[i], p.timeToLive[i] - dt);

    const auto heldData = data;
    if (!heldData || heldData->particleEvents.empty()) return;
    for (int i = 0; i < particleCount; ++i) {
        const float total = p.totalLife[i];
        const float from = total > 0 ? (total - p.lastTimeToLive[i]) * 100 / total : 0;
        // A particle that dies in this frame counts as exactly 100, so its remaining events still
        // fire: a life of 2 with 0.5 left and a step of 0.6 goes from 75 to 100.
        const float to = p.timeToLive[i] > 0 ? p.age(i) * 100 / total : 100;
        fireEvents(heldData->particleEvents, from, to, p.position(i));
    }
}

void ParticleSystemExtend::retire(int slot) {
    if (!data->deathGroupName.empty()) startDeathGroup(particleData.position(slot));
    const int last = --particleCount;
    // The particle that takes the slot keeps its quad where it was in a batch's atlas, and the freed one goes out.
    const uint32_t freedAtlasSlot = particleData.atlasIndex[slot];
    particleData.copyParticle(slot, last);
    // Atlas slots are traded, not lost: indices 0, 1, 2 become 2, 1, 0 when slot 0 dies. The freed
    // index then waits just past the live particles, and no two slots share one.
    particleData.atlasIndex[last] = freedAtlasSlot;
    if (engine::ParticleBatchNode* batch = getBatchNode())
        batch->disableParticle(getAtlasIndex() + static_cast<int>(freedAtlasSlot));
    for (auto& [name, list] : childSystems) {
        list.systems[slot]->pauseEmissions();
        // Swapped along with the particles, so that list entry i keeps belonging to slot i.
        std::swap(list.systems[slot], list.systems[last]);
    }
}

void ParticleSystemExtend::startDeathGroup(Vec2 position) {
    const Manager& manager = Manager::getInstance();
    cc::ParticleGroup* group = manager.spawnParticleGroup(data->deathGroupName, position);
    if (!group) return;
    if (manager.previewMode) {
        // What has hidden itself would pile up. The child systems stay, to be restarted.
        const auto children = getChildren();
        for (size_t i = 1; i < children.size(); ++i) {
            Node* child = children[i];
            const bool stays = child->getTag() == kZonePreviewTag || dynamic_cast<ParticleSystemExtend*>(child);
            if (!child->isVisible() && !stays) child->removeFromParent();
        }
    }
    addChild(group);
}

void ParticleSystemExtend::finish() {
    unscheduleUpdate();
    // Runs on a copy, because the callback may replace finishCallback while it is running.
    // Unscheduling comes first, so that it cannot undo a restart made by the callback.
    if (const auto callback = finishCallback) callback();
    // The callback may have started the system again.
    if (!autoRemoveOnFinish_ || elapsed <= duration) return;
    if (const auto callback = removeCallback) callback();
    if (Manager::getInstance().previewMode) {
        hiddenInPreview_ = true;
        setVisible(false);
    } else {
        removeFromParent();
    }
}

// --- Motion

void ParticleSystemExtend::moveParticle(int i, Vec2 position) {
    // shapeQuads() takes an orbiting particle's heading from the difference between these two
    // positions, so a particle should be moved just once per update.
    particleData.lastPosX[i] = std::exchange(particleData.posX[i], position.x);
    particleData.lastPosY[i] = std::exchange(particleData.posY[i], position.y);
    forEachRider(i, [position](Node& rider) { rider.setPosition(position); });
}

void ParticleSystemExtend::moveOnOrbits(float dt) {
    ParticleDataExtend& p = particleData;
    for (int i = 0; i < particleCount; ++i) {
        p.angle[i] += p.degreesPerSecond[i] * dt;
        // The speed curve is a percentage and scales only the change of radius, not the turning:
        // 200 with a deltaRadius of 30 and a dt of 0.1 adds 6.
        p.radius[i] += overLife(Curve::SpeedScaleOverLife, i) / 100 * dt * p.deltaRadius[i];
        const Vec2 at = particle_motion::orbitPosition(p.angle[i], p.radius[i]);
        moveParticle(i, {at.x, at.y * yCoordFlipped});
    }
}

void ParticleSystemExtend::moveUnderGravity(float dt) {
    ParticleDataExtend& p = particleData;
    gravity_ = {now(Curve::GravityX), now(Curve::GravityY)};
    const float radialScale = now(Curve::RadialAccelScale) / 100;
    const float tangentialScale = now(Curve::TangentialAccelScale) / 100;
    for (int i = 0; i < particleCount; ++i) {
        const Vec2 at = p.position(i);
        // The editor gives a particle exactly one point from the emitter no push.
        const Vec2 pull =
            particle_motion::acceleration(at.lengthSquared() == 1 ? Vec2{} : at, gravity_,
                                          p.radialAccel[i] * radialScale, p.tangentialAccel[i] * tangentialScale);
        Vec2 velocity = Vec2{p.dirX[i], p.dirY[i]} + pull * dt;
        // Faces along the velocity before this update's turn. changeLooks() adds deltaRotation
        // afterwards, but this line overwrites the sum in the next update, so that spin does not
        // build up.
        if (getRotationIsDir()) p.rotation[i] = particle_motion::facing(velocity);
        if (const float turn = overLife(Curve::TurnOverLife, i); turn != 0) velocity = turnedClockwise(velocity, turn);
        p.dirX[i] = velocity.x;
        p.dirY[i] = velocity.y;
        // The curve scales the step and not the stored velocity; otherwise a value of 50 would
        // halve the speed again on each update.
        moveParticle(i, at + velocity * (overLife(Curve::SpeedScaleOverLife, i) / 100 * dt * yCoordFlipped));
    }
}

void ParticleSystemExtend::changeLooks(float dt) {
    ParticleDataExtend& p = particleData;
    constexpr float kAny = std::numeric_limits<float>::max();
    const auto advance = [&, count = particleCount](auto& values, const auto& deltas, float low, float high) {
        for (int i = 0; i < count; ++i) values[i] = std::clamp(values[i] + deltas[i] * dt, low, high);
    };

    advance(p.colorR, p.deltaColorR, 0, 1);
    advance(p.colorG, p.deltaColorG, 0, 1);
    advance(p.colorB, p.deltaColorB, 0, 1);
    advance(p.colorA, p.deltaColorA, 0, 1);
    // Comes after the delta so that the curve has the last word. Its values run on a scale of 255,
    // so 51 gives 0.2, and a negative one leaves the alpha as advanced.
    if (hasCurve(Curve::AlphaOverLife)) {
        for (int i = 0; i < particleCount; ++i) {
            if (const float alpha = overLife(Curve::AlphaOverLife, i); alpha >= 0)
                p.colorA[i] = std::min(alpha / 255, 1.0f);
        }
    }
    // The floor of 0 keeps a shrinking particle from passing through nothing and growing again
    // turned over.
    if (scaleXYMode) {
        advance(p.sizeX, p.deltaSizeX, 0, kAny);
        advance(p.sizeY, p.deltaSizeY, 0, kAny);
    } else {
        advance(p.size, p.deltaSize, 0, kAny);
    }
    advance(p.rotation, p.deltaRotation, -kAny, kAny);
}
