/*
 * Resizes and copies the parallel particle arrays, both through forEachArray.
 */
#include "zelCore/particles/ParticleDataExtend.h"

#include <new>
#include <numeric>

namespace {

// An array missing from this list would get no room and would not move with its particle.
void forEachArray(ParticleDataExtend& p, auto visit) {
    [&](auto&... arrays) {
        (visit(arrays), ...);
    }(p.lastPosX, p.lastPosY, p.posX, p.posY, p.startPosX, p.startPosY, p.colorR, p.colorG, p.colorB, p.colorA,
      p.deltaColorR, p.deltaColorG, p.deltaColorB, p.deltaColorA, p.sizeX, p.sizeY, p.deltaSizeX, p.deltaSizeY, p.size,
      p.deltaSize, p.rotation, p.deltaRotation, p.timeToLive, p.lastTimeToLive, p.totalLife, p.atlasIndex, p.frameIndex,
      p.frameTicks, p.dirX, p.dirY, p.radialAccel, p.tangentialAccel, p.angle, p.degreesPerSecond, p.radius,
      p.deltaRadius);
}

}  // namespace

bool ParticleDataExtend::init(int count) {
    if (count <= maxCount) return count >= 0;
    try {
        forEachArray(*this, [count](auto& array) { array.resize(count); });
    } catch (const std::bad_alloc&) {
        // Some arrays may have grown by now; maxCount stays, so a later init for more slots
        // resizes them all again.
        return false;
    }
    // The new slots' atlas slots are their own, and those that there were keep theirs.
    std::iota(atlasIndex.begin() + maxCount, atlasIndex.end(), static_cast<uint32_t>(maxCount));
    maxCount = count;
    return true;
}

void ParticleDataExtend::copyParticle(int destination, int source) {
    // atlasIndex is copied too, so the caller has to keep the overwritten one if no index may be
    // lost.
    forEachArray(*this, [=](auto& array) { array[destination] = array[source]; });
}
