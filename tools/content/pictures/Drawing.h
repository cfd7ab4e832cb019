// The pictures that a source declares, each as an SVG document ready to be rendered. docs/content.md has the format.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content::pictures {

// Pixels round each picture on a sheet that repeat its edge, so that filtering never picks up a neighbour.
constexpr int kBorder = 2;

struct Drawing {
    std::string name;            // Without "res/".
    std::filesystem::path file;  // Where it is declared.
    int line = 0;
    int width = 0;  // Pixels.
    int height = 0;
    float density = 0;          // Pixels per point.
    std::vector<float> slices;  // Left, top, right, bottom, in points; or none.
    std::string svg;
    // For the glyphs of a bitmap font: the name and text of its ".fnt".
    std::string fontName;
    std::string fontText;
};

// The drawings of `sources`, in order. Each may use the tables, shapes and defs of the `shared` files.
std::vector<Drawing> readDrawings(const std::vector<std::filesystem::path>& sources,
                                  const std::vector<std::filesystem::path>& shared);

}  // namespace content::pictures
