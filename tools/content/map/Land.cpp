/*
 * Reads the tables of landscapes into plain structures. Outlines and courses are turned from
 * curves into lines of points on the way. Features are read first, because stretches and
 * landscapes name them and get copies. A name that isn't in the table throws.
 */
#include "tools/content/map/Land.h"

#include <sstream>

#include "tools/content/pictures/Library.h"

namespace content::map {
namespace {

constexpr int kPointsPerCurve = 48;

// `path` is an M and any number of C commands.
Polyline flatten(std::string path) {
    // With the letters gone, only numbers are left to read. They must be set apart by blanks, as a
    // comma would end the reading.
    std::ranges::replace_if(
        path, [](char c) { return c == 'M' || c == 'C'; }, ' ');
    std::istringstream in(path);
    Vec2 a, b, c, d;
    in >> a.x >> a.y;
    Polyline line{a};
    // Each curve starts where the last one ended.
    for (; in >> b.x >> b.y >> c.x >> c.y >> d.x >> d.y; a = d) {
        // Starts at 1, since the curve's first point is already in the line: two curves give 97
        // points.
        for (int i = 1; i <= kPointsPerCurve; ++i) {
            const float t = static_cast<float>(i) / kPointsPerCurve;
            const Vec2 middle = mix(b, c, t);
            // De Casteljau's way to a point on a cubic curve: mixing neighbours by the same share
            // until one point is left.
            line.push_back(mix(mix(mix(a, b, t), middle, t), mix(middle, mix(c, d, t), t), t));
        }
    }
    return line;
}

}  // namespace

Land::Land(const std::filesystem::path& source) {
    const pictures::Library library({source});
    std::map<std::string, Feature> features;
    for (const auto& row : library.table("features")) {
        features[row.at("feature")] = {flatten(row.at("outline")), row.at("wet") == "1"};
    }
    for (const auto& row : library.table("stretches")) {
        stretches.push_back({row.at("stretch"), flatten(row.at("course")), features.at(row.at("feature"))});
    }
    for (const auto& row : library.table("landscapes")) {
        landscapes.push_back({row.at("land"), features.at(row.at("coast")), std::stoi(row.at("woods")),
                              std::stoi(row.at("undergrowth"))});
    }
    for (const auto& row : library.table("props")) {
        props[row.at("prop")] = {{std::stof(row.at("w")), std::stof(row.at("h"))}, std::stof(row.at("foot"))};
    }
}

}  // namespace content::map
