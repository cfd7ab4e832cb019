// Where a shot goes: the tracer that real shots follow, and the simpler one behind the dotted line.
#include "board/Board.h"
#include "board/geometry/Math.h"

using namespace engine;

namespace {

constexpr float kContactRadius = Board::bubbleRadius + Board::hitMargin;
// Far more than the steepest aim needs on the deepest board and back.
constexpr int kMaxBounces = 200;
constexpr float kPassSpeed = 50000;

Line rayFrom(Vec2 start, Vec2 direction) {
    // Long, so that rounding its end leaves its direction true.
    return {start, start + direction.normalized() * 1000};
}

}  // namespace

void Board::recalcWallLines() const {
    const float top = rootNode->getWorldPosition().y - bubbleRadius;
    wallLines = {
        {{{leftLimit, 0}, {leftLimit, 1}}, {{rightLimit, 0}, {rightLimit, 1}}, {{0, top}, {1, top}}, {{0, 0}, {1, 0}}}};
}

List<Board::Placed> Board::getBubbleWorldPositions(const Bubbles& bubbles) const {
    const Transform toWorld = rootNode->getTransformToWorld();
    List<Placed> placed;
    placed.setSize(bubbles.count());
    for (BubbleSprite* bubble : bubbles) placed.push_back({bubble, toWorld.apply(bubble->getPosition())});
    return placed;
}

// --- The shot

// The first bubble that the ray touches inside the field. Those that it flies through go to `passed`, if there is one.
Board::Contact Board::traceLeg(const List<Placed>& bubbles, const Line& ray, float top, BubbleList* passed) const {
    Contact first;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [bubble, position] : bubbles) {
        const auto chord = ray.intersectWithCircle(position, kContactRadius);
        if (!chord || chord->entry <= 0 || chord->entry >= nearest) continue;
        const Vec2 point = ray.pointAt(chord->entry);
        if (point.x < leftLimit || point.x > rightLimit || point.y > top) continue;

        if (passed && isPassThrough(bubble->kind.type)) {
            passed->add(bubble, (point.distanceTo(cannonPos) - 2 * bubbleRadius) / kPassSpeed);
        } else {
            first = {bubble, point};
            nearest = chord->entry;
        }
    }
    return first;
}

Board::Trace Board::traceShot(Vec2 aim, bool passThrough) const {
    recalcWallLines();
    Trace trace{.path = {cannonPos}};
    getHitBubble(getBubbleWorldPositions(getAllBubbles()), rayFrom(cannonPos, aim - cannonPos), trace, passThrough);
    return trace;
}

BubbleSprite* Board::getHitBubble(const List<Placed>& bubbles, const Line& first, Trace& trace,
                                  bool passThrough) const {
    const auto& walls = wallLines;
    Vec2 heading = first.direction();
    for (int bounce = 0; bounce <= kMaxBounces; ++bounce) {
        const Line ray = rayFrom(trace.path.back(), heading);
        BubbleList passed(BubbleListKind::PassThrough);
        const Contact contact = traceLeg(bubbles, ray, walls[TopLine].start.y, passThrough ? &passed : nullptr);
        if (passed.count() > 0) trace.passed.push_back(std::move(passed));
        if (contact.bubble) {
            trace.path.push_back(contact.point);
            trace.cell = getTargetPos(contact.bubble, contact.point, passThrough);
            if (trace.cell) trace.hit = contact.bubble;
            break;
        }

        // Only the walls ahead count, so the one just left is never met again, and a corner is met twice.
        const std::array<bool, 4> isAhead = {heading.x<0, heading.x> 0, heading.y > 0, heading.y < 0};
        std::array<float, 4> distances;
        for (size_t i = 0; i < walls.size(); ++i) {
            const auto crossing = ray.intersectWithLine(walls[i]);
            distances[i] = crossing && isAhead[i] ? std::max(crossing->onThis, 0.0f) : -1;
        }
        const int wall = Math::getMinIndex(distances, [](float distance) { return distance >= 0; });
        if (wall < 0) break;

        trace.path.push_back(ray.pointAt(distances[wall]));
        if (wall == BottomLine) return nullptr;
        if (wall == TopLine && !topBounces()) {
            trace.cell = getTargetPos(nullptr, trace.path.back(), passThrough);
            break;
        }
        (wall == TopLine ? heading.y : heading.x) *= -1;
    }
    // With nowhere to land, the shot drops out of the field.
    if (!trace.cell) trace.path.push_back({trace.path.back().x, 0});
    return trace.hit;
}

