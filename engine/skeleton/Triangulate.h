// Cuts an outline into triangles.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine::skeleton {

// Three indices to a triangle. The outline may be concave and run either way round. One that crosses itself is
// covered only in part.
std::vector<uint16_t> triangulate(std::span<const Vec2> outline);

}  // namespace engine::skeleton
