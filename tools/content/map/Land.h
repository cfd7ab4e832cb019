// The tables of content/pictures/shared/landscapes.svg, from which both the ground's pictures and the pages are made.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace content::map {

using engine::Rect;
using engine::Size;
using engine::Vec2;

inline constexpr int kStretchSide = 960;
inline constexpr int kStretchesPerPage = 10;
inline constexpr Size kPageSize{kStretchSide, kStretchSide* kStretchesPerPage};

using Polyline = std::vector<Vec2>;

struct Feature {
    Polyline outline;
    bool wet = false;
};

struct Stretch {
    std::string name;
    Polyline road;
    Feature feature;
};

struct Landscape {
    std::string name;
    Feature coast;
    int woods = 0;  // Per cent.
    int undergrowth = 0;
};

struct Prop {
    Size size;
    float foot = 0;  // How far above its picture's bottom it stands.
};

struct Land {
    explicit Land(const std::filesystem::path& source);

    std::vector<Landscape> landscapes;
    std::vector<Stretch> stretches;
    std::map<std::string, Prop> props;
};

}  // namespace content::map