// The free cell nearest to `end`: beside the bubble that was hit, or without one in the top row.
std::optional<IntVec2> Board::getTargetPos(const BubbleSprite* hit, Vec2 end, bool orAir) const {
    std::optional<IntVec2> best;
    float nearest = std::numeric_limits<float>::max();
    const auto consider = [&](IntVec2 cell) {
        const float distance = (getCellWorldPos(cell) - end).lengthSquared();
        if (distance >= nearest || !isValidTargetPos(cell, orAir)) return;
        best = cell;
        nearest = distance;
    };
    if (hit) {
        std::ranges::for_each(hex::neighbors(hit->cell), consider);
    } else {
        for (int x = 0; x < hex::kColumns; ++x) consider({x, 0});
    }
    return best;
}

std::optional<Vec2> Board::calcHitPos(Vec2 aim) const {
    const auto cell = traceShot(aim, false).cell;
    return cell ? std::optional(getCellWorldPos(*cell)) : std::nullopt;
}

// --- The dotted line

Board::Contact Board::getHitBubble(const List<Placed>& bubbles, const Line& ray) const {
    return traceLeg(bubbles, ray, std::numeric_limits<float>::max(), nullptr);
}

std::optional<AimGuide> Board::calcHintLinePos(Vec2 aim) const {
    AimGuide guide{.angle = Math::getRotation(cannonPos, aim)};
    if (std::abs(guide.angle) > kMaxAimAngle) return std::nullopt;

    const auto bubbles = getBubbleWorldPositions(getVisibleBubbles());
    const float top = getPosition().y + topLimit - bubbleRadius;
    const bool isTopInView = top <= topLimit;
    Vec2 heading = Math::getVector(guide.angle);

    // Each of these follows `heading` from a point.
    const auto endOnBubble = [&](Vec2 from, Vec2& end) {
        const Contact contact = getHitBubble(bubbles, rayFrom(from, heading));
        if (contact.bubble) end = contact.point;
        return contact.bubble != nullptr;
    };
    const auto toTop = [&](Vec2 from) { return from + heading * ((top - from.y) / heading.y); };
    const auto toWall = [&](Vec2 from) {
        // A line that is all but upright would meet its wall far out of sight.
        const float gap = (heading.x < 0 ? leftLimit : rightLimit) - from.x;
        return from + heading * std::min(std::abs(gap) / std::max(std::abs(heading.x), 1e-3f), 10 * cornerDistance);
    };

    if (endOnBubble(cannonPos, guide.p1)) return guide;

    if (std::abs(guide.angle) > cornerAngle) {
        guide.p1 = toWall(cannonPos);
        heading.x *= -1;
        guide.p2 = toWall(guide.p1);
        guide.p2Bounces = guide.p2.y <= top;
        if (!guide.p2Bounces) {
            guide.p2 = toTop(guide.p1);
            guide.p2Bounces = isTopInView && topBounces();
            if (isTopInView) guide.top = AimGuide::TopBounce::Second;
        }
    } else {
        guide.p1 = toTop(cannonPos);
        if (!topBounces()) return guide;
        heading.y *= -1;
        guide.top = AimGuide::TopBounce::First;
        guide.p2 = toWall(guide.p1);
        guide.p2Bounces = isTopInView;
    }
    guide.p1Bounces = true;

    if (endOnBubble(guide.p1, guide.p2)) guide.p2Bounces = false;
    if (!guide.p2Bounces) return guide;

    (guide.top == AimGuide::TopBounce::Second ? heading.y : heading.x) *= -1;
    guide.p3 = guide.p2 + heading * cornerDistance;
    endOnBubble(guide.p2, guide.p3);
    return guide;
}
