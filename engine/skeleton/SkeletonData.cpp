/*
 * Builds transforms from placements, and looks up a skin's attachments by slot, then key.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

Transform Placement::toTransform() const {
    const float xAngle = toRadians(rotation + shear.x);
    const float yAngle = toRadians(rotation + shear.y);
    // Without shear the axes are perpendicular: rotation 90 and scale (2, 1) give (0, 2) and (-1,
    // 0). Unequal shears skew them.
    return {Vec2(std::cos(xAngle), std::sin(xAngle)) * scale.x, Vec2(-std::sin(yAngle), std::cos(yAngle)) * scale.y,
            position};
}

const Attachment* Skin::find(int slot, std::string_view key) const {
    const auto ofSlot = attachments.find(slot);
    if (ofSlot == attachments.end()) return nullptr;
    const auto found = ofSlot->second.find(key);
    return found == ofSlot->second.end() ? nullptr : &found->second;
}

}  // namespace engine::skeleton
