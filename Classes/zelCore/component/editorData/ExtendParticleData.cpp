/*
 * Finds a particle property's curve and reads it by linear interpolation, searching only when the
 * time has left the segment used last.
 */
#include "zelCore/component/editorData/ExtendParticleData.h"

namespace cc {

const ExtendParticleData::TimeLine* ExtendParticleData::getTimeLineByType(TimeLineType type) const {
    const auto found = timelines.find(type);
    return found != timelines.end() ? &found->second : nullptr;
}

float ExtendParticleData::TimeLineChecker::getTimeLineValue(float t, float length) {
    if (!timeLine || timeLine->points.empty()) return 0;
    const std::vector<engine::Vec2>& points = timeLine->points;
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0 || (last == 1 && points[0].y == points[1].y)) return points[0].y;

    // With points (0, 100), (50, 200) and (100, 0), t = 0.5 of length 2 is 25 percent and gives
    // 150, and 120 percent runs on to -80.
    const float percent = length > 0 ? t * 100 / length : 0;
    int& index = cachedIndex;
    if (index < 1 || index > last || percent < points[index - 1].x || percent >= points[index].x) {
        index = 0;
        while (index < last && points[index].x <= percent) ++index;
    }
    if (index == 0) return points[0].y;

    const engine::Vec2 from = points[index - 1];
    const engine::Vec2 to = points[index];
    // Two last points at the same x would divide by zero; the later value holds.
    return to.x > from.x ? from.y + (to.y - from.y) * (percent - from.x) / (to.x - from.x) : to.y;
}

}  // namespace cc
