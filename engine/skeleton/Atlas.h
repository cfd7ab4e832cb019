// The pictures of a skeleton: named regions of texture pages, from the Spine format's ".atlas" text.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/StringMap.h"
#include "engine/render/Texture.h"

namespace engine::skeleton {

// Lengths are pixels of the page.
struct AtlasRegion {
    // The texture coordinates of a point of the untrimmed picture, given in fractions from its top left.
    Vec2 uvAt(Vec2 fraction) const;
    // What the packer kept, in fractions of the untrimmed picture from its bottom left.
    Rect keptPart() const;

    RefPtr<Texture> texture;
    Vec2 pageSize;
    Vec2 corner;           // Top left on the page.
    Vec2 size;             // Trimmed, and upright.
    Vec2 fullSize;         // Untrimmed.
    Vec2 offset;           // Trimmed away on the left and at the bottom.
    bool rotated = false;  // Packed a quarter turn anticlockwise.
};

class Atlas {
public:
    // Its pages lie beside it. Nothing when it, or a page, is missing or damaged.
    static std::optional<Atlas> load(std::string_view file);

    const AtlasRegion* findRegion(std::string_view name) const;

private:
    StringMap<AtlasRegion> regions_;
};

}  // namespace engine::skeleton
