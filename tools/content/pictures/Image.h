// Pixels in memory: rendered from SVG, pasted together, and written as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/pictures/Drawing.h"

namespace content::pictures {

class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}
    explicit Image(const Drawing& drawing);

    // Copies `image` with its top left at (x, y), and repeats its edge kBorder pixels outwards.
    void paste(const Image& image, int x, int y);
    // Lays `image` over what is there.
    void blend(const Image& image, int x, int y);

    std::string toPng() const;  // Straight alpha.

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;  // Premultiplied ARGB, top row first.
};

}  // namespace content::pictures
